// Golden files: a scripted run of the headless runner pinned by a digest of its trace for every
// 60 frames and by its final state dump, so that every step of reshaping the code can show it
// changed nothing a player could see. A golden file is plain text, and any build's runner can be
// held against it:
//
//   frames N / seed 0 / clock-start 0 / save FIXTURE|none    one per line: how it was run
//   trace A..B 0x0123456789abcdef    per block of 60 frames from frame 1: FNV-1a 64 (digest.h)
//                                    of the runner's --trace output from its "frame A" line up
//                                    to its "frame B+1" line, byte for byte
//   state                            then the runner's --state dump, byte for byte
//
// Golden files are written only by scripts/regenerate-golden.sh, which sets
// VELMORA_REGENERATE_GOLDEN=1.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/kit_fixture.h"

// What a golden file holds: the run's parameters, one trace digest per block of 60 frames from
// frame 1, and the state dump as the runner wrote it.
struct ReplayRecord {
  std::vector<std::string> parameters;
  std::vector<uint64_t> blockDigests;
  std::string stateDump;
};

// A run of the runner for a golden file and what it left.
struct PinnedRun {
  RunnerRun run;
  ReplayRecord record;
};

// Runs velmora-headless for `frames` frames with these arguments, the seed and clock start given
// rather than left to its defaults (so that a golden file names all it was recorded with), and
// its trace digested while it is written: a long replay's trace runs to more than a gigabyte.
// `save` names the save file the work folder started with, or is "none".
PinnedRun RunPinned(int frames, const std::string& save, std::vector<std::string> arguments);

// Holds `now` against `goldenFile`, or writes it there when regenerating.
void ExpectMatchesGolden(const std::filesystem::path& goldenFile, const ReplayRecord& now,
                         int frames);
