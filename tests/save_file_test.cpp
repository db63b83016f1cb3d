// The save file: what a save gives back, and what a damaged or missing file leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "field/field_reset.h"
#include "platform/files.h"
#include "state/progress.h"
#include "state/save_file.h"
#include "tests/kit_fixture.h"
#include "tests/scene_fixture.h"

namespace {

using SaveFileTest = SceneTest;

// The forty progress values in save-slot order.
std::vector<int32_t*> ProgressValues() {
  // The order here is the tests' own copy of the slot order: 24 field items fill slots 0 to 23,
  // five hearts take two slots each from 24 to 33, and the six flags below end at 39. The pointers
  // lead to the live globals, so writing through them changes the game's state. A value added in
  // the middle would shift every slot number used in the tests.
  std::vector<int32_t*> values;
  for (int32_t& item : fieldItemTaken)
    values.push_back(&item);
  // Each heart's two flags sit side by side, so heart 2 has slot 28 for taken and slot 29 for its
  // icon.
  for (int heart = 0; heart < HEART_CONTAINER_COUNT; ++heart) {
    values.push_back(&heartTaken[heart]);
    values.push_back(&heartIconShown[heart]);
  }
  for (int32_t* unlock : {&gameStarted, &bonusUnlocked, &bonusMusicUnlocked, &endingMusicUnlocked,
                          &battleMusicUnlocked, &officeMusicUnlocked}) {
    values.push_back(unlock);
  }
  return values;
}

// Copies the values out, so a snapshot can still be compared after a later load has changed the
// globals.
std::vector<int32_t> CurrentValues() {
  std::vector<int32_t> current;
  for (int32_t* value : ProgressValues())
    current.push_back(*value);
  return current;
}

// The vector needs an entry for every slot, since the loop runs over the targets and indexes
// without a check. Callers pass 40.
void SetValues(const std::vector<int32_t>& values) {
  auto targets = ProgressValues();
  for (size_t i = 0; i < targets.size(); ++i)
    *targets[i] = values[i];
}

// A missing file reads as an empty string, so a comparison with a real save fails instead of
// throwing. Binary mode keeps the bytes as they are on disk.
std::string FileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteFileBytes(const char* path, const std::string& bytes) {
  // The temporary stream is destroyed at the end of this statement, so the bytes are flushed and
  // the file closed before a caller loads it. Opening it also empties any earlier contents.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(SaveFileTest, EveryValueComesBackFromItsOwnSlot) {
  // A single 1 among zeros shows a swapped slot at once. The picks cover both ends of the items,
  // the first and last heart with both flags, and all six flags from 34 up.
  for (int slot : {0, 9, 19, 21, 23, 24, 25, 32, 33, 34, 35, 36, 37, 38, 39}) {
    std::vector<int32_t> saved(40, 0);
    saved[slot] = 1;
    SetValues(saved);
    SaveGame();
    // Cleared between saving and loading, so the 1 can only come back from the file.
    SetValues(std::vector<int32_t>(40, 0));
    LoadGame();
    EXPECT_EQ(CurrentValues(), saved) << "slot " << slot;
  }
  // A pattern with many ones set together, in slots 0, 3, 6 and so on up to 39, catches slots that
  // disturb each other, which the single-1 rounds cannot show.
  std::vector<int32_t> mixed;
  mixed.reserve(40);
  for (int slot = 0; slot < 40; ++slot)
    mixed.push_back(slot % 3 == 0 ? 1 : 0);
  SetValues(mixed);
  SaveGame();
  // Forty values of four bytes make 160; the other 40 bytes are the tail tested further down.
  EXPECT_EQ(FileBytes("eeefff.vm").size(), 200u);
  // All ones this time, so the zeros of the pattern must be loaded too.
  SetValues(std::vector<int32_t>(40, 1));
  LoadGame();
  EXPECT_EQ(CurrentValues(), mixed);
}

// What tests/fixtures/eeefff.vm holds, in save-slot order. The file was written once by SaveGame
// and is never regenerated: it pins the multipliers, offsets, slot order and byte order.
const int32_t FIXTURE_PROGRESS[40] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0,  // field items
    0, 0, 1, 1, 0, 0, 1, 0, 0, 0,  // hearts 0 to 4: taken, icon shown
    1, 0, 1, 0, 1, 0,              // started, bonus, bonus/ending/battle/office music
};

TEST_F(SaveFileTest, TheCommittedSaveLoadsAndIsWrittenBackByteForByte) {
  // SetUp has already moved to a temporary folder, so the fixture has to be reached from the
  // source directory and not by a relative path.
  const std::string fixture = VELMORA_SOURCE_DIR "/tests/fixtures/eeefff.vm";
  std::filesystem::copy_file(fixture, "eeefff.vm");
  // Every value starts opposite to the file's, so none can pass without being loaded.
  std::vector<int32_t> expected(std::begin(FIXTURE_PROGRESS), std::end(FIXTURE_PROGRESS));
  std::vector<int32_t> opposite;
  opposite.reserve(expected.size());
  for (int32_t value : expected)
    opposite.push_back(1 - value);
  SetValues(opposite);
  LoadGame();
  std::vector<int32_t> loaded = CurrentValues();
  for (size_t slot = 0; slot < expected.size(); ++slot)
    EXPECT_EQ(loaded[slot], expected[slot]) << "slot " << slot;

  // Saving what was just loaded must repeat the fixture exactly. A change made alike to the reader
  // and the writer would pass a round trip but fail here or in the load above.
  SaveGame();
  EXPECT_EQ(FileBytes("eeefff.vm"), FileBytes(fixture.c_str()));
}

TEST_F(SaveFileTest, TheUnusedTailIsWrittenAsZeroAndIgnoredOnReading) {
  gameStarted = 1;
  SaveGame();
  std::string bytes = FileBytes("eeefff.vm");
  EXPECT_EQ(bytes.substr(160), std::string(40, '\0'));
  // The filler differs from byte to byte: 0x5a + 160 is 250, and the sum wraps to 0 at byte 166
  // and ends on 33 at byte 199.
  for (size_t i = 160; i < 200; ++i)
    bytes[i] = char(0x5a + i);
  WriteFileBytes("eeefff.vm", bytes);
  gameStarted = 0;
  LoadGame();
  EXPECT_EQ(gameStarted, 1);
}

TEST_F(SaveFileTest, AShortOrDamagedFileChangesNothing) {
  // Slot 36 is set as well as slot 34, so a reader that skipped only the bad slot in outOfRange
  // would still bring in a 1 and be caught.
  bonusMusicUnlocked = 1;
  gameStarted = 1;
  SaveGame();
  std::string good = FileBytes("eeefff.vm");
  std::string outOfRange = good;
  // Slot 34 takes bytes 136 to 139, and this flips a bit in the last of them.
  outOfRange[34 * 4 + 3] ^= 0x40;  // gameStarted decodes far from 0 and 1
  std::string zeros(200, '\0');    // every slot decodes below 0
  // The first two are rejected for their length, one being a single byte short. The other two have
  // the full 200 bytes and can only be rejected by what their slots decode to.
  for (const std::string& bad : {good.substr(0, 199), std::string(), outOfRange, zeros}) {
    WriteFileBytes("eeefff.vm", bad);
    SetValues(std::vector<int32_t>(40, 0));
    // Slot 39 is 0 in the good save and 1 here, so a load that applied even part of the file up to
    // its end would clear it.
    officeMusicUnlocked = 1;
    LoadGame();
    std::vector<int32_t> expected(40, 0);
    expected[39] = 1;
    EXPECT_EQ(CurrentValues(), expected) << "file of " << bad.size() << " bytes";
  }
}

TEST_F(SaveFileTest, ANewGameClearsPickupsAndHeartsButKeepsTheUnlocks) {
  SetValues(std::vector<int32_t>(40, 1));
  ResetFieldForNewGame();
  std::vector<int32_t> expected(40, 0);
  // Slots 34 to 39 are the six flags at the end of ProgressValues; the 34 slots before them must
  // be cleared.
  for (int slot = 34; slot < 40; ++slot)
    expected[slot] = 1;
  EXPECT_EQ(CurrentValues(), expected);
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenLeavesThePreviousFileWhole) {
  gameStarted = 1;
  SaveGame();
  std::string previous = FileBytes("eeefff.vm");
  // Where the new record would be written first there is a folder: the write fails.
  std::filesystem::create_directory("eeefff.vm.part");
  // Changes what a save would write, so equal bytes afterwards prove that the file was not
  // replaced.
  bonusUnlocked = 1;
  SaveGame();
  EXPECT_EQ(FileBytes("eeefff.vm"), previous);
  // With the folder gone the same call must succeed, which shows that a failed save leaves nothing
  // behind that blocks the next one.
  std::filesystem::remove("eeefff.vm.part");
  SaveGame();
  EXPECT_NE(FileBytes("eeefff.vm"), previous);
  EXPECT_FALSE(std::filesystem::exists("eeefff.vm.part"));
}

// Each fault is set up after a good save in a folder of its own; play must go on with a line in
// the log, and the good save must survive wherever the fault left it in place.
TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
  namespace fs = std::filesystem;
  struct Fault {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture anything and get the folder as
    // an argument.
    void (*setUp)(const fs::path& folder);
    // False where setUp itself takes the good save away, leaving nothing to compare.
    bool previousSaveStays;
  };
  // On Linux /dev/full can be opened but every write to it fails for lack of space, so that case
  // fails later than the first, where the draft cannot even be created.
  const Fault faults[] = {
      {"the draft's name taken by a folder",
       [](const fs::path&) { fs::create_directory("eeefff.vm.part"); }, true},
      {"a full device", [](const fs::path&) { fs::create_symlink("/dev/full", "eeefff.vm.part"); },
       true},
      {"the save replaced by a folder",
       [](const fs::path&) {
         // A file cannot be renamed over a folder, so here the draft can be written but not put in
         // place.
         fs::remove("eeefff.vm");
         fs::create_directories("eeefff.vm/inside");
       },
       false},
      {"the save folder removed", [](const fs::path& folder) { fs::remove_all(folder); }, false},
  };
  int number = 0;
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    // A numbered folder for each fault keeps a leftover draft or folder from spoiling the next
    // round.
    const fs::path folder = work_.path() / std::to_string(++number);
    fs::create_directory(folder);
    fs::current_path(folder);
    SetValues(std::vector<int32_t>(40, 0));
    gameStarted = 1;
    SaveGame();
    const std::string previous = FileBytes("eeefff.vm");
    fault.setUp(folder);
    bonusUnlocked = 1;
    // Started after the good save and the fault, so the single line counted below belongs to the
    // failing save.
    LogCapture log;
    SaveGame();
    const std::string logged = log.Text();
    EXPECT_NE(logged.find("not saved"), std::string::npos) << logged;
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    if (fault.previousSaveStays) {
      EXPECT_EQ(FileBytes("eeefff.vm"), previous);
    }
    // The last fault deletes the working directory itself, so the test steps back to a folder that
    // still exists.
    fs::current_path(work_.path());
  }
}

// Records the steps of every durable replace while it lives, failing the one named with EIO.
class ReplaceSteps {
 public:
  explicit ReplaceSteps(std::optional<kit::ReplaceStep> failing = {}) {
    // The hook returns an errno value, and 0 lets the step go ahead. With no failing step given,
    // the comparison with the empty optional is false each time, so nothing fails.
    kit::SetReplaceStepHook([this, failing](kit::ReplaceStep step) {
      // Recorded before the answer is given, so a failing step is the last entry in the list.
      taken.push_back(step);
      return step == failing ? EIO : 0;
    });
  }
  // Clears the hook, which holds a pointer to this object. It does not bring back an earlier hook,
  // so only one recorder should live at a time.
  ~ReplaceSteps() { kit::SetReplaceStepHook(nullptr); }
  // A copy would not be the object the hook writes to, and its destructor would remove the hook
  // too early.
  ReplaceSteps(const ReplaceSteps&) = delete;
  ReplaceSteps& operator=(const ReplaceSteps&) = delete;

  std::vector<kit::ReplaceStep> taken;
};

TEST_F(SaveFileTest, ASaveReachesTheDiskBeforeItReplacesThePreviousOne) {
  using enum kit::ReplaceStep;
  ReplaceSteps steps;
  SaveGame();
  // The order is the point. The draft's bytes are flushed before the rename, so a crash cannot
  // leave the save's name on unwritten data, and the folder is flushed last to make the rename
  // itself last.
  EXPECT_EQ(steps.taken,
            (std::vector{CREATE_DRAFT, WRITE_DRAFT, FLUSH_DRAFT, RENAME_DRAFT, FLUSH_FOLDER}));
  EXPECT_EQ(FileBytes("eeefff.vm").size(), 200u);
}

// Only once the draft is renamed is the new save in place; a failure before that leaves the
// previous save and no draft, and each is logged.
TEST_F(SaveFileTest, ASaveFailingAtAnyStepKeepsThePreviousSaveOrTheWholeNewOne) {
  using enum kit::ReplaceStep;
  gameStarted = 1;
  SaveGame();
  const std::string previous = FileBytes("eeefff.vm");
  for (kit::ReplaceStep failing :
       {CREATE_DRAFT, WRITE_DRAFT, FLUSH_DRAFT, RENAME_DRAFT, FLUSH_FOLDER}) {
    SCOPED_TRACE(int(failing));
    bonusUnlocked = 1;
    LogCapture log;
    {
      // Lives only in this inner block, so the hook is gone before the save at the end of the
      // round.
      ReplaceSteps steps(failing);
      SaveGame();
      EXPECT_EQ(steps.taken.back(), failing) << "no step is taken after a failed one";
    }
    EXPECT_NE(log.Text().find("not saved: cannot write eeefff.vm (Input/output error)"),
              std::string::npos)
        << log.Text();
    EXPECT_FALSE(std::filesystem::exists("eeefff.vm.part"));
    // The folder is flushed after the rename, so this failure is logged as not saved although the
    // new bytes are already in place.
    if (failing == FLUSH_FOLDER) {
      EXPECT_NE(FileBytes("eeefff.vm"), previous);
    } else {
      EXPECT_EQ(FileBytes("eeefff.vm"), previous);
    }
    // Puts the values of the first save back on disk, so each round starts from the bytes in
    // previous whatever order the steps are listed in.
    bonusUnlocked = 0;
    SaveGame();
  }
}

// A save file the player links elsewhere (to a synchronised folder, say) stays a link, and the
// save lands in the file at the end of its links, replaced beside itself.
TEST_F(SaveFileTest, ASaveThatIsALinkIsWrittenThroughToItsFile) {
  namespace fs = std::filesystem;
  fs::create_directories("play");
  fs::create_directories("kept/deeper");
  // Made absolute while the working directory is still the test's own folder; the rounds below
  // move in and out of play.
  const fs::path kept = fs::absolute("kept");
  struct Case {
    const char* what;
    // A relative target is resolved from the folder holding the link, not from the working
    // directory: ../kept/b.vm in play leads to kept/b.vm.
    std::vector<std::pair<fs::path, fs::path>> links;  // link, then where it points
    fs::path file;                                     // where the save lands
    bool existing;
  };
  const Case cases[] = {
      {"an absolute link", {{"play/eeefff.vm", kept / "a.vm"}}, "kept/a.vm", true},
      {"a link relative to its folder", {{"play/eeefff.vm", "../kept/b.vm"}}, "kept/b.vm", true},
      {"a chain of links",
       {{"play/eeefff.vm", "../kept/first.vm"}, {"kept/first.vm", "deeper/c.vm"}},
       "kept/deeper/c.vm",
       true},
      {"a link to no file yet", {{"play/eeefff.vm", "../kept/d.vm"}}, "kept/d.vm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [link, target] : c.links) {
      // Removes the link left by the round before and not the file it leads to; with nothing there
      // it does nothing.
      fs::remove(link);
      fs::create_symlink(target, link);
    }
    // Only 13 bytes long, so finding 200 afterwards proves that the save went into this file.
    if (c.existing) WriteFileBytes(c.file.c_str(), "an older save");
    fs::current_path(work_.path() / "play");
    SetValues(std::vector<int32_t>(40, 0));
    gameStarted = 1;
    LogCapture log;
    SaveGame();
    fs::current_path(work_.path());
    EXPECT_EQ(log.Text(), "");
    // Renaming a draft onto the link's own name would have turned it into a plain file.
    EXPECT_TRUE(fs::is_symlink("play/eeefff.vm"));
    EXPECT_EQ(FileBytes(c.file.c_str()).size(), 200u);
    EXPECT_FALSE(fs::exists(c.file.string() + ".part"));
    // The link is the one entry in play, so no draft was left there either.
    EXPECT_EQ(std::distance(fs::directory_iterator("play"), fs::directory_iterator()), 1);

    // Loads through the same link, with gameStarted cleared first so that the 1 must come from the
    // file.
    fs::current_path(work_.path() / "play");
    gameStarted = 0;
    LoadGame();
    fs::current_path(work_.path());
    EXPECT_EQ(gameStarted, 1);
  }
}

TEST_F(SaveFileTest, ALoopOfLinksIsNoSaveAndIsLeftAsItWas) {
  namespace fs = std::filesystem;
  fs::create_symlink("other.vm", "eeefff.vm");
  fs::create_symlink("eeefff.vm", "other.vm");
  LogCapture log;
  SaveGame();
  EXPECT_NE(
      log.Text().find("not saved: cannot write eeefff.vm (Too many levels of symbolic links)"),
      std::string::npos)
      << log.Text();
  // Reads the link's own text without following it, which works even in a loop.
  EXPECT_EQ(fs::read_symlink("eeefff.vm"), "other.vm");
  EXPECT_EQ(fs::read_symlink("other.vm"), "eeefff.vm");
  // Just the two links: no draft was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

TEST_F(SaveFileTest, ASaveThatIsAFolderIsLoggedOnLoadingAndChangesNothing) {
  namespace fs = std::filesystem;
  fs::create_directories("elsewhere/inside");
  for (bool throughLink : {false, true}) {
    SCOPED_TRACE(throughLink ? "a link to a folder" : "a folder");
    // Removes the folder of the first round, so the link of the second can take its name.
    fs::remove_all("eeefff.vm");
    if (throughLink)
      fs::create_directory_symlink("elsewhere", "eeefff.vm");
    else
      fs::create_directories("eeefff.vm/inside");
    SetValues(std::vector<int32_t>(40, 0));
    LogCapture log;
    LoadGame();
    EXPECT_EQ(CurrentValues(), std::vector<int32_t>(40, 0));
    EXPECT_NE(log.Text().find("eeefff.vm was not loaded"), std::string::npos) << log.Text();
    gameStarted = 1;
    LogCapture unsaved;
    SaveGame();
    EXPECT_NE(unsaved.Text().find("not saved"), std::string::npos) << unsaved.Text();
    EXPECT_TRUE(fs::exists("elsewhere/inside")) << "a save never reaches into a linked folder";
  }
  // The linked round runs last, so this sees what the failed save left of the link.
  EXPECT_TRUE(fs::is_symlink("eeefff.vm")) << "the player's link is left as it was";
}

TEST_F(SaveFileTest, NoSaveYetIsNotAFault) {
  LogCapture log;
  // A missing file loads silently, unlike the folder above, which must be logged.
  LoadGame();
  EXPECT_EQ(log.Text(), "");
}

}  // namespace
