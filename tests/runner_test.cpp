// The headless runner's command line and input script.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/kit.h"
#include "tests/kit_fixture.h"
#include "tools/headless/runner.h"
#include "tools/headless/state_dump.h"

namespace {

// Checks how the headless runner reads its arguments and input script, how it prints its state
// dump and how it reports outputs it cannot write. The parsing tests work in memory: text goes in,
// and either a filled result comes back or an empty one with an error naming the culprit. The
// output tests do whole runs in a temporary folder and look at the exit status, the error text and
// the files left behind. Arguments are split here on white space alone, without quoting, so no
// value in these tests may hold a space.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::stringstream stream(text);
  for (std::string word; stream >> word;)
    words.push_back(word);
  return words;
}

TEST(RunnerArguments, AllOptionsAreRead) {
  std::string error;
  // A value may itself begin with a dash: "-" for the trace and -500 for the clock must not be
  // taken for options. Options that may be repeated keep their order, so shots[1] is the second
  // --shot.
  auto options = ParseRunnerArguments(
      Words("--frames 120 --input in.txt --trace - --trace-frames 5:9 --state s.txt "
            "--state-at 30:m.txt --shot 3:a.png --shot 60:b.png --data d --workdir w "
            "--clock-start -500 --seed 42"),
      error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->frames, 120);
  EXPECT_EQ(options->inputFile, "in.txt");
  EXPECT_EQ(options->traceFile, "-");
  EXPECT_EQ(options->traceFirst, 5);
  EXPECT_EQ(options->traceLast, 9);
  EXPECT_EQ(options->stateFile, "s.txt");
  ASSERT_EQ(options->stateDumps.size(), 1u);
  EXPECT_EQ(options->stateDumps[0], (std::pair<int, std::string>{30, "m.txt"}));
  ASSERT_EQ(options->shots.size(), 2u);
  EXPECT_EQ(options->shots[1], (std::pair<int, std::string>{60, "b.png"}));
  EXPECT_EQ(options->dataDirectory, "d");
  EXPECT_EQ(options->workDirectory, "w");
  EXPECT_EQ(options->clockStart, -500);
  EXPECT_EQ(options->seed, 42);
}

TEST(RunnerArguments, MalformedArgumentsAreNamed) {
  // Frames count from 1, so 0 is refused, and a number must be the whole word, so 5x is too. A
  // range may not run backwards. A soak takes no --input of its own, and --soak-from needs both
  // --soak and a --frames count.
  const std::pair<const char*, const char*> cases[] = {
      {"--frames 0", "--frames"},
      {"--frames ten", "--frames"},
      {"--frames 5x", "--frames"},
      {"--trace-frames 9:5", "--trace-frames"},
      {"--trace-frames 5", "--trace-frames"},
      {"--shot 12", "--shot"},
      {"--state-at 0:m.txt", "--state-at"},
      {"--shot x:a.png", "--shot"},
      {"--seed", "--seed"},
      {"--colour red", "--colour"},
      {"--soak -1", "--soak"},
      {"--soak x", "--soak"},
      {"--soak 3 --input a.txt", "--soak"},
      {"--soak 3 --soak-from story.txt:nowhere", "nowhere"},
      {"--soak 3 --soak-from story.txt", "--soak-from"},
      {"--soak-from story.txt:ending", "--soak-from"},
      {"stray", "stray"},
  };
  for (auto [line, named] : cases) {
    std::string error;
    EXPECT_FALSE(ParseRunnerArguments(Words(line), error)) << line;
    // The message has to contain the culprit; its wording is otherwise free.
    EXPECT_NE(error.find(named), std::string::npos) << line << " gave: " << error;
  }
}

TEST(RunnerArguments, SoakPlaysAnHourUnlessToldHowLong) {
  struct Case {
    const char* line;
    int seed;
    int frames;
  };
  // An hour at 60 frames a second is 60 * 3600 = 216000 frames. A given --frames wins whether it
  // stands before or after --soak, and 0 is a valid seed, not a sign that no soak was asked for.
  const Case cases[] = {
      {"--soak 7", 7, 216000},
      {"--soak 7 --frames 500", 7, 500},
      {"--frames 500 --soak 0", 0, 500},
  };
  for (const Case& soak : cases) {
    std::string error;
    auto options = ParseRunnerArguments(Words(soak.line), error);
    ASSERT_TRUE(options) << soak.line << " gave: " << error;
    EXPECT_EQ(options->soakSeed, soak.seed) << soak.line;
    EXPECT_EQ(options->frames, soak.frames) << soak.line;
  }
}

// The script plays up to the point, named or a frame, and the soak's frames count from there.
TEST(RunnerArguments, SoakFromAPointOfAScript) {
  struct Case {
    const char* line;
    const char* script;
    const char* point;
  };
  // The split falls on the last colon, so the drive letter's colon stays in the path. The script
  // lands in inputFile, the same field that --input fills.
  const Case cases[] = {
      {"--soak 2 --soak-from story.txt:attack-3 --frames 900", "story.txt", "attack-3"},
      {"--soak 2 --soak-from C:/replays/story.txt:4000 --frames 900", "C:/replays/story.txt",
       "4000"},
  };
  for (const Case& soak : cases) {
    std::string error;
    auto options = ParseRunnerArguments(Words(soak.line), error);
    ASSERT_TRUE(options) << soak.line << " gave: " << error;
    EXPECT_EQ(options->inputFile, soak.script) << soak.line;
    EXPECT_EQ(options->soakFromPoint, soak.point) << soak.line;
    EXPECT_EQ(options->frames, 900) << soak.line;
  }
}

TEST(RunnerInputScript, ButtonsAndCommentsAreRead) {
  std::string error;
  auto script = ParseInputScript(
      "# hold Space on frames 2..3\n2 space\n4 -\n\n50 z+down  # and more\n60 esc+x\n", error);
  ASSERT_TRUE(script) << error;
  // The comment line and the blank line give no entries, while "4 -" gives one with no buttons,
  // which is what ends the hold begun on frame 2.
  ASSERT_EQ(script->size(), 4u);
  EXPECT_EQ((*script)[0].frame, 2);
  EXPECT_EQ((*script)[0].padBits, PAD_INPUT_10);
  EXPECT_EQ((*script)[1].padBits, 0);
  EXPECT_EQ((*script)[2].padBits, PAD_INPUT_1 | PAD_INPUT_DOWN);
  // Escape is kept apart from the pad bits, so esc+x sets the flag and leaves only x in padBits.
  EXPECT_TRUE((*script)[3].escape);
  EXPECT_EQ((*script)[3].padBits, PAD_INPUT_2);
}

TEST(RunnerInputScript, FormattedButtonsReadBackAsTheSameButtons) {
  for (int padBits : {0, PAD_INPUT_10, PAD_INPUT_DOWN | PAD_INPUT_1,
                      PAD_INPUT_UP | PAD_INPUT_2 | PAD_INPUT_3 | PAD_INPUT_8}) {
    std::string error;
    // No buttons at all must still format as a word, since a line holding just a frame number is
    // refused. The text itself is not compared, only what it reads back as.
    auto script = ParseInputScript("7 " + FormatButtons(padBits) + "\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ((*script)[0].padBits, padBits) << FormatButtons(padBits);
  }
}

TEST(RunnerInputScript, MalformedLinesAreNamedByNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 z\n2 jump\n", "line 2"},  {"0 z\n", "line 1"},    {"-3 z\n", "line 1"},
      {"x z\n", "line 1"},          {"5\n", "line 1"},      {"5 z+\n", "line 1"},
      {"1 -\n\n3 z x\n", "line 3"}, {"4 z++x\n", "line 1"},
  };
  for (auto [text, named] : cases) {
    std::string error;
    EXPECT_FALSE(ParseInputScript(text, error)) << text;
    EXPECT_NE(error.find(named), std::string::npos) << text << " gave: " << error;
  }
}

// A small record with fields of differing types, so that the dump has to reach each field through
// its member pointer and step over the whole record to the next element.
struct Shot {
  int32_t active;
  float speed;
  int32_t x;
};
int32_t dumpedLife = -3;
uint32_t dumpedScene = 8;
int32_t dumpedLatches[3] = {1, 0, 1};
Shot dumpedShots[2] = {{1, 2.5f, 120}, {0, -0.25f, -64}};
double dumpedAngle = 0.1;

TEST(RunnerStateDump, NamesValuesArraysRecordFieldsAndDecimals) {
  // The dump follows the order of this table. A record field prints for the whole array before the
  // next entry starts, so both .x values come ahead of both .speed values.
  const StateValue table[] = {
      Value("life", dumpedLife),
      Value("currentScene", dumpedScene),
      Values("latch", dumpedLatches),
      RecordField("shots", dumpedShots, &Shot::x, ".x"),
      RecordField("shots", dumpedShots, &Shot::speed, ".speed"),
      Value("angle", dumpedAngle),
  };
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  WriteStateTable(out, table);
  // The stream sets text and size when it is flushed or closed, so they may be read only after
  // this.
  fclose(out);
  EXPECT_EQ(std::string(text, size),
            "life -3\ncurrentScene 8\nlatch[0] 1\nlatch[1] 0\nlatch[2] 1\n"
            "shots[0].x 120\nshots[1].x -64\nshots[0].speed 2.500000\nshots[1].speed -0.250000\n"
            "angle 0.100000\n");
  // The buffer of a memory stream belongs to the caller and outlives the stream.
  free(text);
}

// A run whose output cannot land anywhere is refused before the game starts: status 2, one line
// naming the path, and nothing written, not even the trace it would have opened first.
TEST(RunnerOutputs, AnOutputThatCannotBeWrittenIsRefusedBeforeTheRun) {
  namespace fs = std::filesystem;
  TempFolder scratch;
  const std::string base = scratch.path().string();
  std::ofstream(scratch.path() / "plain.txt") << "a file, not a folder";
  fs::create_directory(scratch.path() / "folder");
  // The places fail in different ways: a missing folder, a plain file used as a folder, a folder
  // where a file is wanted, and a device given as a picture's path.
  const std::pair<const char*, std::string> cases[] = {
      {"--shot", "1:" + base + "/missing/a.png"},
      {"--shot", "1:" + base + "/plain.txt/a.png"},
      {"--shot", "1:" + base + "/folder"},
      {"--shot", "1:/dev/null"},
      {"--state-at", "1:" + base + "/missing/s.txt"},
      {"--state-at", "1:" + base + "/folder"},
      {"--trace", base + "/plain.txt/t.txt"},
      {"--workdir", base + "/missing"},
      {"--workdir", base + "/plain.txt"},
      {"--input", base + "/folder"},
  };
  const std::string trace = base + "/trace.txt";
  for (const auto& [flag, value] : cases) {
    SCOPED_TRACE(std::string(flag) + " " + value);
    // Each run also asks for a good trace file, so that its absence afterwards shows the refusal
    // came before any output was opened.
    RunnerRun run = RunRunner({"--frames", "2", "--trace", trace, flag, value});
    EXPECT_EQ(run.status, 2);
    // Drops the frame prefix: "1:/dev/null" becomes "/dev/null", the path the message must name.
    const std::string named = value.substr(value.find('/'));
    EXPECT_NE(run.errors.find(named), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_FALSE(fs::exists(trace));
    EXPECT_EQ(run.stateDump, "");
  }
  // The runner must not create a missing folder to make room for an output.
  EXPECT_FALSE(fs::exists(scratch.path() / "missing"));
}

// The full device stands for a disk that fills up during the run; a screenshot's draft is linked
// to it so that only that picture is lost.
TEST(RunnerOutputs, AnOutputLostDuringTheRunEndsItWithStatus2AndNoHalfPicture) {
  namespace fs = std::filesystem;
  TempFolder scratch;
  const fs::path older = scratch.path() / "older.png";
  std::ofstream(older) << "the picture of an earlier run";
  // A picture is first written to its own name plus .part. This link sends the draft of older.png
  // to the full device, while fresh.png has an ordinary draft.
  fs::create_symlink("/dev/full", scratch.path() / "older.png.part");
  const fs::path fresh = scratch.path() / "fresh.png";
  // The full device can be opened but every write to it fails for lack of space. The failing path
  // must come last in its row, because the check below takes the expected name from there.
  const std::vector<std::string> cases[] = {
      {"--trace", "/dev/full"},
      {"--state-at", "1:/dev/full"},
      {"--shot", "1:" + fresh.string(), "--shot", "2:" + older.string()},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments[0]);
    std::vector<std::string> all = {"--frames", "2"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    RunnerRun run = RunRunner(all);
    EXPECT_EQ(run.status, 2);
    const std::string named = arguments.back().substr(arguments.back().find('/'));
    EXPECT_NE(run.errors.find(named), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  }
  // The failed draft must not have replaced the picture that was already there.
  std::ifstream olderFile(older);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(olderFile), {}),
            "the picture of an earlier run");
  // The picture taken on frame 1 survives the loss of the one on frame 2. Its first four bytes are
  // those that open every PNG file.
  std::ifstream freshFile(fresh, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(freshFile), {}).substr(0, 4), "\x89PNG");
}

}  // namespace
