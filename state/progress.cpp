#include "state/progress.h"

#include "shell/state_values.h"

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
    {"fieldItemTaken", fieldItemTaken, FIELD_ITEM_COUNT},
    {"heartTaken", heartTaken, HEART_CONTAINER_COUNT},
    {"heartIconShown", heartIconShown, HEART_CONTAINER_COUNT},
    {"gameStarted", &gameStarted, 1},
    {"bonusUnlocked", &bonusUnlocked, 1},
    {"bonusMusicUnlocked", &bonusMusicUnlocked, 1},
    {"endingMusicUnlocked", &endingMusicUnlocked, 1},
    {"battleMusicUnlocked", &battleMusicUnlocked, 1},
    {"officeMusicUnlocked", &officeMusicUnlocked, 1},
};

}  // namespace

const StateTable progressStateValues = progressValues;
