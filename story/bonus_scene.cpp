#include "story/bonus_scene.h"

#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/progress.h"

int32_t bonusState;
int32_t bonusFrame;
int32_t bonusStateStart;

void UpdateBonusScene() {}

void StartBonusScene() {
  bonusState = 0;
  bonusFrame = 0;
  bonusStateStart = 0;
  bonusMusicUnlocked = 1;
  PlaySoundMem(vmOmakeBgmSound, DX_PLAYTYPE_LOOP, TRUE);
  ChangeVolumeSoundMem(255, vmOmakeBgmSound);
}
