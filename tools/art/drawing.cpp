/*
 * Treats an SVG source as plain text, searched with regular expressions, and builds self-contained
 * copies of it. The constructor loads the text and throws BadSource unless the name, viewBox, size
 * and palettes pass, and the later steps lean on those checks. standalone() then works on a copy:
 * borrow() pulls in the neighbours' shapes, recursively, and recoloured() runs last, so that a
 * variant's colours reach the borrowed shapes too.
 */
#include "drawing.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>

namespace art_tool {
namespace {

namespace fs = std::filesystem;

// Counted in texels, after scaling: at density 1 a side may be about 5688 px, as 5688 × 0.72 is
// just under 4096.
constexpr float kLargestSide = 4096;

// std::regex_replace takes no callback, hence this loop. `rest` is the end of the last match; the
// text between matches is copied as it is, and a replacement is not searched again.
std::string replaceEach(const std::string& text, const std::regex& pattern,
                        const std::function<std::string(const std::smatch&)>& replacement) {
  std::string result;
  auto rest = text.begin();
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    result.append(rest, (*match)[0].first).append(replacement(*match));
    rest = (*match)[0].second;
  }
  return result.append(rest, text.end());
}

std::string lowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The numbers in an attribute of `tag`; none if it is absent.
std::vector<float> numbersOf(const std::string& tag, const std::string& attribute) {
  // The leading \s keeps "width" from matching inside "stroke-width".
  std::smatch match;
  if (!std::regex_search(tag, match, std::regex("\\s" + attribute + "=[\"']([^\"']*)"))) return {};
  std::string value = match[1];
  std::ranges::replace(value, ',', ' ');
  std::istringstream stream(value);
  return {std::istream_iterator<float>(stream), {}};
}

std::set<std::string> idsOf(const std::string& svg) {
  static const std::regex kId(R"(\sid=["']([^"']+))");
  return {std::sregex_token_iterator(svg.begin(), svg.end(), kId, 1), {}};
}

std::string prefixOf(const fs::path& file) {
  return file.stem().string() + "--";
}

// A neighbour's root element with its ids made unique, ready to be put into another drawing.
std::string asGuest(const fs::path& file) {
  // In a local reference the # comes straight after the quote or bracket, so "shapes.svg#shine"
  // does not match here and is left for borrow().
  static const std::regex kIdOrReference(R"((\sid=["']|href=["']#|url\(#)([^"')]+))");
  const std::string svg = readText(file);
  // Whatever precedes the root is dropped, since an XML declaration may not stand inside another
  // document.
  const auto root = svg.find("<svg");
  if (root == std::string::npos) throw BadSource(file, "no <svg> element");
  const auto ids = idsOf(svg);
  return replaceEach(svg.substr(root), kIdOrReference, [&](const std::smatch& match) {
    return match[1].str() + (ids.contains(match[2]) ? prefixOf(file) : "") + match[2].str();
  });
}

// Turns the references of `svg` to its neighbours into local ones, and appends the neighbours to `guests`. Left to
// itself the renderer would look for a borrowed shape's gradients in the wrong file, and variants would not reach it.
std::string borrow(const std::string& svg, const fs::path& file, std::set<fs::path>& borrowed, std::string& guests) {
  // For example, url(shapes.svg#shine) becomes url(#shapes--shine), the id that asGuest() gives
  // that shape.
  static const std::regex kForeignReference(R"((href=["']|url\()(\w+\.svg)#([^"')]+))");
  return replaceEach(svg, kForeignReference, [&](const std::smatch& match) {
    const fs::path neighbour = file.parent_path() / match[2].str();
    if (!fs::exists(neighbour) || !idsOf(readText(neighbour)).contains(match[3])) {
      throw BadSource(file, "there is no " + match[2].str() + "#" + match[3].str());
    }
    // The neighbour is recorded before the recursion, so files that borrow from each other do not
    // recurse for ever, and each is appended once.
    if (borrowed.insert(neighbour).second) {
      const std::string guest = borrow(asGuest(neighbour), neighbour, borrowed, guests);
      guests += guest;
    }
    return match[1].str() + "#" + prefixOf(neighbour) + match[3].str();
  });
}

}  // namespace

std::string readText(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw BadSource(file, "cannot be read");
  return {std::istreambuf_iterator<char>(stream), {}};
}

// `file` has been moved from by the time the text is read, so this uses file_, which must stay
// declared before text_.
Drawing::Drawing(fs::path file) : file_(std::move(file)), text_(readText(file_)) {
  if (!std::regex_match(file_.stem().string(), std::regex("[a-z][a-z0-9]*(_[a-z0-9]+)*"))) {
    throw BadSource(file_, "a picture's name is in snake_case and starts with a letter");
  }
  readRoot();
  readPalettes();
}

void Drawing::readRoot() {
  const auto start = text_.find("<svg");
  if (start == std::string::npos || text_.find("</svg>") == std::string::npos) {
    throw BadSource(file_, "no <svg> ... </svg> element");
  }
  const std::string root = text_.substr(start, text_.find('>', start) - start);

  const auto box = numbersOf(root, "viewBox");
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw BadSource(file_, "the root needs a viewBox");
  // Subtracting from 0 turns a viewBox origin of 0 into 0, where a minus sign would give -0. An
  // origin of -50 gives a pivot of 50.
  pivotX_ = 0 - box[0];
  pivotY_ = 0 - box[1];
  width_ = box[2];
  height_ = box[3];
  if (numbersOf(root, "width") != std::vector{width_} || numbersOf(root, "height") != std::vector{height_}) {
    throw BadSource(file_, "width and height must equal the size of the viewBox");
  }

  if (const auto density = numbersOf(root, "data-density"); !density.empty()) density_ = density[0];
  if (density_ <= 0 || std::max(width_, height_) * kTexelsPerPx * density_ > kLargestSide) {
    throw BadSource(file_, "a picture has between 1 and 4096 texels a side");
  }
}

void Drawing::readPalettes() {
  std::smatch opening;
  if (!std::regex_search(text_, opening, std::regex(R"(<!--\s*variants:)"))) return;
  const std::string rest = opening.suffix();
  // Lower case here lets recoloured() match colours whatever their case. The first group lists the
  // colours as drawn, and each group, the first included, is a variant.
  std::istringstream groups(lowerCase(rest.substr(0, rest.find("-->"))));
  const std::regex colour("#[0-9a-f]{3,8}");
  for (std::string group; std::getline(groups, group, '|');) {
    std::istringstream words(group);
    const auto& palette =
        palettes_.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    const bool allColours = std::ranges::all_of(palette, [&](auto& word) { return std::regex_match(word, colour); });
    if (palette.empty() || palette.size() != palettes_.front().size() || !allColours) {
      throw BadSource(file_, "every variant lists as many #colours as the first, and '" + group + "' does not");
    }
  }
}

std::vector<std::string> Drawing::pictureNames() const {
  const std::string name = file_.stem().string();
  if (!hasVariants()) return {name};
  std::vector<std::string> names;
  for (std::size_t i = 0; i < palettes_.size(); ++i) names.push_back(name + "." + std::to_string(i));
  return names;
}

std::string Drawing::standalone(std::size_t variant, std::set<fs::path>& borrowed) const {
  // A set of its own, because borrow() skips files already in it: with the caller's set, which
  // render() keeps across variants, the second variant would lack its guests.
  std::set<fs::path> neighbours;
  std::string guests;
  std::string svg = borrow(text_, file_, neighbours, guests);
  // The guests bring their own closing tags, so the root's is found before they go in. Inside
  // <defs> they are drawn only where referenced.
  svg.insert(svg.rfind("</svg>"), "<defs>" + guests + "</defs>");
  borrowed.merge(neighbours);
  return hasVariants() ? recoloured(svg, variant) : svg;
}

std::string Drawing::recoloured(const std::string& svg, std::size_t variant) const {
  static const std::regex kColour(R"(#[0-9a-fA-F]{3,8}\b)");
  const auto& written = palettes_.front();
  return replaceEach(svg, kColour, [&](const std::smatch& match) {
    // With "#f00 #0f0 | #00f #ff0", variant 1 turns #0f0 into #ff0. Spellings are compared, so
    // #00ff00 would stay.
    const auto found = std::ranges::find(written, lowerCase(match.str()));
    return found == written.end() ? match.str() : palettes_[variant][found - written.begin()];
  });
}

}  // namespace art_tool
