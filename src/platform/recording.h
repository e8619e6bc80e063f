// A sound as the loudspeaker holds it. A short one is decoded when its scene opens, and a mono one is kept as one
// channel, heard alike on both sides; a long one, such as the music, is kept as its compressed file, a tenth of the
// size, and each voice that plays it decodes it as it goes.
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
  // Left and right in turn, or a single channel if `channels` is 1.
  explicit Recording(Samples samples, int channels = 2);
  ~Recording();

  // Null if the file is not Ogg Vorbis, mono or stereo, at kSampleRate, or is damaged.
  static std::shared_ptr<const Recording> decode(const FileBytes& file);
  static std::shared_ptr<const Recording> stream(FileBytes file);

  // Left and right counted apart.
  std::size_t size() const { return size_; }
  bool isStreamed() const { return !samples_; }
  // What it holds in memory, samples or file.
  std::size_t bytes() const;

  // One voice's way through the samples. Reading on is quick; going back, as a loop does, seeks.
  class Reader {
   public:
    explicit Reader(const Recording& recording);
    ~Reader();
    Reader(Reader&&) noexcept;
    Reader& operator=(Reader&&) noexcept;

    // Both sides of a mono sound come from one sample.
    std::int16_t at(std::size_t sample) {
      if (const std::size_t i = (sample - start_) >> mono_; i < window_.size()) return window_[i];
      return fetch(sample);
    }

   private:
    std::int16_t fetch(std::size_t sample);

    std::span<const std::int16_t> window_;
    std::size_t start_ = 0;  // where the window begins
    int mono_ = 0;           // 1 if the window holds one channel
    std::unique_ptr<OggStream> stream_;
    Samples decoded_;
  };

 private:
  std::shared_ptr<const Samples> samples_;  // none if streamed
  int channels_ = 2;
  std::shared_ptr<const FileBytes> file_;
  std::size_t size_ = 0;
};

}  // namespace platform
