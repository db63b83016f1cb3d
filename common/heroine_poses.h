// Erize being brought back by the revive item, and what is left of her after a fatal hit, drawn
// at her place on the screen: the field and the second stage differ only in where that is.
#pragma once

#include <cstdint>

// The death sequence: the collapse until here, then the final pose until the scene is left.
constexpr int32_t COLLAPSE_FRAMES = 200;
constexpr int32_t DEATH_FRAMES = 300;

// While `reviveActive`: the revive picture over the heroine for 149 frames, then the animation
// ends itself.
void DrawReviveAnimation(int32_t x, int32_t y);
// The outfit's own collapse, then its final pose, by `deathTimer`; kept in `playerImage`.
void DrawDeathPose(int32_t x, int32_t y);
