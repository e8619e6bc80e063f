/*
 * Builds a row of hollows with a hidden fill in each, and a component on the row that reads a
 * hidden text every frame to decide which fills show.
 */
#include "scenes/playroom/kits/tally.h"

#include <cstdlib>

#include "scenes/playroom/kits/kit_room.h"

namespace scenes::kits {
namespace {

// Shows as many fills as the count's first number, in order; each springs into its hollow as it comes.
class FollowsCount final : public Component {
 public:
  Ref<Text> count;
  List<Obj> fills;

  void onLateFrame() override {
    // atoi stops at the slash, so "2/4" gives 2 and shows places 0 and 1; an empty text gives 0
    // and shows none.
    const int done = std::atoi(count->text.c_str());
    for (int place = 0; place < fills.count(); ++place) fills[place]->setActive(place < done);
  }
};

}  // namespace

Ref<Text> tally(Obj row, const TallyPlan& plan) {
  const auto follows = row->add<FollowsCount>();
  // Four places 90 apart start at -135 and end at 135, which centres the row.
  const float first = -(plan.places - 1) * plan.spacing / 2;
  for (int place = 0; place < plan.places; ++place) {
    const Vec2 at{first + place * plan.spacing, 0};
    piece(row, plan.hollow, {.name = "hollow", .at = at});
    const Obj fill = piece(row, plan.fill, {.name = "filled", .at = at, .scale = plan.fillScale, .hidden = true});
    animateOnShow(fill, Clip("spring").uniformScale(fill, {{0, 0.3F * plan.fillScale},
                                                           {0.25F, 1.25F * plan.fillScale, Ease::easeOutCubic},
                                                           {0.4F, plan.fillScale}}));
    follows->fills.push_back(fill);
  }
  follows->count = label(group(row, {.name = "count", .hidden = true}), "", 40, {});
  return follows->count;
}

}  // namespace scenes::kits
