/*
 * Counts the life timer down, taking a life each time it runs out, and slides a notice bar up for
 * each newly owned item or heart container, one step per call.
 */
#include "field/life_and_hud.h"

#include "field/field_items.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/heroine.h"
#include "state/progress.h"

int32_t itemNoticeTimer[ITEM_NOTICE_COUNT];

const int32_t noticeFrames[ITEM_NOTICE_COUNT] = {
    1,  2,  3,  4,  5,  6, 7, 8, 9, 10, 11, 12, 13, 14, 15,  // keys, outfits B G R, lamps
    16, 17, 18, 19,                                          // sight items
    27, 28, 0,  25, 26,                                      // D, timer stop, revive, 22, 23
    20, 21, 22, 23, 24,                                      // heart containers
};

namespace {

int NoticeOwned(int notice) {
  // Heart notices are shifted down past the items: notice 24 reads heart icon 0.
  return notice < FIELD_ITEM_COUNT ? fieldItemTaken[notice]
                                   : heartIconShown[notice - FIELD_ITEM_COUNT];
}

// Up out of the bottom bar for 28 frames, still for 100, down again for 28.
int NoticeY(int t) {
  if (t <= 28) return 448 - t;
  if (t <= 128) return 420;
  // Joins the still part without a jump: t = 129 gives 421, and the last drawn t, 156, gives 448.
  return t + 292;
}

}  // namespace

void UpdateLifeTimer() {
  if (fieldItemTaken[TIMER_STOP] == 0) lifeTimer -= 1;
  if (lifeTimer < 1) {
    // At 0 or below the cue stays silent, though life keeps falling.
    if (life > 0) PlayDamageCue();
    life -= 1;
    lifeTimer = LIFE_TIMER_FRAMES;
  }
  DrawGraph(hudItemsX + 448, hudItemsY, suujiPic[lifeTimer / 60], TRUE);
}

void DrawItemNotices() {
  for (int notice = 0; notice < ITEM_NOTICE_COUNT; ++notice) {
    if (NoticeOwned(notice) != 1) continue;
    // Holding at 157 keeps a finished notice from running again.
    if (itemNoticeTimer[notice] < ITEM_NOTICE_DONE) itemNoticeTimer[notice] += 1;
    int t = itemNoticeTimer[notice];
    if (t < ITEM_NOTICE_DONE) {
      DrawGraph(0, NoticeY(t), blackitembarPic[noticeFrames[notice]], FALSE);
    }
  }
  // Drawn last, to cover whatever part of a notice is below y = 448.
  DrawGraph(0, 448, blackbarPic[0], FALSE);
}
