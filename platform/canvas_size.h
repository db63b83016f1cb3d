// The size of the canvas every draw goes into, the picture the game is made for.
#pragma once

namespace kit {

constexpr int CANVAS_WIDTH = 640;
constexpr int CANVAS_HEIGHT = 480;

}  // namespace kit
