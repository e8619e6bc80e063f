#include "platform/mixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "platform/files.h"
#include "platform/side_by_side.h"

namespace platform {
namespace {

namespace log = engine::log;

constexpr int kBufferSamples = 1024;
// Longer sounds, such as the spoken prompts, are decoded as they play: decoded whole, they would take ten times the
// memory, three of the largest scene's five megabytes of sound. The frame that starts such a voice spends about half a
// millisecond opening its decoder (`streamedVoiceStart`).
constexpr float kLongestDecoded = 1;

bool isLong(engine::AudioClip clip) {
  return clip->seconds > kLongestDecoded || std::string_view(clip->name).starts_with("music/");
}

std::shared_ptr<const Recording> load(engine::AudioClip clip, const std::filesystem::path& file) {
  auto bytes = readFile(file);
  if (!bytes) return nullptr;
  return isLong(clip) ? Recording::stream(std::move(*bytes)) : Recording::decode(*bytes);
}

// Without a sound card, the system's sound libraries that SDL tries one after another each write their complaints to
// the terminal. The game says it once, in its own words.
class QuietTerminal {
 public:
  QuietTerminal() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietTerminal() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

 private:
  int saved_;
};

}  // namespace

Mixer::Mixer(std::filesystem::path folder) : folder_(std::move(folder)) {
  // No change of format is allowed, so SDL converts for the device and the sounds stay as they were rendered. The
  // voices are blended here, where volume glides and a voice can start in the middle of its sound.
  {
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      const SDL_AudioSpec wanted{.freq = kSampleRate,
                                 .format = AUDIO_S16SYS,
                                 .channels = 2,
                                 .samples = kBufferSamples,
                                 .callback = fill,
                                 .userdata = this};
      device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
      if (device_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  open_ = device_ != 0;
  if (!open_) {
    log::info("There is no sound device, so the game plays silently: ", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

Mixer::~Mixer() {
  if (!open_) return;
  if (loading_.valid()) loading_.wait();
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::preload(const std::set<engine::AudioClip>& wanted) {
  if (!open_) return;
  finishLoading();
  std::erase_if(library_, [&](const auto& entry) { return !wanted.contains(entry.first); });
  startLoading(wanted);
}

void Mixer::startLoading(const std::set<engine::AudioClip>& clips) {
  std::vector<std::pair<engine::AudioClip, std::filesystem::path>> files;
  for (const engine::AudioClip clip : clips) {
    if (!library_.contains(clip)) files.emplace_back(clip, folder_ / (std::string(clip->name) + ".ogg"));
  }
  if (files.empty()) return;
  // The longest go first, or one core would start on a long sound when the others are done.
  std::ranges::sort(files, std::greater{},
                    [](const auto& file) { return isLong(file.first) ? 0 : file.first->seconds; });
  loadingSince_ = Clock::now();
  loading_ = later([files = std::move(files)] {
    std::vector<std::shared_ptr<const Recording>> recordings(files.size());
    sideBySide(files.size(), [&](std::size_t i) { recordings[i] = load(files[i].first, files[i].second); });
    Library loaded;
    for (std::size_t i = 0; i < files.size(); ++i) loaded[files[i].first] = std::move(recordings[i]);
    return loaded;
  });
}

void Mixer::finishLoading() {
  if (!loading_.valid()) return;
  Library loaded = loading_.get();
  log::debug("The sounds were ready ", std::chrono::duration<double, std::milli>(Clock::now() - loadingSince_).count(),
             " ms after they were asked for");
  for (auto& [clip, samples] : loaded) {
    if (!samples) log::error("The sound ", clip->name, " cannot be read from ", folder_.string());
    library_[clip] = std::move(samples);
  }
}

void Mixer::follow(const std::vector<engine::Voice>& voices) {
  if (!open_) return;
  if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) finishLoading();

  const std::lock_guard lock(blending_);
  blender_.follow(voices, [this](engine::AudioClip clip) -> std::shared_ptr<const Recording> {
    if (const auto found = library_.find(clip); found != library_.end()) return found->second;
    if (!loading_.valid()) {
      log::warn("The sound ", clip->name, " was not loaded with its scene");
      startLoading({clip});
    }
    return nullptr;
  });
}

void Mixer::fill(void* mixer, std::uint8_t* stream, int bytes) {
  auto& self = *static_cast<Mixer*>(mixer);
  const std::lock_guard lock(self.blending_);
  self.blender_.fill({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

}  // namespace platform
