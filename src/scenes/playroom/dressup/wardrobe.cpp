#include "scenes/playroom/dressup/wardrobe.h"

#include <algorithm>

#include "art/dressup.h"
#include "art/ui.h"
#include "game/stages/dressup/dressup_guide.h"

namespace scenes::dressup {
namespace {

using Manager = DressupManagerWOVideoAd;

// Either panel shows three things at a time, so one jump of a scrolling panel is three steps.
constexpr int kInView = 3;
// The lower arrows keep clear of the bottom edge, where a wrist rests.
constexpr Vec2 kRailAt{-548, -39};
constexpr float kBadgeStep = 133;
constexpr float kRailArrowY = 236;
constexpr Vec2 kWardrobeAt{518, 20};
constexpr float kShelfStep = Manager::kPropScroll / kInView;
constexpr Vec2 kShelfRoom{164, 140};
constexpr float kWardrobeArrowY = 280;
constexpr float kSlideTime = 0.35F;
constexpr float kOffScreen = 260;
constexpr int kInHand = 5;  // a dragged prop is lifted over everything in the wardrobe

// The canvas units to a world unit at which the picture just fits.
float ratioToFit(Sprite picture, Vec2 room) {
  return std::min(room.x / sizeOf(*picture).x, room.y / sizeOf(*picture).y);
}

const List<Sprite>& buttonsOf(const Part& part) {
  return part.onButtons.empty() ? part.props : part.onButtons;
}

// The place of the nth thing of a column whose first three are in view.
Vec3 inColumn(int index, float step) {
  return {0, static_cast<float>(1 - index) * step};
}

// A panel that slides in from its side of the screen in the state `entrance`, and obeys the triggers "In" and "Out".
Obj slidingPanel(Obj parent, Sprite picture, Vec2 at, const std::string& entrance) {
  const Vec3 away = at + Vec2{std::copysign(kOffScreen, at.x), 0};
  const Obj panel = image(parent, picture, {.at = away});
  const auto animator = panel->add<Animator>();
  animator->add(Clip(entrance).position(panel, {{0, away}, {kSlideTime, at, Ease::easeOutCubic}}));
  animator->add(Clip("Out").position(panel, {{0, at}, {kSlideTime, away, Ease::easeInCubic}}));
  animator->transitions = {{.to = entrance, .trigger = "In"}, {.to = "Out", .trigger = "Out"}};
  return panel;
}

// Stands in for a panel of the kind that the scene does not use.
Obj absentPanel(Obj parent) {
  const Obj panel = group(parent, {.name = "absent"});
  panel->add<Animator>();
  return panel;
}

// Points up at the top of its panel, where it starts hidden, or down at the bottom.
Obj arrow(Obj panel, const std::string& name, float y, Callback onClick) {
  const bool up = y > 0;
  const auto control = button(panel, up ? art::ui::buttonUp : art::ui::buttonDown,
                              {.name = name + (up ? "Up" : "Down"), .at = {0, y}, .scale = 0.95F, .hidden = up});
  control->onClick.add(std::move(onClick));
  return control->object();
}

void addPartButton(Ref<DressupGuide> guide, Obj parent, const Part& part, int row) {
  const int index = guide->partButtons.count();
  const auto badge =
      button(parent, art::dressup::badge, {.name = log::join("part", index), .at = inColumn(row, kBadgeStep)});
  badge->onClick.add(guide->manager, &Manager::ShowPanel3Props, index);
  guide->manager->bgMove.emplace_back().add(guide, &DressupGuide::choose, index);

  const Obj face = badge->object();
  guide->partButtons.push_back(face);
  guide->rings.push_back(image(face, art::dressup::badgeRing, {.scale = 0.98F, .hidden = true}));
  const Sprite icon = buttonsOf(part)[part.shownOnBadge];
  image(face, icon, {.size = sizeOf(*icon) * ratioToFit(icon, {104, 98}), .color = part.colors[part.shownOnBadge]});
  guide->stars.push_back(image(face, art::ui::star, {.at = {46, -40}, .scale = 0.42F, .hidden = true}));
}

Ref<DragEvents> addPropSlot(Ref<Manager> manager, Obj parent, int row) {
  const Obj slot = image(parent, {}, {.name = "slot", .at = inColumn(row, kShelfStep), .hidden = true});
  slot->get<Image>()->reach = 12;
  slot->add<ObjManager>()->btn = slot;
  const auto events = slot->add<DragEvents>();
  events->pressed.add(manager, &Manager::OnClick, slot);
  events->began.add(manager, &Manager::BeginDrag, slot);
  events->began.add([slot] { slot->setLift(kInHand); });
  events->dragged.add(manager, &Manager::OnDrag);
  events->ended.add(manager, &Manager::EndDrag);
  events->ended.add([slot] { slot->setLift(0); });
  return events;
}

// Makes the panel scroll a column by `range` units of its own, `kInView` steps, and returns that column.
Obj scrollingColumn(Obj panel, float step, float range, void (Manager::*onScroll)(Ref<Scrollbar>),
                    Ref<Manager> manager) {
  const float scale = step * kInView / range;
  const Obj window = image(panel, {}, {.name = "window", .scale = scale, .size = {180 / scale, range}, .alpha = 0});
  window->get<Image>()->clipsChildren = true;
  const auto list = window->add<ScrollList>();
  list->content = group(window, {.name = "content"});
  list->range = range;
  list->bar = group(panel, {.name = "bar"})->add<Scrollbar>();
  list->bar->setValue(1);
  list->bar->onChange.add(manager, onScroll, list->bar);
  return list->content;
}

void stock(Manager& manager, const Part& part) {
  const auto append = [](auto& list, const auto& more) { list.insert(list.end(), more.begin(), more.end()); };
  manager.modelParts.push_back(part.image);
  append(manager.modelPropsSpr, part.props);
  append(manager.panel3PropsSpr, buttonsOf(part));
  append(manager.modelPropsClrs, part.colors);
  // A part's pictures are all of one size, so one gap puts each on its shelf.
  const Sprite sample = buttonsOf(part)[0];
  const float ratio = std::floor(ratioToFit(sample, kShelfRoom));
  manager.IndividualPropSize.push_back(static_cast<int>(ratio));
  manager.propsGaps.push_back(kShelfStep - sizeOf(*sample).y * ratio);
  manager.p3Groups.emplace_back("33");
}

// The manager and its guide, still without panels.
Ref<DressupGuide> guidedManager(const FittingRoom& room, const std::vector<Part>& parts) {
  const Obj holder = group(room.screen, {.name = "dressup"});
  const auto manager = holder->add<Manager>();
  for (const Part& part : parts) stock(*manager, part);
  manager->panel3PropsCount = kPropsPerPart;
  manager->defaultStart = true;
  manager->hitValue = 4.8F;
  manager->rewardParticle = room.sparkle;
  manager->rewardBtnsParent = group(holder, {.name = "covers"});
  manager->doneBtn = room.doneButton;
  manager->nextBtn = room.waysOn;
  manager->winParticle = room.confetti;
  room.doneButton->get<Button>()->onClick.add(manager, &Manager::LevelFinished);

  const auto guide = holder->add<DressupGuide>();
  guide->manager = manager;
  guide->hand = hintHand();
  guide->shelf = group(holder, {.name = "shelf", .at = kWardrobeAt});
  manager->OnComplete.add(guide, &DressupGuide::setEnabled, false);
  manager->OnComplete.add(manager, &Manager::LevelFinished1);
  manager->OnComplete.add(room.celebrate);
  return guide;
}

}  // namespace

Ref<Manager> pagedDressup(const FittingRoom& room, const std::vector<Part>& parts) {
  const auto guide = guidedManager(room, parts);
  const auto manager = guide->manager;
  const Obj holder = manager->object();
  manager->panel2S = manager->panel3S = absentPanel(holder);

  manager->panel2 = slidingPanel(holder, art::dressup::rail[0], kRailAt, "In");
  manager->panel2G1 = group(manager->panel2, {.name = "page0"});
  manager->panel2G2 = group(manager->panel2, {.name = "page1", .hidden = true});
  for (int index = 0; const Part& part : parts) {
    addPartButton(guide, index < kInView ? manager->panel2G1 : manager->panel2G2, part, index % kInView);
    ++index;
  }
  guide->partArrows = {arrow(manager->panel2G1, "parts", -kRailArrowY, callback(manager, &Manager::ShowPanel2Group, 1)),
                       arrow(manager->panel2G2, "parts", kRailArrowY, callback(manager, &Manager::ShowPanel2Group, 0))};
  guide->partArrows[1]->show();

  const Obj wardrobe = manager->panel3 = slidingPanel(holder, art::dressup::wardrobe, kWardrobeAt, "In");
  const auto turn = [&](int way) { return callback(manager, &Manager::ShowPanel3Props, way); };
  manager->p3BtnUp = arrow(wardrobe, "props", kWardrobeArrowY, turn(Manager::kPreviousGroup));
  manager->p3BtnDown = arrow(wardrobe, "props", -kWardrobeArrowY, turn(Manager::kNextGroup));
  manager->Panel3PropsParent = group(wardrobe, {.name = "props"});
  for (int row = 0; row < kInView; ++row) addPropSlot(manager, manager->Panel3PropsParent, row);
  return manager;
}

Ref<Manager> scrollingDressup(const FittingRoom& room, const std::vector<Part>& parts) {
  const auto guide = guidedManager(room, parts);
  const auto manager = guide->manager;
  const Obj holder = manager->object();
  manager->isScrollAvailable = true;
  manager->panel2 = manager->panel3 = manager->Panel3PropsParent = absentPanel(holder);

  const Obj rail = manager->panel2S = slidingPanel(holder, art::dressup::rail[1], kRailAt, "In");
  rail->get<Animator>()->playOnShow = true;
  manager->panel2Content = scrollingColumn(rail, kBadgeStep, Manager::kPartScroll, &Manager::Scroll2, manager);
  const Obj badges = group(manager->panel2Content, {.scale = Manager::kPartScroll / kInView / kBadgeStep});
  for (int row = 0; const Part& part : parts) addPartButton(guide, badges, part, row++);
  manager->p2BtnUp = arrow(rail, "parts", kRailArrowY, callback(manager, &Manager::ShowPanel2Content, 0));
  manager->p2BtnDown = arrow(rail, "parts", -kRailArrowY, callback(manager, &Manager::ShowPanel2Content, 1));
  guide->partArrows = {manager->p2BtnDown, manager->p2BtnUp};

  const Obj trunk = manager->panel3S = slidingPanel(holder, art::dressup::trunk, kWardrobeAt, "Pane3Anim");
  manager->panel3Content = scrollingColumn(trunk, kShelfStep, Manager::kPropScroll, &Manager::Scroll3, manager);
  for (int row = 0; row < kPropsPerPart; ++row) {
    const auto events = addPropSlot(manager, manager->panel3Content, row);
    // Out of the window, which would clip it. The manager puts it back.
    events->began.add([slot = events->object(), trunk] { slot->setParent(trunk); });
  }
  manager->p3BtnUpS = arrow(trunk, "props", kWardrobeArrowY, callback(manager, &Manager::ShowPanel3Content, 0));
  manager->p3BtnDownS = arrow(trunk, "props", -kWardrobeArrowY, callback(manager, &Manager::ShowPanel3Content, 1));

  // The manager itself sends only paged panels away.
  for (const Obj panel : {rail, trunk}) manager->OnComplete.add(panel->get<Animator>(), &Animator::trigger, "Out");
  return manager;
}

}  // namespace scenes::dressup
