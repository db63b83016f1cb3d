// The ending: its cuts on their frames, the staff names coming in, the bonus unlock and the way
// back to the title with the music playing on.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "state/asset_handles.h"
#include "state/battle_result.h"
#include "state/current_scene.h"
#include "state/progress.h"
#include "story/ending_scene.h"
#include "tests/scene_fixture.h"
#include "title/title_scene.h"

namespace {

// Holds the ending against its fixed timeline, using the calls the headless platform records. One
// test plays the timeline from its first frame to the start of the last cut; the others jump to a
// chosen frame with CutFrame, which sets the cut, the overall frame and the cut's own counter
// together so that they agree. DrawsOf then narrows a frame's calls down to one picture. Life,
// bonus and title values are globals, set before the frames that use them and read back
// afterwards.
const std::string WHITE_SCREEN = "DrawBox 0 0 640 480 255 255 255 1";

// The counter points at the ending's own global for this cut; it is 0 until the cut begins and 1
// on its first frame.
struct Cut {
  int32_t cut;
  int32_t firstFrame;  // the ending frame it begins on
  int32_t* counter;
};
// Kept in playing order: the timeline test steps forward through the array, and other tests pick
// by index, with cuts[4] as the last cut.
const Cut cuts[] = {
    {5, 1392, &cut5Frame},   {10, 3344, &cut10Frame}, {15, 4159, &cut15Frame},
    {20, 5464, &cut20Frame}, {25, 6774, &cut25Frame},
};

class EndingTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Above 0, so Crleo counts as not beaten unless a test says otherwise.
    crleoLife = 40;
    // Started here, before the ending, so that the last test can tell whether anything started it
    // a second time.
    PlaySoundMem(vmEndingBgmSound, DX_PLAYTYPE_BACK);
    currentScene = SCENE_ENDING;
    StartEnding();
  }

  // Runs the frame on which `cut` shows its own frame n, as the ending's timeline reaches it.
  std::vector<std::string> CutFrame(const Cut& cut, int32_t n) {
    // The counters are left one frame short because Frame() moves them on before drawing. For n =
    // 50 of cut 5, endingFrame becomes 1392 + 50 - 2 = 1440 and the counter 49; the frame then
    // runs as 1441 and 50.
    endingCut = cut.cut;
    endingFrame = cut.firstFrame + n - 2;
    *cut.counter = n - 1;
    return Frame();
  }
};

// The calls that draw `picture`, each after the blending it was set to if it was blended.
std::vector<std::string> DrawsOf(const std::vector<std::string>& calls,
                                 const std::string& picture) {
  std::vector<std::string> draws;
  for (size_t i = 0; i < calls.size(); ++i) {
    // The added space ends the picture number, so a search for #1 does not also find #11.
    if (calls[i].find(picture + " ") == std::string::npos) continue;
    // Just the call directly before a draw counts as its blending, so a second draw of the same
    // picture is listed without one.
    if (i > 0 && calls[i - 1].rfind("SetDrawBlendMode alpha", 0) == 0) {
      draws.push_back(calls[i - 1]);
    }
    draws.push_back(calls[i]);
  }
  return draws;
}

TEST_F(EndingTest, EachCutBeginsOnItsFrameWithItsFirstPictureOverTheWhiteScreen) {
  std::vector<std::string> calls = Frame();
  EXPECT_EQ(calls[0], WHITE_SCREEN);
  EXPECT_EQ(calls[1], "DrawGraph 0 -464 enderize.png#0 1") << "the first picture slides down";
  const std::pair<int32_t, const char*> firstPictures[] = {
      {5, "DrawGraph 0 0 enderize.png#3 1"},       {10, "DrawGraph 0 0 enderize.png#6 1"},
      {15, "DrawGraph 0 0 tomoizuhaikei.png#0 1"}, {20, "DrawGraph 0 0 enderize.png#12 1"},
      {25, "DrawGraph 0 0 endplayer.png#1 1"},
  };
  int32_t previousCut = 1;
  for (size_t i = 0; i < std::size(cuts); ++i) {
    const Cut& cut = cuts[i];
    SCOPED_TRACE(cut.cut);
    // Stops one frame short of the cut. From cut 5 at 1392 to cut 10 at 3344, that is 3344 - 1 -
    // 1392 = 1951 frames.
    Frames(cut.firstFrame - 1 - endingFrame);
    EXPECT_EQ(endingCut, previousCut);
    EXPECT_EQ(*cut.counter, 0);
    calls = Frame();
    EXPECT_EQ(endingCut, cut.cut);
    EXPECT_EQ(*cut.counter, 1);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], WHITE_SCREEN);
    EXPECT_EQ(calls[1], firstPictures[i].second);
    previousCut = cut.cut;
  }
  EXPECT_EQ(currentScene, SCENE_ENDING);
}

TEST_F(EndingTest, StaffNamesZoomAndFadeInThenStandDrawnTwiceOnTheFrameTheyArrive) {
  struct Case {
    const Cut& cut;
    int32_t n;
    const char* picture;
    std::vector<std::string> draws;
  };
  // These are call texts up to the position; the cases add the zoom, the angle and the picture.
  const std::string name11 = "DrawRotaGraph 463 69 ";
  const std::string name12 = "DrawRotaGraph 665 148 ";
  const std::string name15 = "DrawRotaGraph 630 97 ";
  const std::string line = "DrawRotaGraph 560 147 ";
  // Name 11 gains 8 alpha and loses 0.1 zoom a frame from n = 50: at 65 that gives 15 * 8 = 120
  // and 4 - 1.5 = 2.5. Name 12 gains 5 alpha a frame at a steady zoom of 1.7. On the arrival frame
  // the last faded draw and the first standing one both happen, hence two draws, and one from then
  // on. Name 14 stands at once, without a fade. An empty list means the picture is not drawn.
  const Case cases[] = {
      {cuts[0], 49, "staffnamae.png#11", {}},
      {cuts[0],
       50,
       "staffnamae.png#11",
       {"SetDrawBlendMode alpha 0", name11 + "4.0000 0.0000 staffnamae.png#11 1"}},
      {cuts[0],
       65,
       "staffnamae.png#11",
       {"SetDrawBlendMode alpha 120", name11 + "2.5000 0.0000 staffnamae.png#11 1"}},
      {cuts[0],
       80,
       "staffnamae.png#11",
       {"SetDrawBlendMode alpha 240", name11 + "1.0000 0.0000 staffnamae.png#11 1",
        name11 + "1.0000 0.0000 staffnamae.png#11 1"}},
      {cuts[0], 81, "staffnamae.png#11", {name11 + "1.0000 0.0000 staffnamae.png#11 1"}},
      {cuts[0],
       145,
       "staffnamae.png#12",
       {"SetDrawBlendMode alpha 125", name12 + "1.7000 0.0000 staffnamae.png#12 1"}},
      {cuts[0],
       170,
       "staffnamae.png#12",
       {"SetDrawBlendMode alpha 250", name12 + "1.7000 0.0000 staffnamae.png#12 1",
        name12 + "1.7000 0.0000 staffnamae.png#12 1"}},
      {cuts[0], 249, "staffnamae.png#14", {}},
      {cuts[0],
       250,
       "staffnamae.png#14",
       {"DrawRotaGraph 520 201 1.0000 0.0000 staffnamae.png#14 1"}},
      // Past 255 the blending acts as full.
      {cuts[4],
       220,
       "staffnamae.png#15",
       {"SetDrawBlendMode alpha 400", name15 + "1.0000 0.0000 staffnamae.png#15 1",
        name15 + "1.0000 0.0000 staffnamae.png#15 1"}},
      {cuts[4],
       1371,
       "gameplayermoji.png#0",
       {line + "1.3000 0.0000 gameplayermoji.png#0 1",
        line + "1.3000 0.0000 gameplayermoji.png#0 1"}},
      {cuts[4], 1417, "gameplayermoji.png#11", {line + "1.3000 0.0000 gameplayermoji.png#11 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cut " << c.cut.cut << " n " << c.n);
    EXPECT_EQ(DrawsOf(CutFrame(c.cut, c.n), c.picture), c.draws);
  }
}

TEST_F(EndingTest, BeatingCrleoUnlocksTheBonusAndTheLastCutSaysSo) {
  struct Case {
    int32_t crleoLife;
    int32_t unlockedBefore;
    int32_t unlockedAfter;
    const char* lastWord;
  };
  // A life of exactly 0 already counts as beaten. In the last case Crleo has 150 left but the
  // bonus was unlocked earlier, and the closing picture follows that unlock, not this fight.
  const Case cases[] = {
      {0, 0, 1, "staffnamae.png#16"},
      {-3, 0, 1, "staffnamae.png#16"},
      {1, 0, 0, "staffnamae.png#17"},
      {150, 1, 1, "staffnamae.png#16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crleoLife);
    crleoLife = c.crleoLife;
    bonusUnlocked = c.unlockedBefore;
    // SetUp already began an ending with a life of 40, so it is begun again with this case's
    // values.
    StartEnding();
    Frame();
    EXPECT_EQ(bonusUnlocked, c.unlockedAfter);
    EXPECT_EQ(DrawsOf(CutFrame(cuts[4], 710), c.lastWord), std::vector<std::string>{});
    EXPECT_EQ(DrawsOf(CutFrame(cuts[4], 711), c.lastWord),
              std::vector<std::string>{std::string("DrawGraph 337 177 ") + c.lastWord + " 1"});
  }
}

TEST_F(EndingTest, AfterTheLastWhiteScreenTheTitleTakesOverWithTheMusicPlayingOn) {
  const Cut& last = cuts[4];
  // On the cuts' opening frames the white box comes first, as a background. From n = 1630 it is
  // also the last call and covers the pictures.
  EXPECT_NE(CutFrame(last, 1629).back(), WHITE_SCREEN);
  for (int32_t n : {1630, 1990}) {
    std::vector<std::string> calls = CutFrame(last, n);
    EXPECT_EQ(calls.back(), WHITE_SCREEN) << n;
  }
  // 6774 + 1990 - 1, the last frame that still belongs to the ending.
  EXPECT_EQ(endingFrame, 8763);
  EXPECT_EQ(currentScene, SCENE_ENDING);
  // Set to something other than 0 so that the resets below can be seen.
  titleMusicStarted = titleFrame = titleTime = 5;
  std::vector<std::string> calls = Frame();
  // Comparing the whole list also shows that no sound is stopped or started on the hand-over
  // frame.
  EXPECT_EQ(calls, std::vector<std::string>{WHITE_SCREEN});
  EXPECT_EQ(endingCut, 30);
  EXPECT_EQ(currentScene, SCENE_TITLE);
  EXPECT_EQ(titleMusicStarted, 0);
  EXPECT_EQ(titleFrame, 0);
  EXPECT_EQ(titleTime, 0);
  Frame();
  const headless::SoundState& music = headless::Sound(vmEndingBgmSound);
  EXPECT_TRUE(music.playing);
  EXPECT_EQ(music.plays, 1);
  EXPECT_TRUE(headless::Sound(vmTitleBgmSound).playing) << "the title starts its own over it";
}

}  // namespace
