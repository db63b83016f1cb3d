// The kit: every platform operation and constant the game calls, and nothing else.
// Game code includes this header only; SDL, pixman and the decoders stay behind it.
#pragma once

#include <cstddef>

constexpr int TRUE = 1;
constexpr int FALSE = 0;

constexpr int DX_SCREEN_BACK = -2;

constexpr int DX_PLAYTYPE_BACK = 1;  // play once
constexpr int DX_PLAYTYPE_LOOP = 3;  // play until stopped

constexpr int DX_BLENDMODE_NOBLEND = 0;
constexpr int DX_BLENDMODE_ALPHA = 1;

constexpr int DX_INPUT_KEY_PAD1 = 0x1001;  // keyboard and first game pad together

constexpr int KEY_INPUT_ESCAPE = 0x01;

constexpr int PAD_INPUT_DOWN = 0x0001;
constexpr int PAD_INPUT_LEFT = 0x0002;
constexpr int PAD_INPUT_RIGHT = 0x0004;
constexpr int PAD_INPUT_UP = 0x0008;
constexpr int PAD_INPUT_1 = 0x0010;
constexpr int PAD_INPUT_2 = 0x0020;
constexpr int PAD_INPUT_3 = 0x0040;
constexpr int PAD_INPUT_4 = 0x0080;
constexpr int PAD_INPUT_5 = 0x0100;
constexpr int PAD_INPUT_6 = 0x0200;
constexpr int PAD_INPUT_7 = 0x0400;
constexpr int PAD_INPUT_8 = 0x0800;
constexpr int PAD_INPUT_9 = 0x1000;
constexpr int PAD_INPUT_10 = 0x2000;

// Start-up settings; each returns 0.
int SetOutApplicationLogValidFlag(int flag);
int SetMainWindowText(const char* text);
int ChangeWindowMode(int windowed);
int SetGraphMode(int width, int height, int colorBits, int refreshRate);
int SetDXArchiveExtension(const char* extension);
int SetDXArchiveKeyString(const char* key);

// 0 on success, -1 when the kit cannot start.
int DxLib_Init();
int DxLib_End();
int SetDrawScreen(int screen);

// The frame loop.
int ProcessMessage();  // non-zero once the window has been closed
int CheckHitKey(int key);
int ClearDrawScreen(const void* clipRect = nullptr);
int ScreenFlip();  // shows the frame and holds the loop to 60 frames per second
int WaitKey();

// Loading; -1 on failure. Frames of a sheet are numbered row by row.
int LoadDivGraph(const char* file, int frameCount, int columns, int rows, int frameWidth,
                 int frameHeight, int* handles);
int LoadSoundMem(const char* file, int bufferCount = 3, int unionHandle = -1);

// Drawing into the 640 x 480 back buffer. Handle 0 draws nothing.
int DrawGraph(int x, int y, int handle, int transparent);
int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int transparent);
int SetDrawBlendMode(int mode, int param);
int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fill);
unsigned int GetColor(int red, int green, int blue);

// Sound.
int PlaySoundMem(int handle, int playType, int topPositionFlag = TRUE);
int StopSoundMem(int handle);
int ChangeVolumeSoundMem(int volume, int handle);

// Input, random numbers and the clock.
int GetJoypadInputState(int inputType);
int GetRand(int max);  // 0..max inclusive
int SRand(int seed);
int GetNowCount();  // milliseconds

// One line, printf-style and without its line end, to the kit's log on the error output: for a
// fault the player should hear of, such as a save that could not be written. Returns 0.
int LogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the file at `path` with `size` bytes so that even a power cut leaves the old file whole
// or the new one: the bytes go to a draft beside the file and reach the disk before the draft is
// renamed over it. A symbolic link is written through to the file its chain of links ends at,
// which is created when missing; a folder is never replaced. Returns 0, or -1 with errno saying
// why, the old file untouched and no draft left; only when the folder alone could not be flushed
// is the new file in place, though it may not survive a power cut.
int ReplaceFileDurably(const char* path, const void* bytes, size_t size);
