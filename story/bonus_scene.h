#pragma once

void UpdateBonusScene();
void StartBonusScene();
