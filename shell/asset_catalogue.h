// Every file the game loads, in load order: the sounds first, then the picture sheets.
#pragma once

struct SoundFile {
  const char* file;
  int* handle;
};

struct PictureSheet {
  const char* file;
  int frames;
  int columns;
  int rows;
  int frameWidth;
  int frameHeight;
  int* handles;
};

constexpr int SOUND_FILE_COUNT = 21;
constexpr int PICTURE_SHEET_COUNT = 123;

extern const SoundFile soundFiles[SOUND_FILE_COUNT];
extern const PictureSheet pictureSheets[PICTURE_SHEET_COUNT];
