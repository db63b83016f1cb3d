// Erize's state, shared by the field and the second stage: where she is, how she looks, her
// life and what is left of her after a fatal hit.
#pragma once

#include <cstdint>

// Map pixels on the field, screen pixels in the second stage; top-left of her 32 x 32 picture.
extern int32_t playerX;
extern int32_t playerY;
extern int32_t playerFacing;  // 0 down, 1 right, 2 left, 3 up: also the row of her sheets
extern int32_t playerMoving;  // 1 while a step to the next tile is under way
extern int32_t playerImage;   // the picture drawn last, death pictures included

extern int32_t life;  // may fall below 0
extern int32_t maxLife;
extern int32_t lifeTimer;  // frames until the next life point is lost, 1..3600
constexpr int32_t LIFE_TIMER_FRAMES = 3600;
extern int32_t invincibleTimer;  // frames left of the invincibility after a hit
extern int32_t playerTouched;    // an enemy, shot or hazard touched her since the last hit ended

extern int32_t playerDead;
extern int32_t deathTimer;
extern int32_t reviveActive;
extern int32_t reviveTimer;
extern int32_t reviveImage;

extern int32_t lifeGaugeX;
extern int32_t lifeGaugeY;
extern int32_t lifeGaugeImage;  // kept for the frames whose life fits no gauge picture
extern int32_t hudItemsX;
extern int32_t hudItemsY;

// Puts her at (x, y) facing down and whole: no hit, no fall and no revive under way, the life
// timer full. She starts `moving` or standing.
void PlaceHeroine(int32_t x, int32_t y, int32_t moving);

// Contact with enemies and the hit it costs, shared by every enemy routine.
constexpr int32_t INVINCIBLE_FRAMES = 60;

// Where an enemy at (x, y) touches the heroine: the range of dx = x - playerX from left to right
// and of dy = y - playerY from top to bottom, both ends included.
struct ContactBox {
  int32_t left, right, top, bottom;
};
// Two 32 x 32 pictures overlapping by 17 pixels or more on both axes.
constexpr ContactBox SPRITE_CONTACT = {-15, 15, -15, 15};

// Sets `playerTouched` when an enemy at (x, y) touches the heroine.
void TestContact(int32_t x, int32_t y, const ContactBox& box = SPRITE_CONTACT);
// First step of every enemy routine.
void CountDownInvincibility();
// What a touch costs: 2 life, 1 with outfit D.
int32_t HitDamage();
// A touch costs `HitDamage` unless the heroine is still invincible, and makes her invincible for
// `invincibleFrames`: 60 on the field, 20 in the battle.
void HitPlayerIfTouched(int32_t invincibleFrames = INVINCIBLE_FRAMES);
// Last step of every enemy routine: the hit, and its cue on the hit's frame while `life` is at
// least `lowestLifeForCue`.
void ApplyHitRule(int lowestLifeForCue);
// The cue of a lost life point, from an enemy or from the life timer.
void PlayDamageCue();
