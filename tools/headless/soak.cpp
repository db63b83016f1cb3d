#include "tools/headless/soak.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "battle/stage_clock.h"
#include "field/field_map.h"
#include "platform/kit.h"
#include "state/battle_result.h"
#include "state/current_scene.h"

namespace {

constexpr int ARROWS[] = {PAD_INPUT_DOWN, PAD_INPUT_LEFT, PAD_INPUT_RIGHT, PAD_INPUT_UP};
// Every button a player has besides Escape.
constexpr int BUTTONS[] = {PAD_INPUT_DOWN, PAD_INPUT_LEFT, PAD_INPUT_RIGHT, PAD_INPUT_UP,
                           PAD_INPUT_1,    PAD_INPUT_2,    PAD_INPUT_10,    PAD_INPUT_3,
                           PAD_INPUT_4,    PAD_INPUT_5,    PAD_INPUT_6,     PAD_INPUT_7,
                           PAD_INPUT_8};
// The buttons that matter less on the field: only now and then added to a walk.
constexpr int FIELD_EXTRAS[] = {PAD_INPUT_10, PAD_INPUT_3, PAD_INPUT_4, PAD_INPUT_5,
                                PAD_INPUT_6,  PAD_INPUT_7, PAD_INPUT_8};
// Buttons that neither move the music box's cursor nor leave it.
constexpr int BROWSING_EXTRAS[] = {PAD_INPUT_LEFT, PAD_INPUT_RIGHT, PAD_INPUT_1, PAD_INPUT_2,
                                   PAD_INPUT_3,    PAD_INPUT_4,     PAD_INPUT_5, PAD_INPUT_6,
                                   PAD_INPUT_7,    PAD_INPUT_8};
// The title's four items at most; the cursor wraps, so any number of downs picks some item.
constexpr int TITLE_MOST_ITEMS = 4;

// Attack k of the battle runs in phase 5k; the finale in phase 50.
template <int PHASE>
bool InBattlePhase() {
  return currentScene == SCENE_SECOND_STAGE && stagePhase == PHASE;
}

bool InScene(uint32_t scene) { return currentScene == scene; }

// In the order the story reaches them. The hall is where the field's last enemies and its way to
// Crleo are; a soak from there may still walk back into the office.
constexpr SoakPoint SOAK_POINTS[] = {
    {"hall", [] { return currentScene == SCENE_FIELD && inHall == 1; }},
    {"talk", [] { return InScene(SCENE_CONVERSATION) && stageFrame == 0; }},
    {"attack-1", InBattlePhase<5>},
    {"attack-2", InBattlePhase<10>},
    {"attack-3", InBattlePhase<15>},
    {"attack-4", InBattlePhase<20>},
    {"attack-5", InBattlePhase<25>},
    {"attack-6", InBattlePhase<30>},
    {"attack-7", InBattlePhase<35>},
    {"attack-8", InBattlePhase<40>},
    {"finale", InBattlePhase<50>},
    {"talk-after", [] { return InScene(SCENE_CONVERSATION) && stageFrame > 0 && crleoLife <= 0; }},
    {"ending", [] { return InScene(SCENE_ENDING); }},
    {"bonus", [] { return InScene(SCENE_BONUS); }},
    {"music-box", [] { return InScene(SCENE_MUSIC_BOX); }},
};

const char* SceneName(uint32_t scene) {
  static const char* const names[] = {"title",     "prologue", "field",     "second stage", "talk",
                                      "game over", "ending",   "music box", "bonus"};
  return scene < std::size(names) ? names[scene] : "unknown";
}

}  // namespace

const SoakPoint* FindSoakPoint(const std::string& name) {
  for (const SoakPoint& point : SOAK_POINTS) {
    if (name == point.name) return &point;
  }
  return nullptr;
}

std::string SoakPointNames() {
  std::string names;
  for (const SoakPoint& point : SOAK_POINTS)
    names += (names.empty() ? "" : ", ") + std::string(point.name);
  return names;
}

SoakPlayer::SoakPlayer(uint32_t seed) : state_(seed) {}

// splitmix64: small, fast and the same on every machine.
uint32_t SoakPlayer::Below(uint32_t bound) {
  state_ += 0x9e3779b97f4a7c15ull;
  uint64_t mixed = state_;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
  mixed ^= mixed >> 31;
  return static_cast<uint32_t>(mixed % bound);
}

// Pressed for two frames and let go for two, so the game sees a fresh press.
void SoakPlayer::Tap(int padBits) {
  steps_.push_back({padBits, 2});
  steps_.push_back({0, 2});
}

// A while of looking (sometimes pressing at random, sometimes the outfit combination), then the
// cursor moved a random number of times and the choice confirmed.
void SoakPlayer::PlanTitleChoice() {
  steps_.push_back({0, Between(1, 90)});
  if (Below(4) == 0) PlanMashing();
  if (Below(8) == 0) steps_.push_back({PAD_INPUT_3 | PAD_INPUT_4 | PAD_INPUT_5, Between(2, 30)});
  // A new game brings the long prologue, so the first item is chosen less often than the rest.
  int downs = Below(6) == 0 ? 0 : Between(1, TITLE_MOST_ITEMS - 1);
  for (; downs > 0; --downs)
    Tap(PAD_INPUT_DOWN);
  Tap(PAD_INPUT_10);
}

// One or two arrows held a good while, often with an attack or a skip, and a short let-go so
// the next press of Z or X is a fresh one.
void SoakPlayer::PlanWalk() {
  int padBits = ARROWS[Below(4)];
  if (Below(4) == 0) padBits |= ARROWS[Below(4)];
  if (Below(3) == 0) padBits |= PAD_INPUT_1;
  if (Below(4) == 0) padBits |= PAD_INPUT_2;
  if (Below(10) == 0) padBits |= FIELD_EXTRAS[Below(std::size(FIELD_EXTRAS))];
  steps_.push_back({padBits, Between(5, 150)});
  steps_.push_back({0, Between(1, 8)});
}

// Any buttons at all, each pressed one time in four, held briefly, then let go.
void SoakPlayer::PlanMashing() {
  int padBits = 0;
  for (int button : BUTTONS) {
    if (Below(4) == 0) padBits |= button;
  }
  steps_.push_back({padBits, Between(1, 45)});
  steps_.push_back({0, Between(1, 20)});
}

// Lines wait for a fresh Z once they have been on screen a while; mashing alone would sit
// through a whole scene of them for minutes.
void SoakPlayer::PlanReading() {
  steps_.push_back({0, Between(20, 120)});
  Tap(PAD_INPUT_1);
  if (Below(4) == 0) PlanMashing();
}

// Moving about, with the two moves of her own (Z and X) pressed, held or let go at any moment:
// whether a gauge is full or empty, a move already running, or a phase about to change. The
// third move starts by itself once its gauge is full.
void SoakPlayer::PlanFighting() {
  int padBits = Below(5) == 0 ? 0 : ARROWS[Below(4)];
  if (Below(3) == 0) padBits |= ARROWS[Below(4)];
  switch (Below(6)) {
    case 0:
    case 1:
      padBits |= PAD_INPUT_1;
      break;
    case 2:
      padBits |= PAD_INPUT_2;
      break;
    case 3:
      padBits |= PAD_INPUT_1 | PAD_INPUT_2;
      break;
    default:
      break;
  }
  if (Below(10) == 0) padBits |= FIELD_EXTRAS[Below(std::size(FIELD_EXTRAS))];
  // Mostly short, so presses come quickly one after the other; now and then held through much of
  // an attack.
  steps_.push_back({padBits, Below(25) == 0 ? Between(120, 900) : Between(1, 30)});
  steps_.push_back({0, Between(1, 6)});
}

// The music box's tracks walked up and down, with other buttons between; the bonus scene watched.
// Confirm leaves either for the title, so it comes only now and then.
void SoakPlayer::PlanBrowsing() {
  steps_.push_back({0, Between(10, 240)});
  const int moves = Between(1, 6);
  for (int move = 0; move < moves; ++move) {
    if (Below(4) == 0)
      Tap(BROWSING_EXTRAS[Below(std::size(BROWSING_EXTRAS))]);
    else
      Tap(Below(2) == 0 ? PAD_INPUT_DOWN : PAD_INPUT_UP);
  }
  if (Below(10) == 0) Tap(PAD_INPUT_10);
}

void SoakPlayer::PlanFor(uint32_t scene) {
  if (scene == SCENE_TITLE) {
    PlanTitleChoice();
  } else if (scene == SCENE_PROLOGUE || scene == SCENE_CONVERSATION) {
    PlanReading();
  } else if (scene == SCENE_FIELD && Below(6) != 0) {
    PlanWalk();
  } else if (scene == SCENE_SECOND_STAGE) {
    PlanFighting();
  } else if (scene == SCENE_MUSIC_BOX || scene == SCENE_BONUS) {
    PlanBrowsing();
  } else {
    PlanMashing();
  }
}

int SoakPlayer::NextButtons(uint32_t scene) {
  // A plan made for one scene means nothing in the next.
  if (plannedScene_ != scene) steps_.clear();
  plannedScene_ = scene;
  if (steps_.empty()) PlanFor(scene);
  Step& step = steps_.front();
  int padBits = step.padBits;
  if (--step.frames <= 0) steps_.pop_front();
  return padBits;
}

void RecordSoakFrame(SoakRecord& record, int frame, uint32_t scene) {
  record.frames = frame;
  record.sceneFrames[scene] += 1;
  if (record.lastScene != scene) {
    record.sceneEntries[scene] += 1;
    if (record.lastScene) record.handOvers[{*record.lastScene, scene}] += 1;
    record.lastScene = scene;
  }
  if (frame % SOAK_SAMPLE_FRAMES != 0) return;
  if (auto resident = ReadOwnStatusKb("VmRSS"))
    record.residentSamplesKb.push_back({frame, *resident});
}

std::optional<long> GrowthAfterFirstMinuteKb(const std::vector<std::pair<int, long>>& samples) {
  if (samples.size() < 2) return std::nullopt;
  return samples.back().second - samples.front().second;
}

std::optional<long> ReadOwnStatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) != 0) continue;
    std::istringstream value(line.substr(field.size() + 1));
    long kb = 0;
    if (value >> kb) return kb;
  }
  return std::nullopt;
}

std::string FormatSoakReport(const SoakRecord& record, uint32_t seed, double seconds) {
  std::ostringstream report;
  report << "soak: seed " << seed << ", " << record.frames << " frames in " << std::lround(seconds)
         << " s\n";
  for (const auto& [scene, frames] : record.sceneFrames) {
    report << "soak: scene " << SceneName(scene) << ": " << frames << " frames, "
           << record.sceneEntries.at(scene) << " visits\n";
  }
  for (const auto& [scenes, count] : record.handOvers) {
    report << "soak: hand-over " << SceneName(scenes.first) << " -> " << SceneName(scenes.second)
           << ": " << count << "\n";
  }
  report << "soak: resident kB every " << SOAK_SAMPLE_FRAMES << " frames:";
  for (const auto& [frame, kb] : record.residentSamplesKb)
    report << " " << kb;
  report << "\nsoak: resident kB peak " << ReadOwnStatusKb("VmHWM").value_or(-1)
         << ", at the last frame " << record.lastFrameResidentKb.value_or(-1) << ", after shutdown "
         << ReadOwnStatusKb("VmRSS").value_or(-1) << "\n";
  auto growth = GrowthAfterFirstMinuteKb(record.residentSamplesKb);
  if (!growth) {
    report << "soak: too short to judge the memory\n";
  } else {
    report << "soak: memory " << (*growth <= SOAK_GROWTH_LIMIT_KB ? "flat" : "GROWING")
           << " after the first minute: " << *growth << " kB (limit " << SOAK_GROWTH_LIMIT_KB
           << " kB)\n";
  }
  return report.str();
}
