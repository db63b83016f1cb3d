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

namespace {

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
