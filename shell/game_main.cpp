/*
 * Starts the kit, loads the files, enters the first scene and then runs frames until one reports
 * the end. Each frame clears the back screen, lets the current scene draw on it and flips it into
 * view.
 */
#include "shell/game_main.h"

#include "common/handovers.h"
#include "common/screen.h"
#include "platform/kit.h"
#include "shell/load_assets.h"
#include "shell/scenes.h"

int PrepareGame() {
  SetOutApplicationLogValidFlag(FALSE);
  SetMainWindowText("Velmora");
  ChangeWindowMode(TRUE);
  SetGraphMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 60);
  SetDXArchiveExtension("vm");
  const char key[] = VELMORA_ARCHIVE_KEY;
  SetDXArchiveKeyString(key);
  if (DxLib_Init() == -1) return -1;
  // From here on the kit is running, so a failure has to shut it down.
  if (!LoadAssets()) {
    DxLib_End();
    return -1;
  }
  SetDrawScreen(DX_SCREEN_BACK);
  return 0;
}

int StartUp() {
  if (PrepareGame() != 0) return -1;
  EnterFirstScene();
  return 0;
}

bool RunFrame() {
  if (ProcessMessage() != 0) return false;
  if (CheckHitKey(KEY_INPUT_ESCAPE)) return false;
  ClearDrawScreen(nullptr);
  DispatchScene();
  ScreenFlip();
  return true;
}

int GameMain() {
  if (StartUp() != 0) return -1;
  while (RunFrame()) {
  }
  WaitKey();
  DxLib_End();
  return 0;
}
