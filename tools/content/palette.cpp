/*
 * Looks colours up by the lower-case form of their palette names and scales their alpha.
 */
#include "tools/content/palette.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

namespace content::palette {

namespace {

std::string LowerCase(std::string_view name) {
  std::string lower(name);
  for (char& letter : lower) {
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return lower;
}

}  // namespace

std::optional<Rgba> Named(std::string_view name) {
  static const std::map<std::string, Rgba, std::less<>> colours = [] {
    std::map<std::string, Rgba, std::less<>> byName{{"none", NONE}};
// `#name` gives the text "LEAF_DARK", stored as "leaf_dark", while the bare `name` is the colour
// constant. Lookups don't fold case, so asking for "LEAF_DARK" finds nothing.
#define VELMORA_NAME_COLOUR(name, r, g, b) byName.emplace(LowerCase(#name), name);
    VELMORA_PALETTE(VELMORA_NAME_COLOUR)
#undef VELMORA_NAME_COLOUR
    return byName;
  }();
  const auto found = colours.find(name);
  if (found == colours.end()) {
    return std::nullopt;
  }
  return found->second;
}

Rgba Faded(Rgba colour, double alpha) {
  // Half of 255 is 127.5, stored as 128; factors outside 0..1 are clamped first.
  colour.a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * colour.a));
  return colour;
}

}  // namespace content::palette
