#pragma once

void UpdateMusicBoxScene();
