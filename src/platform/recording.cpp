#include "platform/recording.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// A stretch that a streamed voice decodes at a time: a twentieth of a second.
constexpr std::size_t kStretch = 2 * kSampleRate / 20;

// Vorbis reads its file through these, here from memory.
struct Memory {
  std::span<const std::byte> bytes;
  std::size_t at = 0;
};

std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
  auto& memory = *static_cast<Memory*>(source);
  if (size == 0) return 0;
  const std::size_t items = std::min(count, (memory.bytes.size() - memory.at) / size);
  if (items == 0) return 0;  // an empty file has no bytes to copy from at all
  std::memcpy(into, memory.bytes.data() + memory.at, items * size);
  memory.at += items * size;
  return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& memory = *static_cast<Memory*>(source);
  const auto size = static_cast<ogg_int64_t>(memory.bytes.size());
  const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(memory.at) : size;
  if (from + offset < 0 || from + offset > size) return -1;
  memory.at = static_cast<std::size_t>(from + offset);
  return 0;
}

long tellMemory(void* source) {
  return static_cast<long>(static_cast<Memory*>(source)->at);
}

}  // namespace

// One decoder over a compressed file in memory, which must outlive it.
class OggStream {
 public:
  explicit OggStream(std::span<const std::byte> file) : memory_{file} {
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    opened_ = ov_open_callbacks(&memory_, &file_, nullptr, 0, callbacks) == 0;
    if (!opened_) return;
    const vorbis_info* info = ov_info(&file_, -1);
    const ogg_int64_t frames = ov_pcm_total(&file_, -1);
    if (info && info->rate == kSampleRate && (info->channels == 1 || info->channels == 2) && frames >= 0) {
      channels_ = info->channels;
      size_ = 2 * static_cast<std::size_t>(frames);
    }
  }
  ~OggStream() {
    if (opened_) ov_clear(&file_);
  }
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  bool isPlayable() const { return channels_ > 0; }
  std::size_t size() const { return size_; }

  // Reads from `from` on, left and right in turn, as much as fits; less only at the end, or if the file is damaged.
  std::size_t read(std::size_t from, std::span<std::int16_t> into) {
    from -= from % 2;
    if (from != next_ && ov_pcm_seek(&file_, static_cast<ogg_int64_t>(from / 2)) != 0) return 0;
    next_ = from;
    std::size_t filled = 0;
    while (filled + 1 < into.size()) {
      // A mono sound is read into the second half of what is left, and spread from there.
      const std::size_t room = channels_ == 2 ? into.size() - filled : (into.size() - filled) / 2;
      auto* target = reinterpret_cast<char*>(into.data() + filled + (channels_ == 2 ? 0 : room));
      int section = 0;
      const long bytes = ov_read(&file_, target, static_cast<int>(room * sizeof(std::int16_t)), 0, 2, 1, &section);
      if (bytes <= 0) break;
      const std::size_t samples = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
      if (channels_ == 1) {
        for (std::size_t i = 0; i < samples; ++i) {
          into[filled + 2 * i] = into[filled + 2 * i + 1] = into[filled + room + i];
        }
      }
      filled += samples * (3 - channels_);
    }
    next_ += filled;
    return filled;
  }

 private:
  Memory memory_;
  OggVorbis_File file_{};
  bool opened_ = false;
  int channels_ = 0;
  std::size_t size_ = 0;
  std::size_t next_ = 0;
};

Recording::Recording(Samples samples)
    : samples_(std::make_shared<const Samples>(std::move(samples))), size_(samples_->size()) {}

Recording::~Recording() = default;

std::shared_ptr<const Recording> Recording::decode(const FileBytes& file) {
  OggStream stream(file);
  if (!stream.isPlayable()) return nullptr;
  Samples samples(stream.size());
  if (stream.read(0, samples) != samples.size()) return nullptr;
  return std::make_shared<const Recording>(std::move(samples));
}

std::shared_ptr<const Recording> Recording::stream(FileBytes file) {
  auto bytes = std::make_shared<const FileBytes>(std::move(file));
  const OggStream stream(*bytes);
  if (!stream.isPlayable()) return nullptr;
  auto recording = std::make_shared<Recording>(Samples{});
  recording->samples_ = nullptr;
  recording->file_ = std::move(bytes);
  recording->size_ = stream.size();
  return recording;
}

Recording::Reader::Reader(const Recording& recording) {
  if (recording.samples_) {
    window_ = *recording.samples_;
  } else {
    stream_ = std::make_unique<OggStream>(*recording.file_);
    decoded_.resize(kStretch);
  }
}

Recording::Reader::~Reader() = default;
Recording::Reader::Reader(Reader&&) noexcept = default;
Recording::Reader& Recording::Reader::operator=(Reader&&) noexcept = default;

std::int16_t Recording::Reader::fetch(std::size_t sample) {
  // Beyond the end of a decoded sound, or of a damaged file: silence.
  if (!stream_) return 0;
  start_ = sample - sample % 2;
  window_ = std::span(decoded_).first(stream_->read(start_, decoded_));
  return sample - start_ < window_.size() ? window_[sample - start_] : 0;
}

}  // namespace platform
