#pragma once

void UpdateSecondStage();
void StartSecondStage();
