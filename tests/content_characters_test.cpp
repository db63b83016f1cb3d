/*
 * Paints Erize's sheets and compares raw pixels to check that her outfits can be told apart. One
 * test compares whole sheets with each other; the other goes frame by frame against erize1, so a
 * part hidden in a single frame is caught.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content_fixture.h"
#include "tools/content/picture_files.h"

namespace {

const char* const OUTFIT_SHEETS[] = {"erize1",   "erize2bgdr", "erize3bgd", "erize4bgr",
                                     "erize5bg", "erize6bdr",  "erize7bd",  "erize8br",
                                     "erize9b",  "erize10gdr", "erize11gd", "erize12gr",
                                     "erize13g", "erize14dr",  "erize15d",  "erize16r"};

std::vector<uint8_t> Sheet(const std::string& name) {
  return content::GeneratePicture(SheetFile(name));
}

TEST(ContentCharacters, EveryOutfitSheetLooksDifferent) {
  std::vector<std::vector<uint8_t>> sheets;
  for (const char* name : OUTFIT_SHEETS) {
    sheets.push_back(Sheet(name));
  }
  // Starting b at a + 1 meets each pair once and never a sheet with itself: 16 sheets make 120
  // comparisons.
  for (size_t a = 0; a < sheets.size(); ++a) {
    for (size_t b = a + 1; b < sheets.size(); ++b) {
      EXPECT_NE(sheets[a], sheets[b]) << OUTFIT_SHEETS[a] << " and " << OUTFIT_SHEETS[b];
    }
  }
}

TEST(ContentCharacters, EachOutfitPartShowsWhicheverWaySheFacesAndSteps) {
  struct Case {
    const char* part;
    const char* wearing;
  };
  const Case CASES[] = {
      {"boots", "erize9b"}, {"gloves", "erize13g"}, {"armour", "erize15d"}, {"cape", "erize16r"}};
  for (const Case& c : CASES) {
    for (int frame = 0; frame < 16; ++frame) {
      EXPECT_NE(PaintFrame(SheetFile("erize1"), frame), PaintFrame(SheetFile(c.wearing), frame))
          << c.part << ", frame " << frame;
    }
  }
}

}  // namespace
