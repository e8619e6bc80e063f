/*
 * Builds the text of a header with one constant for each picture or numbered series. headerFor()
 * first takes the series out of a map of all drawings, then defines what is left there singly. The
 * constants gather in a sorted map, so the text does not depend on the order of the drawings.
 */
#include "header.h"

#include <map>
#include <sstream>

namespace art_tool {
namespace {

// "red_apple_2" becomes "redApple2"; a digit has no upper case and stays.
std::string camelCase(const std::string& snake) {
  std::string camel;
  for (std::size_t i = 0; i < snake.size(); ++i) {
    camel += snake[i] == '_' ? static_cast<char>(std::toupper(snake[++i])) : snake[i];
  }
  return camel;
}

std::string arrayOf(const std::vector<std::string>& elements) {
  std::string text = "std::array{\n";
  for (const auto& element : elements) text += "    " + element + ",\n";
  return text + "}";
}

std::string valueOf(const std::string& folder, const Drawing& drawing) {
  std::vector<std::string> pictures;
  for (const auto& name : drawing.pictureNames()) {
    std::ostringstream text;
    // showpoint forces a decimal point: 100 is written as 100.000F, since 100F is not a valid
    // literal.
    text << std::showpoint << "engine::Picture{\"" << folder << '/' << name << "\", " << drawing.width() << "F, "
         << drawing.height() << "F, " << drawing.pivotX() << "F, " << drawing.pivotY() << "F}";
    pictures.push_back(text.str());
  }
  return drawing.hasVariants() ? arrayOf(pictures) : pictures.front();
}

// Takes "name_0", "name_1", ... out of `drawings`, up to the first gap.
std::vector<const Drawing*> takeSeries(std::map<std::string, const Drawing*>& drawings, const std::string& name) {
  // The series' size is also the next number to look for. Given cake_0, cake_1 and cake_3, this
  // takes two and leaves cake_3 to become the constant cake3.
  std::vector<const Drawing*> series;
  while (auto next = drawings.extract(name + "_" + std::to_string(series.size()))) series.push_back(next.mapped());
  return series;
}

}  // namespace

std::string headerFor(const std::string& folder, const std::vector<Drawing>& drawings) {
  std::map<std::string, const Drawing*> waiting;
  for (const auto& drawing : drawings) waiting[drawing.file().stem().string()] = &drawing;

  std::map<std::string, std::string> constants;
  const auto define = [&](const std::string& name, const std::string& value, const Drawing& source) {
    // Different files can meet in one name: cake_0 starts the series "cake", which clashes with a
    // plain cake, and cake1 clashes with cake_1.
    if (!constants.emplace(camelCase(name), value).second) {
      throw BadSource(source.file(), "another picture is called " + camelCase(name) + " too");
    }
  };
  for (const auto& drawing : drawings) {
    const std::string stem = drawing.file().stem().string();
    if (!stem.ends_with("_0")) continue;
    const std::string name = stem.substr(0, stem.size() - 2);
    std::vector<std::string> values;
    for (const Drawing* member : takeSeries(waiting, name)) values.push_back(valueOf(folder, *member));
    define(name, arrayOf(values), drawing);
  }
  for (const auto& [name, drawing] : waiting) define(name, valueOf(folder, *drawing), *drawing);

  std::string text = "// Generated from assets/art/" + folder + ".\n#pragma once\n\n#include <array>\n\n" +
                     "#include \"engine/assets.h\"\n\nnamespace art::" + folder + " {\n\n";
  for (const auto& [name, value] : constants) text += "inline constexpr auto " + name + " = " + value + ";\n";
  return text + "\n}  // namespace art::" + folder + "\n";
}

}  // namespace art_tool
