/*
 * Holds the progress flags, resets them together and lists them for the state dump. `ProgressSlot`
 * in the save code maps the same variables to file slots.
 */
#include "state/progress.h"

#include "state/state_values.h"

int32_t fieldItemTaken[FIELD_ITEM_COUNT];
int32_t heartTaken[HEART_CONTAINER_COUNT];
int32_t heartIconShown[HEART_CONTAINER_COUNT];
int32_t gameStarted;
int32_t bonusUnlocked;
int32_t bonusMusicUnlocked;
int32_t endingMusicUnlocked;
int32_t battleMusicUnlocked;
int32_t officeMusicUnlocked;

// Changes memory only; the save file stays as it is.
void ClearProgress() {
  for (int32_t& taken : fieldItemTaken)
    taken = 0;
  for (int k = 0; k < HEART_CONTAINER_COUNT; ++k) {
    heartTaken[k] = 0;
    heartIconShown[k] = 0;
  }
  gameStarted = 0;
  bonusUnlocked = 0;
  bonusMusicUnlocked = 0;
  endingMusicUnlocked = 0;
  battleMusicUnlocked = 0;
  officeMusicUnlocked = 0;
}

namespace {

// The arrays give 24 + 5 + 5 entries and the single flags 6, which makes the forty values. The
// table points at the variables, so it needs no refresh after a load or a clear.
const StateValue progressValues[] = {
    Values("fieldItemTaken", fieldItemTaken),
    Values("heartTaken", heartTaken),
    Values("heartIconShown", heartIconShown),
    Value("gameStarted", gameStarted),
    Value("bonusUnlocked", bonusUnlocked),
    Value("bonusMusicUnlocked", bonusMusicUnlocked),
    Value("endingMusicUnlocked", endingMusicUnlocked),
    Value("battleMusicUnlocked", battleMusicUnlocked),
    Value("officeMusicUnlocked", officeMusicUnlocked),
};

}  // namespace

const StateTable progressStateValues = progressValues;
