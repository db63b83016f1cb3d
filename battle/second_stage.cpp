#include "battle/second_stage.h"

void UpdateSecondStage() {}

void StartSecondStage() {}
