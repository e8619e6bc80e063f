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
  int channels() const { return channels_; }
  std::size_t size() const { return size_; }

  // Reads from `from` on, left and right in turn, as much as fits; less only at the end, or if the file is damaged.
  std::size_t read(std::size_t from, std::span<std::int16_t> into) {
    if (channels_ == 1) return spread(from, into);
    return readAsStored(from, into);
  }

  // Reads the whole sound as the file holds it, one channel or two.
  bool readAll(std::span<std::int16_t> into) { return readAsStored(0, into) == into.size(); }

 private:
  // `from` and the result count the file's own samples.
  std::size_t readAsStored(std::size_t from, std::span<std::int16_t> into) {
    from -= from % channels_;
    if (from != next_ && ov_pcm_seek(&file_, static_cast<ogg_int64_t>(from / channels_)) != 0) return 0;
    next_ = from;
    std::size_t filled = 0;
    while (filled + channels_ <= into.size()) {
      int section = 0;
      const long bytes = ov_read(&file_, reinterpret_cast<char*>(into.data() + filled),
                                 static_cast<int>((into.size() - filled) * sizeof(std::int16_t)), 0, 2, 1, &section);
      if (bytes <= 0) break;
      filled += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    }
    next_ += filled;
    return filled;
  }

  // A mono sound read as left and right: read into the second half of `into`, and spread from there.
  std::size_t spread(std::size_t from, std::span<std::int16_t> into) {
    const std::size_t room = into.size() / 2;
    const std::size_t samples = readAsStored(from / 2, into.last(room));
    for (std::size_t i = 0; i < samples; ++i) into[2 * i] = into[2 * i + 1] = into[into.size() - room + i];
    return 2 * samples;
  }

 private:
  Memory memory_;
  OggVorbis_File file_{};
  bool opened_ = false;
  int channels_ = 0;
  std::size_t size_ = 0;
  std::size_t next_ = 0;
};

Recording::Recording(Samples samples, int channels)
    : samples_(std::make_shared<const Samples>(std::move(samples))),
      channels_(channels),
      size_(samples_->size() * (3 - channels)) {}

Recording::~Recording() = default;

std::shared_ptr<const Recording> Recording::decode(const FileBytes& file) {
  OggStream stream(file);
  if (!stream.isPlayable()) return nullptr;
  Samples samples(stream.size() / 2 * stream.channels());
  if (!stream.readAll(samples)) return nullptr;
  return std::make_shared<const Recording>(std::move(samples), stream.channels());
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

std::size_t Recording::bytes() const {
  return samples_ ? samples_->size() * sizeof(std::int16_t) : file_->size();
}

Recording::Reader::Reader(const Recording& recording) {
  if (recording.samples_) {
    window_ = *recording.samples_;
    mono_ = recording.channels_ == 1 ? 1 : 0;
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
