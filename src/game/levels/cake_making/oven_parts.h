// The ovens' small shared pieces: the scenes whose places differ, and how a tray's layers and drag are reached. Only
// the oven's own files include this.
#pragma once

#include <string_view>

#include "game/frame/sound_bank.h"
#include "game/levels/cake_making/oven.h"

namespace game::oven_parts {

constexpr float kDoorTime = 0.5F;
constexpr std::string_view kCakeMaking = "CakeMaking";
constexpr std::string_view kCakeMaking2 = "CakeMaking2";
constexpr std::string_view kCakeMaking3 = "CakeMaking3";
constexpr std::string_view kCakeMaking5 = "CakeMaking5";

inline bool inScene(std::string_view name) {
  return sceneName() == name;
}

inline Obj rawLayer(Obj tray) {
  return tray->child(OvenManager::kRawLayer);
}
inline Obj bakedLayer(Obj tray) {
  return rawLayer(tray)->child(OvenManager::kBakedLayer);
}
inline Obj burntLayer(Obj tray) {
  return rawLayer(tray)->child(OvenManager::kBurntLayer);
}

inline void setDrag(Obj item, bool free) {
  item->get<DragTool>()->setEnabled(free);
  freeze(item, !free);
}

inline void play(Ref<AudioSource> SoundManager23::*source) {
  SoundManager23::play(source);
}

inline void stopOvenSound() {
  if (const auto bank = SoundManager23::Instance()) bank->OvenSound->stop();
}

}  // namespace game::oven_parts
