// The one palette every painter draws with: warm pastels for the grounds and the title, cool
// greys and steel for the office, violet and gold for the hall, night blues for the game-over
// sky. Colours come in ramps from light to deep, lit from the top left. Sprite sources name
// these colours in lower case ("leaf_dark"), so a change here recolours every picture at once.
#pragma once

#include <optional>
#include <string_view>

#include "tools/content/painters.h"

// X(NAME, red, green, blue), all opaque.
// clang-format off
#define VELMORA_PALETTE(X) \
/* Outlines and lettering: a dark plum, never pure black; paper and cream. */ \
  X(OUTLINE, 43, 30, 47) \
  X(INK, 58, 42, 64) \
  X(WHITE, 253, 250, 244) \
  X(CREAM_LIGHT, 255, 248, 228) \
  X(CREAM, 246, 236, 210) \
  X(CREAM_DARK, 226, 207, 166) \
  X(CREAM_DEEP, 184, 160, 118) \
/* The grounds and the title: petals, leaves, sky. */ \
  X(PETAL_LIGHT, 255, 220, 232) \
  X(PETAL, 246, 166, 193) \
  X(PETAL_DARK, 215, 111, 149) \
  X(PETAL_DEEP, 160, 70, 110) \
  X(LEAF_LIGHT, 184, 224, 138) \
  X(LEAF, 124, 192, 90) \
  X(LEAF_DARK, 79, 143, 62) \
  X(LEAF_DEEP, 47, 94, 46) \
  X(SKY_LIGHT, 207, 238, 255) \
  X(SKY, 143, 205, 242) \
  X(SKY_DARK, 90, 159, 208) \
  X(SKY_DEEP, 58, 111, 160) \
/* Erize's costume blue, deeper than the sky; skin; her honey hair. */ \
  X(BLUE_LIGHT, 126, 170, 245) \
  X(BLUE, 70, 118, 220) \
  X(BLUE_DARK, 44, 78, 170) \
  X(BLUE_DEEP, 30, 48, 112) \
  X(SKIN_LIGHT, 255, 235, 218) \
  X(SKIN, 247, 201, 166) \
  X(SKIN_DARK, 221, 156, 124) \
  X(HONEY_LIGHT, 255, 222, 140) \
  X(HONEY, 238, 178, 76) \
  X(HONEY_DARK, 196, 126, 48) \
/* Wood, brick and stone for furniture, walls and paths. */ \
  X(WOOD_LIGHT, 217, 168, 119) \
  X(WOOD, 176, 122, 75) \
  X(WOOD_DARK, 124, 82, 50) \
  X(WOOD_DEEP, 84, 54, 36) \
  X(BRICK_LIGHT, 217, 138, 106) \
  X(BRICK, 180, 95, 69) \
  X(BRICK_DARK, 126, 61, 46) \
  X(STONE_LIGHT, 222, 216, 204) \
  X(STONE, 184, 176, 164) \
  X(STONE_DARK, 138, 130, 122) \
  X(STONE_DEEP, 96, 90, 88) \
/* The office: steel and fluorescent light. */ \
  X(STEEL_LIGHT, 201, 211, 222) \
  X(STEEL, 148, 163, 181) \
  X(STEEL_DARK, 98, 113, 138) \
  X(STEEL_DEEP, 62, 74, 95) \
  X(FLUORESCENT, 244, 251, 255) \
/* The hall: violet and gold. */ \
  X(VIOLET_LIGHT, 181, 154, 216) \
  X(VIOLET, 125, 90, 168) \
  X(VIOLET_DARK, 82, 58, 124) \
  X(VIOLET_DEEP, 47, 32, 80) \
  X(GOLD_LIGHT, 255, 230, 154) \
  X(GOLD, 242, 193, 78) \
  X(GOLD_DARK, 196, 142, 42) \
/* The game-over sky. */ \
  X(NIGHT_LIGHT, 74, 92, 154) \
  X(NIGHT, 44, 58, 110) \
  X(NIGHT_DARK, 26, 34, 72) \
  X(NIGHT_DEEP, 14, 19, 48) \
/* Accents: hearts, damage, sparks. */ \
  X(RED_LIGHT, 255, 154, 138) \
  X(RED, 229, 83, 75) \
  X(RED_DARK, 168, 50, 58) \
  X(ORANGE, 245, 156, 69) \
  X(YELLOW, 255, 224, 102) \
  X(MINT, 150, 226, 200) \
  X(MINT_LIGHT, 204, 246, 228) \
  X(MINT_DARK, 84, 168, 150)
// clang-format on

namespace content {

// A colour ramp, light to deep; lit from the top left.
struct Ramp {
  Rgba light, mid, dark, deep;
};

}  // namespace content

namespace content::palette {

constexpr Rgba NONE{0, 0, 0, 0};
#define VELMORA_DEFINE_COLOUR(name, r, g, b) constexpr Rgba name{r, g, b, 255};
VELMORA_PALETTE(VELMORA_DEFINE_COLOUR)
#undef VELMORA_DEFINE_COLOUR

// The colour a sprite source names ("leaf_dark", or "none" for transparent); nothing for an
// unknown name.
std::optional<Rgba> Named(std::string_view name);

// `colour` with its alpha scaled by `alpha` (0..1).
Rgba Faded(Rgba colour, double alpha);

}  // namespace content::palette
