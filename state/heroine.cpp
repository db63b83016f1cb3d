/*
 * Keeps the heroine's state and turns contact into lost life. An enemy routine counts the
 * invincibility down, tests its contacts, then applies the hit rule; `playerTouched` and
 * `invincibleTimer` carry the result between these steps.
 */
#include "state/heroine.h"

#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/facing.h"
#include "state/progress.h"

int32_t playerX;
int32_t playerY;
int32_t playerFacing;
int32_t playerMoving;
int32_t playerImage;

int32_t life;
int32_t maxLife;
int32_t lifeTimer;
int32_t invincibleTimer;
int32_t playerTouched;

int32_t playerDead;
int32_t deathTimer;
int32_t reviveActive;
int32_t reviveTimer;
int32_t reviveImage;

int32_t lifeGaugeX;
int32_t lifeGaugeY;
int32_t lifeGaugeImage;
int32_t hudItemsX;
int32_t hudItemsY;

namespace {

// Above the kit's usual 0..255; passed on unchanged.
constexpr int DAMAGE_CUE_VOLUME = 331;

}  // namespace

// Leaves `life`, `maxLife` and `playerImage` as they are.
void PlaceHeroine(int32_t x, int32_t y, int32_t moving) {
  playerX = x;
  playerY = y;
  playerFacing = FACING_DOWN;
  playerMoving = moving;
  playerTouched = 0;
  invincibleTimer = 0;
  lifeTimer = LIFE_TIMER_FRAMES;
  playerDead = 0;
  deathTimer = 0;
  reviveActive = 0;
  reviveTimer = 0;
}

void TestContact(int32_t x, int32_t y, const ContactBox& box) {
  int32_t dx = x - playerX;
  int32_t dy = y - playerY;
  // With `SPRITE_CONTACT`, a dx of 15 still touches and 16 does not. The flag is only set here, so
  // a later miss cannot undo an earlier touch.
  if (dx >= box.left && dx <= box.right && dy >= box.top && dy <= box.bottom) playerTouched = 1;
}

void CountDownInvincibility() {
  if (invincibleTimer <= 0) return;
  invincibleTimer -= 1;
  // Touches gathered during the invincibility are dropped as it ends; only a fresh contact can
  // cost life again.
  if (invincibleTimer == 0) playerTouched = 0;
}

int32_t HitDamage() { return fieldItemTaken[OUTFIT_D] == 1 ? 1 : 2; }

void HitPlayerIfTouched(int32_t invincibleFrames) {
  if (playerTouched != 1 || invincibleTimer != 0) return;
  life -= HitDamage();
  invincibleTimer = invincibleFrames;
}

void ApplyHitRule(int lowestLifeForCue) {
  HitPlayerIfTouched();
  // The timer stands at its full 60 right after a hit. A countdown must run before the next call,
  // or the cue would play again.
  if (invincibleTimer == INVINCIBLE_FRAMES && life >= lowestLifeForCue) PlayDamageCue();
}

void PlayDamageCue() {
  PlaySoundMem(bgmDamageSound, DX_PLAYTYPE_BACK);
  ChangeVolumeSoundMem(DAMAGE_CUE_VOLUME, bgmDamageSound);
}
