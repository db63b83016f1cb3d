#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "shell/asset_catalogue.h"
#include "tests/content_fixture.h"
#include "tools/content/script_lines.h"

namespace {

// The catalogue sheet whose file is "aaabbb/NAME.png"; nullptr when there is none.
const PictureSheet* SheetNamed(std::string_view name) {
  for (const PictureSheet& sheet : pictureSheets) {
    if (std::string_view(sheet.file) == "aaabbb/" + std::string(name) + ".png") {
      return &sheet;
    }
  }
  return nullptr;
}

bool Empty(const PaintedFrame& painted) {
  for (size_t i = 3; i < painted.pixels.size(); i += 4) {
    if (painted.pixels[i] != 0) {
      return false;
    }
  }
  return true;
}

TEST(ContentLettering, EveryScriptBelongsToASheetAndEveryLineToOneOfItsFrames) {
  for (const auto& [name, lines] : content::AllScripts()) {
    SCOPED_TRACE(name);
    const PictureSheet* sheet = SheetNamed(name);
    ASSERT_NE(sheet, nullptr);
    for (const auto& [frame, words] : lines) {
      EXPECT_GE(frame, 0);
      EXPECT_LT(frame, sheet->frames);
    }
  }
}

// A painter asks for the line of every frame that shows words and throws when it is missing,
// so painting every frame of a scripted sheet proves that no words are missing.
TEST(ContentLettering, EveryFrameOfEveryScriptedSheetPaints) {
  for (const auto& [name, lines] : content::AllScripts()) {
    const PictureSheet* sheet = SheetNamed(name);
    ASSERT_NE(sheet, nullptr) << name;
    for (int frame = 0; frame < sheet->frames; ++frame) {
      EXPECT_NO_THROW(PaintFrame(sheet->file, frame)) << name << " frame " << frame;
    }
  }
}

TEST(ContentLettering, TalkBubblesAreDrawnExactlyOnTheFramesThatHaveLines) {
  for (const std::string_view name : {"purorofukidasi", "purorofukidasi2"}) {
    const PictureSheet* sheet = SheetNamed(name);
    ASSERT_NE(sheet, nullptr) << name;
    const content::ScriptLines& lines = content::SheetScript(name);
    for (int frame = 0; frame < sheet->frames; ++frame) {
      EXPECT_EQ(Empty(PaintFrame(sheet->file, frame)), !lines.contains(frame))
          << name << " frame " << frame;
    }
  }
}

// The seconds are laid over the bottom bar at x 608: the digits stay between the bar's top
// border and its bottom edge, and the pill under them ends clear of the screen's right edge,
// where the bar is plain again.
TEST(ContentLettering, TheSecondsAndTheirPillStayInsideTheBottomBar) {
  const PictureSheet* seconds = SheetNamed("suuji");
  ASSERT_NE(seconds, nullptr);
  for (int frame = 0; frame < seconds->frames; ++frame) {
    const PaintedFrame digits = PaintFrame(seconds->file, frame);
    int top = seconds->frameHeight, bottom = -1;
    for (int y = 0; y < seconds->frameHeight; ++y) {
      for (int x = 0; x < seconds->frameWidth; ++x) {
        if (digits.pixels[(y * seconds->frameWidth + x) * 4 + 3] != 0) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    EXPECT_GE(top, 4) << frame << " seconds";
    EXPECT_LE(bottom, 27) << frame << " seconds";
  }
  const PictureSheet* bar = SheetNamed("blackbar");
  ASSERT_NE(bar, nullptr);
  const PaintedFrame bottomBar = PaintFrame(bar->file, 0);
  auto pixel = [&](int x, int y) {
    const uint8_t* at = &bottomBar.pixels[(y * bar->frameWidth + x) * 4];
    return std::vector<uint8_t>(at, at + 4);
  };
  constexpr int PLAIN = 596;  // between the last item slot's dot and the pill
  for (int y = 0; y < bar->frameHeight; ++y) {
    for (int x = bar->frameWidth - 4; x < bar->frameWidth; ++x)
      EXPECT_EQ(pixel(x, y), pixel(PLAIN, y)) << "x " << x << ", y " << y;
  }
}

}  // namespace
