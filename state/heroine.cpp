#include "state/heroine.h"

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
