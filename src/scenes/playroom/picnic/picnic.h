// The picnic. Mia and Teddy chat; the child rolls out the blanket, opens the basket, sets out treats, sends the bee for
// honey and gives it to Teddy, then hands him and Mia the treats to eat; then the cottage doors open. Every step is
// spoken, with a picture of it in the speech bubble, and a hand shows it.
#pragma once

#include <string>

#include "art/picnic.h"
#include "game/frame/dialogue.h"
#include "game/frame/dream_control.h"
#include "game/frame/scene_activity.h"
#include "game/frame/sequence_controls.h"
#include "scenes/playroom/picnic/feast.h"
#include "scenes/stage.h"
#include "sound/picnic.h"

namespace scenes::picnic {

namespace pictures = art::picnic;
namespace lines = sound::picnic;

inline constexpr Vec2 kTeddy{6.7F, -0.9F};
inline constexpr Vec2 kBasket{-2.6F, -0.8F};
// Where Mia's right hand and Teddy's paw are when they hold nothing, and where they rub their tummies, in their own
// space.
inline constexpr Vec2 kMiaWaves{1.41F, -0.5F};
inline constexpr Vec2 kMiasTummy{0.2F, -1.75F};
inline constexpr Vec2 kTeddyRests{-1.37F, -2.02F};
inline constexpr Vec2 kTeddysTummy{-0.35F, -1.75F};
// Teddy wishes for the treats that a first picnic offers, in the order in which the tray gives them: each one taken
// opens the next.
inline constexpr std::size_t kWished = 4;
List<Sprite> wishes();

// An image that stands in the meadow among the sprites, at their size: its own units are the picture's px.
Obj cutOut(Obj parent, Sprite picture, Pose pose = {});
// A round button under a pointing hand, hidden until it is the way on.
Ref<Button> wayOn(Obj parent, Sprite picture, std::string name, Vec2 at);

// Builds the story in the order in which it is told. Each chapter takes its cue from the one before, and returns the
// event that is the cue for the next.
class Picnic {
 public:
  void build();

 private:
  // The setting and the chat: picnic.cpp.
  void layOutMeadow();
  void layOutMia();
  void layOutTeddy();
  Event& chat();

  // Getting ready: spread.cpp.
  Event& rollOutBlanket(Event& cue);
  Event& openBasket(Event& cue);
  Event& setOutTreats(Event& cue);

  // The ending: honey.cpp.
  Event& fetchHoney(Event& cue);
  void feedTeddy(Event& cue);
  void goHome();

  Ref<Typewritter> writer(std::string name, List<std::string> texts, List<AudioClip> spoken);
  // A row of pictures in the speech bubble, hidden until its line is said.
  Obj sign(const List<Sprite>& about);
  // Shows the bubble with this sign in it, and no other.
  Callback saying(Obj shown);
  // One line of Mia's, and what it is about.
  Callback remark(std::string text, AudioClip spoken, const List<Sprite>& about);
  // The same, said by whoever has these lips, in a bubble whose tail points at them.
  Callback says(Ref<LipControl> lips, Sprite bubble, std::string text, AudioClip spoken, const List<Sprite>& about);
  // Makes the object the next step. Returns the link of the chain that opens it; adding another step ends that
  // reference.
  Event& addStep(Obj object, Callback prompt);
  // A step that a stroking hand shows, in place of the tapping one.
  void addStroke(Obj object, Callback prompt, Obj hand);

  Ref<SceneActivity> activity_;
  Obj meadow_;
  Obj guide_;
  Ref<LipControl> miaLips_, teddyLips_;
  Ref<Arm> miasArm_, teddysArm_;  // each holds what is eaten
  Ref<MyMoveControl> teddy_;
  Ref<DreamControl> thought_;
  Obj bubble_;
  Ref<Text> speech_;
  Ref<AudioSource> voice_;
  // What the child set out on the blanket, for the feast.
  List<Feast::Treat> served_;
  Ref<Feast> feast_;
};

}  // namespace scenes::picnic
