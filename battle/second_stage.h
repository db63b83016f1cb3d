#pragma once

void UpdateSecondStage();
