// The music box: the tracks unlocked so far, played on request, with a turning heart for the
// track that plays and shooting stars for three of them.
#pragma once

#include <cstdint>
#include <span>

#include "state/state_values.h"

extern int32_t musicBoxFrame;
extern int32_t trackFrame;  // frames a track with shooting stars has played
extern int32_t playingTrack;
extern int32_t musicBoxCursor;

// The tracks by number, in the order a new choice stops them all.
constexpr int32_t NO_TRACK = 0;
constexpr int32_t TITLE_TRACK = 1;
constexpr int32_t FIELD_TRACK = 2;
constexpr int32_t BONUS_TRACK = 3;
constexpr int32_t PROLOGUE_TRACK = 4;
constexpr int32_t OFFICE_TRACK = 5;
constexpr int32_t BOSS_TRACK = 6;
constexpr int32_t GAME_OVER_TRACK = 7;
constexpr int32_t ENDING_TRACK = 8;
constexpr int32_t TRACK_COUNT = 8;

constexpr int32_t FORWARDS = 1;
constexpr int32_t BACKWARDS = -1;
constexpr int32_t NO_STARS = 0;

// A turning heart: one row of seven pictures of the heart sheet, run one way, each picture held
// for the same number of frames.
struct HeartSpin {
  int32_t row;
  int32_t direction;
  int32_t framesPerPicture;
};

struct MusicTrack {
  const int* sound;
  bool playsAtFullVolume;  // turned up to 255 when started; the others keep the volume they have
  HeartSpin heart;
  int32_t starPeriod;  // trackFrame's cycle of shooting stars, or NO_STARS
};

// By track number, from TITLE_TRACK.
extern const std::span<const MusicTrack> musicBoxTracks;

constexpr int32_t MOST_ENTRIES = 8;

struct ListEntry {
  int32_t track;
  int32_t picture;  // its frame of the list sheet
};

// The list the four music unlocks give, as they stand.
struct TrackList {
  int32_t office;
  int32_t battle;
  int32_t ending;
  int32_t bonus;
  int32_t entries;
  ListEntry entry[MOST_ENTRIES];
};

extern const std::span<const TrackList> trackLists;

void UpdateMusicBoxScene();
// Opens the music box with the cursor on the first track and nothing playing.
void ResetMusicBox();

extern const StateTable musicBoxStateValues;
