#pragma once

void UpdateMusicBoxScene();
void ResetMusicBox();
