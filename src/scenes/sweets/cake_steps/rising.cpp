// What tops the batter in its tin rises with the sponge as it bakes, so that it ends on the baked dome, not in front of
// it at the height of the batter.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "scenes/sweets/cake_steps/cake_steps.h"

namespace scenes::cake {
namespace {

class RisesWithTheSponge final : public Component {
 public:
  Obj baked;
  Obj burnt;
  std::vector<std::pair<Obj, Vec2>> toppings;  // and how far each rises on the risen sponge
  void onLateFrame() override {
    const float risen = std::min(1.0F, std::max(baked->alpha(), burnt->alpha()) / kOpaque);
    if (risen == risen_) return;
    if (lying_.size() != toppings.size()) {
      lying_.clear();
      for (const auto& topping : toppings)
        lying_.push_back(topping.first->localPosition() - Vec3{topping.second * risen});
    }
    risen_ = risen;
    for (std::size_t i = 0; i < toppings.size(); ++i) {
      toppings[i].first->setLocalPosition(lying_[i] + Vec3{toppings[i].second * risen});
    }
  }

 private:
  float risen_ = -1;
  std::vector<Vec3> lying_;  // where each lies on the unbaked batter
};

}  // namespace

void risesWithTheSponge(const CakeSteps& level, std::vector<std::pair<Obj, Vec2>> toppings) {
  Ref<RisesWithTheSponge> rises = level.tray->get<RisesWithTheSponge>();
  if (!rises) {
    rises = level.tray->add<RisesWithTheSponge>();
    rises->baked = level.tray->child(CakeSteps::kTrayBaked);
    rises->burnt = level.tray->child(CakeSteps::kTrayBurnt);
  }
  for (auto& topping : toppings) rises->toppings.push_back(std::move(topping));
}

}  // namespace scenes::cake
