// The browser build's controls, the desktop's own: keys by their place on the keyboard
// (`KeyboardEvent.code`), and game pads in the Gamepad API's standard mapping.
#pragma once

#include <string_view>

// The PAD_INPUT_* bit of a key, 0 for a key the game does not use.
int PadBitOfKey(std::string_view code);
// The PAD_INPUT_* bit of a standard-mapping pad button, 0 for a button the game does not use.
int PadBitOfPadButton(int button);
// The direction bits of the left stick, its axes from -1 (left, up) to 1.
int PadBitsOfStick(double x, double y);
