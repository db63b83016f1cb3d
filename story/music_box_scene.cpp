#include "story/music_box_scene.h"

#include "common/draw_helpers.h"
#include "common/handovers.h"
#include "common/input_latches.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "state/progress.h"

int32_t musicBoxFrame;
int32_t trackFrame;
int32_t playingTrack;
int32_t musicBoxCursor;

namespace {

// Sound; turned up to 255 when started; its heart's row, direction and frames per picture; the
// period of its shooting stars.
// clang-format off
const MusicTrack tracks[TRACK_COUNT] = {
    {&vmTitleBgmSound,    false, {1, BACKWARDS, 7},  NO_STARS},
    {&vmFieldBgmSound,    true,  {5, BACKWARDS, 4},  NO_STARS},
    {&vmOmakeBgmSound,    true,  {7, BACKWARDS, 11}, NO_STARS},
    {&vmProroBgmSound,    false, {6, BACKWARDS, 4},  NO_STARS},
    {&vmCompanyBgmSound,  true,  {2, FORWARDS, 4},   3600},
    {&vmBossBgmSound,     true,  {4, FORWARDS, 3},   3600},
    {&vmGameoverBgmSound, false, {3, FORWARDS, 11},  3360},
    {&vmEndingBgmSound,   false, {0, BACKWARDS, 11}, NO_STARS},
};
// clang-format on

// The unlock flags office, battle, ending and bonus; the number of entries; each entry's track
// and list picture.
// clang-format off
const TrackList lists[] = {
    {0, 0, 0, 0, 4, {{TITLE_TRACK, 0},  {FIELD_TRACK, 1},  {PROLOGUE_TRACK, 2},  {GAME_OVER_TRACK, 3}}},
    {1, 0, 0, 0, 5, {{TITLE_TRACK, 4},  {FIELD_TRACK, 5},  {PROLOGUE_TRACK, 6},  {OFFICE_TRACK, 7},
                     {GAME_OVER_TRACK, 8}}},
    {1, 1, 0, 0, 6, {{TITLE_TRACK, 9},  {FIELD_TRACK, 10}, {PROLOGUE_TRACK, 11}, {OFFICE_TRACK, 12},
                     {BOSS_TRACK, 13},  {GAME_OVER_TRACK, 14}}},
    {1, 1, 1, 0, 7, {{TITLE_TRACK, 15}, {FIELD_TRACK, 16}, {PROLOGUE_TRACK, 17}, {OFFICE_TRACK, 18},
                     {BOSS_TRACK, 19},  {GAME_OVER_TRACK, 20}, {ENDING_TRACK, 21}}},
    {1, 1, 1, 1, 8, {{TITLE_TRACK, 22}, {FIELD_TRACK, 23}, {BONUS_TRACK, 24},    {PROLOGUE_TRACK, 25},
                     {OFFICE_TRACK, 26}, {BOSS_TRACK, 27}, {GAME_OVER_TRACK, 28}, {ENDING_TRACK, 29}}},
};
// clang-format on

constexpr int32_t PICTURES_PER_HEART_ROW = 7;
constexpr int32_t HEART_X = 121;
constexpr int32_t HEART_Y = 251;
constexpr int32_t LIST_X = 300;
constexpr int32_t LIST_Y = -10;

// A star crossing the screen in a straight line while t runs first..last:
// (xPerT * t + xAt0, yPerT * t + yAt0).
struct ShootingStar {
  int32_t track;
  int32_t first;
  int32_t last;
  int32_t picture;
  int32_t xPerT;
  int32_t xAt0;
  int32_t yPerT;
  int32_t yAt0;
};

// The office's two cross the top right downwards to the right, the boss's the top left downwards
// to the left.
const ShootingStar shootingStars[] = {
    {OFFICE_TRACK, 2600, 2632, 30, 7, -17740, 4, -10430},
    {OFFICE_TRACK, 2620, 2652, 40, 8, -20550, 3, -7890},
    {BOSS_TRACK, 2000, 2032, 10, -7, 14180, 4, -8030},
    {BOSS_TRACK, 2020, 2052, 40, -8, 16390, 3, -6090},
};

constexpr int32_t SINKING_FIRST = 1800;
constexpr int32_t SINKING_LAST = 2500;

const MusicTrack& Track(int32_t number) { return tracks[number - 1]; }

// Flags no list has (only an edited or damaged save gives them) list nothing.
const TrackList* UnlockedList() {
  for (const TrackList& list : lists) {
    if (list.office == officeMusicUnlocked && list.battle == battleMusicUnlocked &&
        list.ending == endingMusicUnlocked && list.bonus == bonusMusicUnlocked) {
      return &list;
    }
  }
  return nullptr;
}

void StopAllTracks() {
  for (const MusicTrack& track : tracks)
    StopSoundMem(*track.sound);
}

// From the top, looping, with its heart and stars from their start.
void StartTrack(int32_t number) {
  StopAllTracks();
  const MusicTrack& track = Track(number);
  PlaySoundMem(*track.sound, DX_PLAYTYPE_LOOP, TRUE);
  if (track.playsAtFullVolume) ChangeVolumeSoundMem(255, *track.sound);
  playingTrack = number;
  trackFrame = 0;
}

// The buttons are read even when nothing is listed, so that their latches follow them; only the
// moves and the start need a list.
void RunTrackList(int input) {
  int down = RisingEdge(input, PAD_INPUT_DOWN, downLatch);
  int up = RisingEdge(input, PAD_INPUT_UP, upLatch);
  const TrackList* list = UnlockedList();
  if (list == nullptr) {
    PressedPad1(input);
    return;
  }
  int32_t entries = list->entries;
  if (down) musicBoxCursor = (musicBoxCursor + 1) % entries;
  if (up) musicBoxCursor = (musicBoxCursor + entries - 1) % entries;
  const ListEntry& entry = list->entry[musicBoxCursor];
  DrawGraph(LIST_X, LIST_Y, musicboxkyokusentakuPic[entry.picture], TRUE);
  // A confirm press on this frame has stopped every track for the title already: a track started
  // now would play on into the title and the game.
  if (PressedPad1(input) && currentScene == SCENE_MUSIC_BOX) StartTrack(entry.track);
}

void DrawHeart() {
  if (playingTrack == NO_TRACK) return;
  const HeartSpin& spin = Track(playingTrack).heart;
  int32_t first = PICTURES_PER_HEART_ROW * spin.row;
  if (spin.direction == BACKWARDS) first += PICTURES_PER_HEART_ROW - 1;
  int32_t step =
      musicBoxFrame % (PICTURES_PER_HEART_ROW * spin.framesPerPicture) / spin.framesPerPicture;
  DrawGraph(HEART_X, HEART_Y, mawasuhartPic[first + spin.direction * step], TRUE);
}

// The game-over track's two stars sink slowly and fade out.
void DrawSinkingStars(int32_t t) {
  if (t < SINKING_FIRST || t > SINKING_LAST) return;
  DrawGraphFaded(70, (t - SINKING_FIRST) / 4 - 30, hosizoraPic[40], 4455 - 2 * t);
  DrawGraphFaded(40, (t - SINKING_FIRST) / 6 - 30, hosizoraPic[30], 4555 - 2 * t);
}

void DrawStars() {
  if (playingTrack == NO_TRACK || Track(playingTrack).starPeriod == NO_STARS) return;
  trackFrame += 1;
  int32_t t = trackFrame % Track(playingTrack).starPeriod;
  for (const ShootingStar& star : shootingStars) {
    if (star.track != playingTrack || t < star.first || t > star.last) continue;
    DrawGraph(star.xPerT * t + star.xAt0, star.yPerT * t + star.yAt0, hosizoraPic[star.picture],
              TRUE);
  }
  if (playingTrack == GAME_OVER_TRACK) DrawSinkingStars(t);
}

}  // namespace

const std::span<const MusicTrack> musicBoxTracks = tracks;
const std::span<const TrackList> trackLists = lists;

void UpdateMusicBoxScene() {
  musicBoxFrame += 1;
  DrawGraph(0, 0, musicshirucoPic[0], TRUE);
  DrawGraph(0, 0, musicshirucoPic[1], TRUE);
  int input = GetJoypadInputState(DX_INPUT_KEY_PAD1);
  if (ConfirmPressed(input)) HandOverMusicBoxToTitle();
  RunTrackList(input);
  DrawHeart();
  DrawStars();
}

void ResetMusicBox() {
  musicBoxFrame = 0;
  trackFrame = 0;
  playingTrack = NO_TRACK;
  musicBoxCursor = 0;
}

namespace {

const StateValue musicBoxValues[] = {
    Value("musicBoxFrame", musicBoxFrame),
    Value("musicBoxCursor", musicBoxCursor),
    Value("playingTrack", playingTrack),
    Value("trackFrame", trackFrame),
};

}  // namespace

const StateTable musicBoxStateValues = musicBoxValues;
