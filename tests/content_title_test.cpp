#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content_fixture.h"

namespace {

double ClearShare(const std::vector<uint8_t>& rgba) {
  size_t clear = 0;
  for (size_t i = 3; i < rgba.size(); i += 4)
    clear += rgba[i] == 0;
  return static_cast<double>(clear) / (rgba.size() / 4);
}

double DifferingShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t differing = 0;
  for (size_t i = 0; i < a.size(); i += 4) {
    differing += !std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i);
  }
  return static_cast<double>(differing) / (a.size() / 4);
}

// Overlays lie over the whole screen (or a whole strip of it) and must let the scene show
// through wherever they draw nothing. The frames are the first, a middle and the last.
TEST(ContentTitle, FullScreenOverlaysAreMostlyClearButNeverEmpty) {
  const struct {
    std::string_view file;
    std::vector<int> frames;
  } cases[] = {
      {"aaabbb/shabon.png", {0, 3, 5}},
      {"aaabbb/shabonkirei.png", {0, 4, 8}},
      {"aaabbb/hosikirakira.png", {0, 9, 15, 199}},
      {"aaabbb/hosikaiten.png", {0, 8, 120, 219}},
      {"aaabbb/ikkihanabira.png", {0, 2, 5}},
      {"aaabbb/hanaparapara.png", {0, 10, 19}},
      {"aaabbb/endplayer.png", {0, 4, 8}},
      {"aaabbb/musicshiruco.png", {1}},
  };
  for (const auto& [file, frames] : cases) {
    for (int frame : frames) {
      SCOPED_TRACE(testing::Message() << file << " frame " << frame);
      const double clear = ClearShare(PaintFrame(file, frame).pixels);
      EXPECT_GE(clear, 0.6);
      EXPECT_LT(clear, 1.0);
    }
  }
}

// Where the screen cuts from one frame to another, the two must join without a jump.
TEST(ContentTitle, FramesTheScreenCutsBetweenJoinSeamlessly) {
  const struct {
    std::string_view fileA;
    int frameA;
    std::string_view fileB;
    int frameB;
    double mostDiffering;
  } cases[] = {
      // The logo at rest, and the wave through its letters at its start and at its end.
      {"aaabbb/velmoramoji.png", 0, "aaabbb/velmoramoji.png", 8, 0.03},
      {"aaabbb/velmoramoji.png", 0, "aaabbb/velmoramoji.png", 37, 0.03},
      // Crleo's star, grown in, is the star about to spin.
      {"aaabbb/hosikaiten.png", 8, "aaabbb/hosikaiten.png", 20, 0},
      // The bubbles, and the same bubbles before they start to glint and burst.
      {"aaabbb/shabon.png", 0, "aaabbb/shabonkirei.png", 0, 0},
  };
  for (const auto& [fileA, frameA, fileB, frameB, mostDiffering] : cases) {
    SCOPED_TRACE(testing::Message() << fileA << " " << frameA << " / " << fileB << " " << frameB);
    EXPECT_LE(DifferingShare(PaintFrame(fileA, frameA).pixels, PaintFrame(fileB, frameB).pixels),
              mostDiffering);
  }
}

}  // namespace
