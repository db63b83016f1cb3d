#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/content/painters.h"
#include "tools/content/picture_files.h"

namespace {

const char* const OUTFIT_SHEETS[] = {"erize1",   "erize2bgdr", "erize3bgd", "erize4bgr",
                                     "erize5bg", "erize6bdr",  "erize7bd",  "erize8br",
                                     "erize9b",  "erize10gdr", "erize11gd", "erize12gr",
                                     "erize13g", "erize14dr",  "erize15d",  "erize16r"};

std::vector<uint8_t> Sheet(const std::string& name) {
  return content::GeneratePicture("aaabbb/" + name + ".png");
}

TEST(ContentCharacters, EveryOutfitSheetLooksDifferent) {
  std::vector<std::vector<uint8_t>> sheets;
  for (const char* name : OUTFIT_SHEETS) {
    sheets.push_back(Sheet(name));
  }
  for (size_t a = 0; a < sheets.size(); ++a) {
    for (size_t b = a + 1; b < sheets.size(); ++b) {
      EXPECT_NE(sheets[a], sheets[b]) << OUTFIT_SHEETS[a] << " and " << OUTFIT_SHEETS[b];
    }
  }
}

// A frame of a sheet, painted on its own 32 x 32 cell.
std::vector<uint8_t> Frame(const std::string& name, int frame) {
  constexpr int CELL = 32;
  std::vector<uint8_t> pixels(CELL * CELL * 4, 0);
  const content::Painter painter = content::PainterFor("aaabbb/" + name + ".png");
  painter({name, 0, frame}, {pixels.data(), CELL, CELL, CELL * 4});
  return pixels;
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
      EXPECT_NE(Frame("erize1", frame), Frame(c.wearing, frame)) << c.part << ", frame " << frame;
    }
  }
}

}  // namespace
