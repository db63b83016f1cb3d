#include "battle/second_stage.h"

#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/progress.h"

void UpdateSecondStage() {}

void StartSecondStage() {
  PlaySoundMem(vmBossBgmSound, DX_PLAYTYPE_BACK);
  ChangeVolumeSoundMem(255, vmBossBgmSound);
  battleMusicUnlocked = 1;
}
