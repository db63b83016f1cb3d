// The heroine's life on the field: contact with enemies, the hit and the invincibility after it,
// the life timer, and the heads-up display on the bottom bar. The second stage draws the same
// gauge and icons.
#pragma once

#include <cstdint>

constexpr int INVINCIBLE_FRAMES = 60;
constexpr int LIFE_TIMER_FRAMES = 3600;

// One sliding notice per field item (0..23, like `fieldItemTaken`) and per heart container
// (24..28); 157 once the notice has run.
constexpr int ITEM_NOTICE_COUNT = 29;
constexpr int ITEM_NOTICE_DONE = 157;
extern int32_t itemNoticeTimer[ITEM_NOTICE_COUNT];

// The contact test of an enemy at (x, y): sets `playerTouched` when it overlaps the heroine by
// 17 pixels or more on both axes.
void TestEnemyContact(int x, int y);
// First step of every enemy routine.
void CountDownInvincibility();
// A touch costs 2 life (1 with outfit D) unless the heroine is still invincible.
void HitPlayerIfTouched();
// Last step of every enemy routine: the hit, and its cue on the hit's frame while `life` is at
// least `lowestLifeForCue`.
void ApplyHitRule(int lowestLifeForCue);

void UpdateLifeTimer();
void DrawLifeGauge();
void DrawHudItemIcons();
// The notice bars of newly taken things, then the bottom bar they rise out of.
void DrawItemNotices();
