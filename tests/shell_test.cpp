// Start-up, the frame loop and the input latches.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/input_latches.h"
#include "conversation/conversation_scene.h"
#include "platform/canvas.h"
#include "platform/frame_count.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "shell/game_main.h"
#include "state/asset_handles.h"
#include "state/current_scene.h"
#include "story/prologue_scene.h"
#include "tests/kit_fixture.h"
#include "title/title_scene.h"

namespace {

// Reads a whole shipped archive into memory, so that a test can write it again with an entry left
// out or under another key. A failed open is recorded but does not stop the function, and each
// name the archive lists has to be readable, since the result of Read is dereferenced unchecked.
std::vector<archive::Entry> ShippedEntries(const std::string& folder) {
  archive::Reader reader;
  EXPECT_TRUE(
      reader.Open(std::string(VELMORA_DATA_DIR) + "/" + folder + ".vm", VELMORA_ARCHIVE_KEY));
  std::vector<archive::Entry> entries;
  for (const std::string& name : reader.Names())
    entries.push_back({name, *reader.Read(name)});
  return entries;
}

// A headless kit on the shipped archives, or on `dataDirectory`; pictures are checked but not
// decoded, since these tests look at handles and calls only.
void PrepareKit(const std::string& dataDirectory = VELMORA_DATA_DIR) {
  // The reset comes before the two settings, so that they are what the test runs with.
  headless::Reset();
  kit::SetCompositing(false);
  kit::SetDataDirectory(dataDirectory);
}

// Start-up must end the program with -1 before its first frame.
void ExpectStartUpFailsBeforeFirstFrame(const std::string& dataDirectory) {
  PrepareKit(dataDirectory);
  // Should start-up succeed by mistake, the limit keeps the frame loop from running on, and the
  // test fails on the result instead of hanging.
  headless::SetFrameLimit(3);
  TraceCapture trace;
  EXPECT_EQ(GameMain(), -1);
  // The counter stands at 1 before a frame has been shown; EscapeEndsTheLoopBeforeThatFrameIsDrawn
  // reads 3 after two frames.
  EXPECT_EQ(kit::CurrentFrame(), 1);
  EXPECT_TRUE(trace.Calls().empty());
}

TEST(ShellStartUp, AnyMissingFileEndsTheProgramBeforeTheFirstFrame) {
  const std::pair<const char*, const char*> missing[] = {
      {"cccddd", "vm_boss_bgm.mp3"},       // first sound, first of all
      {"cccddd", "bgm_hissatu_siru.mp3"},  // last sound
      {"aaabbb", "erizetitlegazou.png"},   // first picture
      {"aaabbb", "mapchip.png"},           // a middle one, also behind the tile table
      {"aaabbb", "gameplayermoji.png"},    // last of all
  };
  // Both archives are read once, outside the loop, because each row below needs both full sets
  // again.
  auto sounds = ShippedEntries("cccddd");
  auto pictures = ShippedEntries("aaabbb");
  for (auto [folder, name] : missing) {
    SCOPED_TRACE(name);
    TempFolder data;
    // The pairs copy the vectors, so an entry erased in one pass is back in the next. Both
    // archives are written on each pass and differ from the shipped ones by one entry in all.
    for (auto [archiveName, entries] :
         {std::pair{"cccddd", sounds}, std::pair{"aaabbb", pictures}}) {
      // Structured bindings reach the lambda as plain values: not every compiler we check the
      // code with captures them.
      const bool fromThisArchive = archiveName == std::string(folder);
      // For the row with mapchip.png, cccddd is written complete and aaabbb without that picture,
      // so the failure can come from nothing but the named file.
      std::erase_if(entries, [fromThisArchive, missingName = name](const archive::Entry& e) {
        return fromThisArchive && e.name == missingName;
      });
      WriteArchive(data.path(), archiveName, entries, VELMORA_ARCHIVE_KEY);
    }
    ExpectStartUpFailsBeforeFirstFrame(data.path());
  }
}

TEST(ShellStartUp, DamagedOrWronglyKeyedArchivesEndTheProgram) {
  auto pictures = ShippedEntries("aaabbb");
  auto sounds = ShippedEntries("cccddd");
  {
    TempFolder data;
    WriteArchive(data.path(), "cccddd", sounds, VELMORA_ARCHIVE_KEY);
    // The sounds keep the right key, which leaves the pictures' key as the one thing wrong.
    WriteArchive(data.path(), "aaabbb", pictures, "xxxxxx");
    ExpectStartUpFailsBeforeFirstFrame(data.path());
  }
  {
    TempFolder data;
    WriteArchive(data.path(), "cccddd", sounds, VELMORA_ARCHIVE_KEY);
    WriteArchive(data.path(), "aaabbb", pictures, VELMORA_ARCHIVE_KEY);
    // Opening for both reading and writing keeps the contents; for writing alone it would empty
    // the file, and the test would be about an empty archive.
    std::fstream file(data.path() / "aaabbb.vm", std::ios::in | std::ios::out | std::ios::binary);
    // One byte, 1000 before the end, is overwritten in place, so the archive keeps its length and
    // differs only in content.
    file.seekp(-1000, std::ios::end);
    file.put('\x5a');
    // Closed before start-up reads the archive, since the byte may still be in the stream's buffer
    // until then.
    file.close();
    ExpectStartUpFailsBeforeFirstFrame(data.path());
  }
}

// The shipped archives are linked into a data folder, then one of them is spoiled.
TEST(ShellStartUp, AnArchiveThatCannotBeReadEndsTheProgramWithALineNamingIt) {
  namespace fs = std::filesystem;
  struct Fault {
    const char* archive;
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture; all they need comes in
    // through the path.
    void (*spoil)(const fs::path& archive);
  };
  // The last row does nothing, because the loop has already left out the archive a row names.
  const Fault faults[] = {
      {"aaabbb.vm", "a folder", [](const fs::path& archive) { fs::create_directory(archive); }},
      {"cccddd.vm", "a folder", [](const fs::path& archive) { fs::create_directory(archive); }},
      {"aaabbb.vm", "a link to a folder",
       [](const fs::path& archive) {
         fs::create_directory(archive.parent_path() / "folder");
         // A relative link target is resolved from the folder the link is in, so "folder" means
         // the one created beside it just above.
         fs::create_directory_symlink("folder", archive);
       }},
      {"cccddd.vm", "a dangling link",
       [](const fs::path& archive) { fs::create_symlink("gone.vm", archive); }},
      {"aaabbb.vm", "missing", [](const fs::path&) {}},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(std::string(fault.archive) + " " + fault.what);
    TempFolder data;
    for (const char* name : {"aaabbb.vm", "cccddd.vm"}) {
      // The archive to be spoiled is not linked, which leaves its name free for the folder or link
      // that spoil creates there. The other one stays intact.
      if (name != std::string(fault.archive))
        fs::create_symlink(fs::path(VELMORA_DATA_DIR) / name, data.path() / name);
    }
    fault.spoil(data.path() / fault.archive);
    LogCapture log;
    ExpectStartUpFailsBeforeFirstFrame(data.path());
    const std::string logged = log.Text();
    // A file that is there but unreadable is named by its path; a missing one by its name and
    // the folders searched.
    EXPECT_NE(logged.find(fault.archive), std::string::npos) << logged;
    EXPECT_NE(logged.find(data.path().string()), std::string::npos) << logged;
    // One line break means one logged line: the failure is told once, with no follow-up messages.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
  }
}

TEST(ShellStartUp, TileImagesShareTheirPicturesAsTabled) {
  PrepareKit();
  ASSERT_EQ(StartUp(), 0);
  EXPECT_EQ(tileImage[113], tileImage[112]);
  // Codes 109 to 112 repeat 100 to 103. Together with the line above, 113 equals 112, which equals
  // 103, and that is why 113 is picture 3 of kagi.png below.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(tileImage[109 + i], tileImage[100 + i]) << 109 + i;
  EXPECT_EQ(tileImage[100], kagiPic[0]);
  EXPECT_EQ(tileImage[599], mapchipPic[0]);
  EXPECT_EQ(tileImage[607], doorPic[7]);
  // Codes without a picture hold handle 0. The samples include both neighbours of the 599 to 607
  // run, 598 and 608.
  for (int unused : {0, 12, 16, 49, 120, 183, 541, 598, 608, 999})
    EXPECT_EQ(tileImage[unused], 0);
  EXPECT_EQ(kit::PictureName(tileImage[113]), "kagi.png#3");

  TraceCapture trace;
  DrawGraph(0, 0, tileImage[0], TRUE);
  EXPECT_EQ(trace.Calls(), std::vector<std::string>{"DrawGraph 0 0 none 1"});
  EXPECT_EQ(kit::CanvasPixel(0, 0), 0u);
}

TEST(ShellFrameLoop, EscapeEndsTheLoopBeforeThatFrameIsDrawn) {
  PrepareKit();
  // On frame 3 no button is held, but escape is down.
  headless::SetInputScript({{3, 0, true}});
  EXPECT_EQ(GameMain(), 0);
  // Had frame 3 still been drawn, this counter would have reached 2.
  EXPECT_EQ(titleFrame, 1) << "the music started on frame 1, the cycle's first frame was frame 2";
  EXPECT_EQ(kit::CurrentFrame(), 3) << "two frames shown";
}

TEST(ShellFrameLoop, TheLoopAdvancesTheSceneCountersOfItsOwnScenesOnly) {
  PrepareKit();
  ASSERT_EQ(StartUp(), 0);
  // The counters are globals, so they start from a known value here.
  prologueFrame = conversationFrame = 0;
  // Two prologue frames and one conversation frame give the 2 and 1 below; the field frame must
  // move neither counter.
  for (uint32_t scene : {SCENE_PROLOGUE, SCENE_PROLOGUE, SCENE_CONVERSATION, SCENE_FIELD}) {
    currentScene = scene;
    ASSERT_TRUE(RunFrame());
  }
  EXPECT_EQ(prologueFrame, 2);
  EXPECT_EQ(conversationFrame, 1);
}

TEST(ShellFrameLoop, TheSameScriptGivesTheSameTrace) {
  TempFolder work;
  // The temporary stream is closed at the end of the statement, so the script is complete on disk
  // before the runner reads it.
  std::ofstream(work.path() / "input.txt") << "2 space\n4 -\n10 z+down\n20 x # held\n";
  // Runs the runner with the same seed, script and work folder each time and returns the trace's
  // full text; the trace's file name is the one argument that differs.
  auto traceOf = [&](const std::string& name) {
    EXPECT_EQ(RunRunner({"--frames", "120", "--seed", "7", "--input",
                         (work.path() / "input.txt").string(), "--workdir", work.path().string(),
                         "--trace", (work.path() / name).string()})
                  .status,
              0);
    std::ifstream file(work.path() / name);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  std::string first = traceOf("first.txt");
  // These two finds show that the script got as far as the prologue and the run to its last frame,
  // so the comparison below cannot pass on two empty traces.
  EXPECT_NE(first.find("PlaySoundMem vm_proro_bgm.mp3 back 1"), std::string::npos);
  EXPECT_NE(first.find("frame 120"), std::string::npos);
  EXPECT_EQ(first, traceOf("second.txt"));
}

TEST(ShellFrameLoop, TheRunnerNamesMalformedInputAndEndsWithStatus2) {
  TempFolder work;
  // The first line is well formed, so the unknown button on the second is what has to be caught.
  std::ofstream(work.path() / "bad.txt") << "1 z\n2 jump\n";
  EXPECT_EQ(RunRunner({"--frames", "0"}).status, 2);
  EXPECT_EQ(RunRunner({"--input", (work.path() / "bad.txt").string()}).status, 2);
  // A valid call in the same folder ends with 0, which ties the 2s above to the bad arguments.
  EXPECT_EQ(RunRunner({"--frames", "3", "--workdir", work.path().string()}).status, 0);
}

TEST(ShellLatches, ARisingEdgeIsSeenByTheFirstCallerOnlyUntilRelease) {
  // The latch is a global shared between callers, so it is cleared before the walk through press,
  // hold and release.
  pad1Latch = 0;
  EXPECT_EQ(PressedPad1(PAD_INPUT_1), 1);
  EXPECT_EQ(PressedPad1(PAD_INPUT_1), 0) << "a second caller in the same frame";
  EXPECT_EQ(PressedPad1(PAD_INPUT_1 | PAD_INPUT_2), 0) << "still held next frame";
  EXPECT_EQ(pad1Latch, 1);
  // Button 2 is still down, but button 1 is up, and that alone clears the latch and lets the next
  // press count.
  EXPECT_EQ(PressedPad1(PAD_INPUT_2), 0);
  EXPECT_EQ(pad1Latch, 0);
  EXPECT_EQ(PressedPad1(PAD_INPUT_1), 1);

  downLatch = 0;
  // The mask picks out one button: up being held as well does not hide the press of down.
  EXPECT_EQ(RisingEdge(PAD_INPUT_DOWN | PAD_INPUT_UP, PAD_INPUT_DOWN, downLatch), 1);
  EXPECT_EQ(RisingEdge(PAD_INPUT_DOWN, PAD_INPUT_DOWN, downLatch), 0);
}

TEST(ShellLatches, TakeConfirmActsAtMostOncePerPress) {
  confirmLatch = 0;
  EXPECT_EQ(TakeConfirm(), 1);
  // TakeConfirm is given no buttons; the latch set by the first call is what refuses the second.
  EXPECT_EQ(TakeConfirm(), 0);
  EXPECT_EQ(confirmLatch, 1);
  confirmLatch = 0;  // what a frame with the button up does
  EXPECT_EQ(TakeConfirm(), 1);
}

}  // namespace
