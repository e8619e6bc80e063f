/*
 * Carries a stir from one contact report to the next: the silent sound marks a fresh start, the
 * fill measures progress, and the clip and the shaking outlast a report until stir finishes or
 * stopStirring ends them.
 */
#include "game/recipe/stirring.h"

namespace game {
namespace {

constexpr int kStirringOrder = 47;  // between the back and the front of the vessel
constexpr int kRestingOrder = 51;

}  // namespace

bool stir(RecipeLevel& level, const EasedFill& work, std::string_view clip, const List<Obj>& shaken) {
  if (!work.sound->isPlaying()) {
    work.tool->setOrder(kStirringOrder);
    level.tableClips().play(clip);
  }
  // Asking again with every report does not restart a shake already running.
  for (const Obj layer : shaken) rattle(layer, {0, 0.16F}, 0.4F);
  if (!level.fill(work)) return false;
  level.tableClips().stop();
  stopTweens(shaken);
  // Leaves the tool inside the vessel; putting it down is what moves it to 51.
  work.tool->setOrder(kStirringOrder);
  level.CoinMove();
  return true;
}

void stopStirring(RecipeLevel& level, Obj tool, Ref<ParticleSystem> splashes, Ref<AudioSource> sound,
                  const List<Obj>& shaken) {
  level.arrow->hide();
  tool->setOrder(kRestingOrder);
  splashes->stop();
  level.tableClips().stop();
  sound->stop();
  stopTweens(shaken);
}

}  // namespace game
