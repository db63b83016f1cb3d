// The soak: the real game played for a long time with seeded random input, while the runner
// counts the scenes it passes through and watches the resident memory.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One hour at sixty frames a second.
constexpr int SOAK_DEFAULT_FRAMES = 216000;
// The resident memory is sampled once a minute of play.
constexpr int SOAK_SAMPLE_FRAMES = 3600;
// How far the last sample may lie above the first minute's before the memory counts as growing.
constexpr long SOAK_GROWTH_LIMIT_KB = 4096;

// A point along a replay where a soak may begin instead of the title: the first frame at whose
// end `Reached` holds. The battle's eight attacks and its finale, the talks before and after it,
// the ending, the bonus scene and the music box are where random play from the title never gets.
struct SoakPoint {
  const char* name;
  bool (*Reached)();
};
// The point of that name; nothing for an unknown name.
const SoakPoint* FindSoakPoint(const std::string& name);
// Every point's name, in the order the story reaches them, joined by ", ".
std::string SoakPointNames();

// Chooses the buttons held on each frame from its own seed, never the game's random numbers, so
// the same seed plays the same game. Escape is never pressed: the run must not end early.
class SoakPlayer {
 public:
  explicit SoakPlayer(uint32_t seed);
  // The buttons to hold on the next frame, given the scene the game is in after this one.
  int NextButtons(uint32_t scene);

 private:
  struct Step {
    int padBits;
    int frames;
  };
  uint32_t Below(uint32_t bound);
  int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }
  void Tap(int padBits);
  void PlanTitleChoice();
  void PlanWalk();
  void PlanMashing();
  void PlanReading();
  void PlanFighting();
  void PlanBrowsing();
  void PlanFor(uint32_t scene);

  uint64_t state_;
  std::deque<Step> steps_;
  std::optional<uint32_t> plannedScene_;
};

// What a soak saw: frames per scene, hand-overs between scenes and the memory samples.
struct SoakRecord {
  int frames = 0;
  std::map<uint32_t, int> sceneFrames;
  std::map<uint32_t, int> sceneEntries;
  std::map<std::pair<uint32_t, uint32_t>, int> handOvers;
  std::vector<std::pair<int, long>> residentSamplesKb;  // (frame, VmRSS)
  std::optional<long> lastFrameResidentKb;
  std::optional<uint32_t> lastScene;
};

// Counts one played frame that ended in `scene`, and samples the memory once a minute.
void RecordSoakFrame(SoakRecord& record, int frame, uint32_t scene);

// The growth of the last sample over the first minute's, or nothing while there are not two
// samples to compare.
std::optional<long> GrowthAfterFirstMinuteKb(const std::vector<std::pair<int, long>>& samples);

// A "VmRSS"-style line of /proc/self/status in kB, or nothing when it cannot be read.
std::optional<long> ReadOwnStatusKb(const std::string& field);

// The soak's report, one fact a line, each beginning "soak:".
std::string FormatSoakReport(const SoakRecord& record, uint32_t seed, double seconds);
