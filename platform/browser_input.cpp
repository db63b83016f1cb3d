/*
 * Turns key codes, pad buttons and stick positions into PAD_INPUT_* bits by two constant tables
 * and one threshold. The functions keep no state and do not depend on each other, so their results
 * can be ORed together in any order.
 */
#include "platform/browser_input.h"

#include <iterator>

#include "platform/kit.h"

namespace {

struct KeyBinding {
  std::string_view code;
  int bit;
};

constexpr KeyBinding KEY_BINDINGS[] = {
    {"ArrowDown", PAD_INPUT_DOWN}, {"ArrowLeft", PAD_INPUT_LEFT}, {"ArrowRight", PAD_INPUT_RIGHT},
    {"ArrowUp", PAD_INPUT_UP},     {"KeyZ", PAD_INPUT_1},         {"KeyX", PAD_INPUT_2},
    {"KeyC", PAD_INPUT_3},         {"KeyA", PAD_INPUT_4},         {"KeyS", PAD_INPUT_5},
    {"KeyD", PAD_INPUT_6},         {"KeyQ", PAD_INPUT_7},         {"KeyW", PAD_INPUT_8},
    {"Space", PAD_INPUT_10},
};

// Standard mapping: A, B, X, Y, shoulders, triggers, Back, Start, sticks pressed, D-pad.
constexpr int PAD_BUTTON_BITS[] = {
    PAD_INPUT_1,
    PAD_INPUT_2,
    PAD_INPUT_3,
    PAD_INPUT_4,
    PAD_INPUT_5,
    PAD_INPUT_6,
    0,
    0,
    PAD_INPUT_7,
    PAD_INPUT_10,
    0,
    0,
    PAD_INPUT_UP,
    PAD_INPUT_DOWN,
    PAD_INPUT_LEFT,
    PAD_INPUT_RIGHT,
};

// As on the desktop: about half the stick's travel.
constexpr double STICK_DEAD_ZONE = 16000.0 / 32767;

}  // namespace

int PadBitOfKey(std::string_view code) {
  for (const KeyBinding& binding : KEY_BINDINGS) {
    if (binding.code == code) return binding.bit;
  }
  return 0;
}

int PadBitOfPadButton(int button) {
  // The table is indexed by button number, so numbers outside it must be turned away first.
  if (button < 0 || button >= int(std::size(PAD_BUTTON_BITS))) return 0;
  return PAD_BUTTON_BITS[button];
}

// A diagonal sets two bits: (0.6, -0.6) passes the threshold of about 0.488 on both axes and gives
// right and up.
int PadBitsOfStick(double x, double y) {
  int bits = 0;
  if (x < -STICK_DEAD_ZONE) bits |= PAD_INPUT_LEFT;
  if (x > STICK_DEAD_ZONE) bits |= PAD_INPUT_RIGHT;
  if (y < -STICK_DEAD_ZONE) bits |= PAD_INPUT_UP;
  if (y > STICK_DEAD_ZONE) bits |= PAD_INPUT_DOWN;
  return bits;
}
