// The heroine's life on the field: the life timer and the notices of newly taken things.
#pragma once

#include <cstdint>

// One sliding notice per field item (0..23, like `fieldItemTaken`) and per heart container
// (24..28); 157 once the notice has run.
constexpr int ITEM_NOTICE_COUNT = 29;
constexpr int ITEM_NOTICE_DONE = 157;
extern int32_t itemNoticeTimer[ITEM_NOTICE_COUNT];
// The frame of "blackitembar.png" for each notice counter, counters 0..23 then 24..28.
extern const int32_t noticeFrames[ITEM_NOTICE_COUNT];

void UpdateLifeTimer();
// The notice bars of newly taken things, then the bottom bar they rise out of.
void DrawItemNotices();
