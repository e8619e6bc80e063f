// The look that all pop-up boxes share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "scenes/stage.h"

namespace scenes::props {

// Of the veil behind a box, and of the words in it.
inline constexpr Color kShade = rgb(0x9c62c8, 0.62F);
inline constexpr Color kInk = rgb(0x6b3a55);

// A framed box in the middle of its parent, with its heading on a ribbon across the top edge.
Obj dialogBox(Obj parent, Vec2 size, std::string heading);
// Centred lines of text, the first of them at `top`.
void paragraph(Obj box, Vec2 top, std::initializer_list<std::string_view> lines);
// A button with words on it, which are for grown-ups.
Ref<Button> wordButton(Obj box, std::string words, Vec2 at);

}  // namespace scenes::props
