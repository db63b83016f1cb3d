// The title screen: its 60-second cycle and the menu.
#pragma once

#include <cstdint>
#include <span>

#include "common/timed_frames.h"
#include "platform/kit.h"
#include "state/state_values.h"

extern int32_t titleMusicStarted;  // 0: the next title frame starts the music and a new cycle
extern int32_t titleFrame;         // frames since the cycle began, 0..3599
extern int32_t titleTime;          // titleFrame / 5
extern int32_t menuCursor;

// Held together on the title, these dress Erize in all four outfits for a continued game.
constexpr int OUTFIT_COMBINATION = PAD_INPUT_3 | PAD_INPUT_4 | PAD_INPUT_5;

// The pictures last chosen for the portrait, the logo and the petal overlay.
extern int32_t titlePortraitFrame;
extern int32_t titleLogoFrame;
extern int32_t titleHanabiraFrame;

// Falling petals: x = x0 + vx * t, y = y0 + vy * t, frame 10 * kind + t mod 10.
struct Petal {
  int32_t x0, vx, y0, vy, kind;
};
extern const std::span<const Petal> titlePetals;
// The pictures of the portrait, the bubble flash, the logo and the petal overlay by time.
extern const std::span<const TimedFrame> titlePortraitFrames;
extern const std::span<const TimedFrame> titleShabonFrames;
extern const std::span<const TimedFrame> titleLogoFrames;
extern const std::span<const TimedFrame> titleHanabiraFrames;

void UpdateTitleScene();
// What every way back to the title does: the next title frame starts the music and the cycle.
void RestartTitle();
// The title as the program opens it: restarted, the cursor on the first item.
void StartTitleScreen();

extern const StateTable titleStateValues;
