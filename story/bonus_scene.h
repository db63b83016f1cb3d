#pragma once

void UpdateBonusScene();
