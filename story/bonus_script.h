// The bonus scene's picture show, from the first pictures a press brings to the last.
#pragma once

#include <cstdint>
#include <span>

constexpr int32_t NO_PICTURE = -1;

// A slot's picture: a frame of the slot's sheet, shown from the t the line rules give (SHOWN or
// NEW), or NO_PICTURE for an empty slot.
struct SlotPicture {
  int32_t frame;
  int32_t from;
};

constexpr bool MARK = true;  // the mark over Erize's head
constexpr bool NO_MARK = false;

// One state of the show: what each slot shows, the state a press leads to, and the mark.
struct BonusStep {
  int32_t state;
  SlotPicture leftUp;
  SlotPicture leftDown;
  SlotPicture rightUp;
  SlotPicture rightDown;
  int32_t next;
  bool mark;
};

extern const std::span<const BonusStep> bonusScript;
