// The game's icon for desktop menus: the heroine's face on a rounded petal-pink tile, drawn at
// every size an icon theme looks for, so no size is a blurred copy of another.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace content {

// One file per size, laid out as in an icon theme: "16x16/apps/velmora.png", ...
std::vector<std::string_view> IconFiles();

// The PNG of icon file `file`. Throws std::invalid_argument for any other name.
std::vector<uint8_t> IconPng(std::string_view file);

}  // namespace content
