/*
 * Assembles the framed box, text lines and word buttons that pop-ups are made of.
 */
#include "scenes/props/dialog.h"

#include "art/ui.h"

namespace scenes::props {

Obj dialogBox(Obj parent, Vec2 size, std::string heading) {
  const Obj box = slicedImage(parent, art::ui::panel, 80, {.name = "box", .size = size});
  // The ribbon's middle sits 8 below the top edge: in a box 400 high it is at y = 192.
  const Obj ribbon = image(box, art::ui::ribbon, {.at = {0, size.y / 2 - 8}});
  label(ribbon, std::move(heading), 38, {.at = {0, 2}, .color = rgb(0xc2366d)});
  return box;
}

void paragraph(Obj box, Vec2 top, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) {
    label(box, std::string(line), 28, {.at = top, .color = kInk});
    // `top` is a copy, so stepping it is local: lines from 100 stand at 100, 60 and 20.
    top.y -= 40;
  }
}

Ref<Button> wordButton(Obj box, std::string words, Vec2 at) {
  // The words are copied for the name here, and may be moved only afterwards, into the label.
  const Obj pill = slicedImage(box, art::ui::pill, 56, {.name = words, .at = at, .size = {300, 85}});
  pill->get<Image>()->reach = 16;
  label(pill, std::move(words), 28, {.color = rgb(0xffffff)});
  return pill->add<Button>();
}

}  // namespace scenes::props
