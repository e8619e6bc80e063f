// A sound as the loudspeaker holds it. A short one is decoded when its scene opens; a long one, such as the music, is
// kept as its compressed file, a tenth of the size, and each voice that plays it decodes it as it goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// The rate that tools/render-sound writes.
inline constexpr int kSampleRate = 32000;

// Left and right in turn.
using Samples = std::vector<std::int16_t>;
using FileBytes = std::vector<std::byte>;

class OggStream;

class Recording {
 public:
  explicit Recording(Samples samples);
  ~Recording();

  // Null if the file is not Ogg Vorbis, mono or stereo, at kSampleRate, or is damaged.
  static std::shared_ptr<const Recording> decode(const FileBytes& file);
  static std::shared_ptr<const Recording> stream(FileBytes file);

  // Left and right counted apart.
  std::size_t size() const { return size_; }
  bool isStreamed() const { return !samples_; }

  // One voice's way through the samples. Reading on is quick; going back, as a loop does, seeks.
  class Reader {
   public:
    explicit Reader(const Recording& recording);
    ~Reader();
    Reader(Reader&&) noexcept;
    Reader& operator=(Reader&&) noexcept;

    std::int16_t at(std::size_t sample) {
      if (sample - start_ < window_.size()) return window_[sample - start_];
      return fetch(sample);
    }

   private:
    std::int16_t fetch(std::size_t sample);

    std::span<const std::int16_t> window_;
    std::size_t start_ = 0;  // where the window begins
    std::unique_ptr<OggStream> stream_;
    Samples decoded_;
  };

 private:
  std::shared_ptr<const Samples> samples_;  // none if streamed
  std::shared_ptr<const FileBytes> file_;
  std::size_t size_ = 0;
};

}  // namespace platform
