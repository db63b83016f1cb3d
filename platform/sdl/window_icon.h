// The game's icon on its window: the content tool's 64-pixel drawing, built into the program at
// build time, so showing it never depends on finding a file.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

namespace window_icon {

// The PNG, defined by the source the build generates from the drawn icon.
std::span<const uint8_t> Png();

// A PNG that does not decode leaves the window with the desktop's own icon and says so once.
void SetOn(SDL_Window* window);

}  // namespace window_icon
