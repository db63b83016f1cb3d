#include <spng.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "shell/asset_catalogue.h"
#include "tools/content/composers.h"
#include "tools/content/content.h"
#include "tools/content/embedded_scores.h"
#include "tools/content/painters.h"
#include "tools/content/score.h"

namespace {

struct DecodedPng {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgba;

  const uint8_t* Pixel(int x, int y) const { return &rgba[(y * width + x) * 4]; }
};

DecodedPng DecodePng(const std::vector<uint8_t>& png) {
  DecodedPng image;
  spng_ctx* context = spng_ctx_new(0);
  spng_set_png_buffer(context, png.data(), png.size());
  spng_ihdr header{};
  size_t size = 0;
  const bool decoded = spng_get_ihdr(context, &header) == 0 &&
                       spng_decoded_image_size(context, SPNG_FMT_RGBA8, &size) == 0 &&
                       (image.rgba.resize(size), true) &&
                       spng_decode_image(context, image.rgba.data(), size, SPNG_FMT_RGBA8, 0) == 0;
  spng_ctx_free(context);
  if (!decoded) {
    throw std::runtime_error("undecodable PNG");
  }
  image.width = header.width;
  image.height = header.height;
  return image;
}

const PictureSheet& SheetNamed(std::string_view file) {
  for (const PictureSheet& sheet : pictureSheets) {
    if (file == sheet.file) {
      return sheet;
    }
  }
  throw std::invalid_argument(std::string(file));
}

class ContentSheetTest : public testing::TestWithParam<const char*> {};

TEST_P(ContentSheetTest, HasTheCatalogueGridOfBorderedSeeThroughFrames) {
  const PictureSheet& sheet = SheetNamed(GetParam());
  const DecodedPng png = DecodePng(content::GenerateFile(sheet.file));
  ASSERT_EQ(png.width, static_cast<uint32_t>(sheet.columns * sheet.frameWidth));
  ASSERT_EQ(png.height, static_cast<uint32_t>(sheet.rows * sheet.frameHeight));

  std::vector<uint32_t> borderColours;
  for (int frame = 0; frame < sheet.columns * sheet.rows; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const int left = frame % sheet.columns * sheet.frameWidth;
    const int top = frame / sheet.columns * sheet.frameHeight;
    const int right = left + sheet.frameWidth - 1;
    const int bottom = top + sheet.frameHeight - 1;
    if (frame >= sheet.frames) {
      EXPECT_EQ(png.Pixel(left + sheet.frameWidth / 2, top + sheet.frameHeight / 2)[3], 0);
      continue;
    }
    for (const uint8_t* corner : {png.Pixel(left, top), png.Pixel(right, bottom)}) {
      EXPECT_EQ(corner[3], 255);
    }
    const uint8_t insideAlpha = png.Pixel(left + 2, top + 2)[3];
    EXPECT_GT(insideAlpha, 0);
    EXPECT_LT(insideAlpha, 255);
    uint32_t colour = 0;
    std::memcpy(&colour, png.Pixel(left, top), 4);
    if (!borderColours.empty()) {
      EXPECT_NE(colour, borderColours.back()) << "same colour as the frame before";
    }
    borderColours.push_back(colour);
  }
}

INSTANTIATE_TEST_SUITE_P(SmallSheets, ContentSheetTest,
                         testing::Values("aaabbb/erize1.png",           // 4 x 4 of 32 x 32
                                         "aaabbb/tiisaihosi.png",       // 5 x 5 frames
                                         "aaabbb/sukautargarbera.png",  // mostly empty cells
                                         "aaabbb/mojihissatuwaza.png"));

TEST(ContentFiles, SameNameGivesSameBytesInTheFormatOfItsExtension) {
  const struct {
    const char* file;
    std::string_view magic;
  } cases[] = {
      {"aaabbb/renga.png", "\x89PNG"},
      {"cccddd/bgm_door.ogg", "OggS"},
      {"cccddd/bgm_hissatu_siru.mp3", "\xff\xfb"},  // MPEG-1 layer III frame sync
  };
  for (const auto& [file, magic] : cases) {
    SCOPED_TRACE(file);
    const std::vector<uint8_t> first = content::GenerateFile(file);
    ASSERT_GT(first.size(), magic.size());
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(first.data()), magic.size()), magic);
    EXPECT_EQ(first, content::GenerateFile(file));
  }
}

TEST(ContentCatalogue, EveryFileHasAPainterOrComposerAndNothingElseIsGenerated) {
  for (const SoundFile& sound : soundFiles) {
    EXPECT_NE(content::ComposerFor(sound.file), nullptr) << sound.file;
  }
  for (const PictureSheet& sheet : pictureSheets) {
    EXPECT_NE(content::PainterFor(sheet.file), nullptr) << sheet.file;
  }
  EXPECT_EQ(content::CatalogueFiles().size(),
            static_cast<size_t>(SOUND_FILE_COUNT + PICTURE_SHEET_COUNT));
  EXPECT_FALSE(content::IsCatalogueFile("aaabbb/missing.png"));
  EXPECT_THROW(content::GenerateFile("cccddd/missing.ogg"), std::invalid_argument);
}

TEST(ContentScore, ReadsPitchesLengthsRestsAndVoices) {
  const content::Score score = content::ParseScore(
      "# comment\n"
      "tempo 120\n"
      "voice square 0.25\n"
      "a4/4 c#5/8 bb3/2. | r/16  # trailing comment\n"
      "voice sine 0.5\n"
      "a5/1 a5/2\n");
  ASSERT_EQ(score.voices.size(), 2u);
  const auto& notes = score.voices[0].notes;
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_DOUBLE_EQ(notes[0].hz, 440.0);
  EXPECT_NEAR(notes[1].hz, 554.37, 0.01);
  EXPECT_NEAR(notes[2].hz, 233.08, 0.01);
  EXPECT_DOUBLE_EQ(notes[3].hz, 0.0);
  EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
  EXPECT_DOUBLE_EQ(notes[2].beats, 3.0);
  EXPECT_EQ(score.voices[1].wave, content::Wave::Sine);
  EXPECT_DOUBLE_EQ(content::ScoreSeconds(score), 3.0);  // the longer voice: six beats at 120
}

TEST(ContentScore, NamesTheLineOfAMistake) {
  const struct {
    const char* text;
    const char* line;
  } mistakes[] = {
      {"tempo 120\nvoice square 0.2\nc4/4 h4/4\n", "line 3"},
      {"tempo 120\nvoice square 0.2\nc4/4 c4\n", "line 3"},
      {"tempo 120\nvoice square 0.2\nc4/4 c4/3x\n", "line 3"},
      {"tempo 120\nvoice organ 0.2\nc4/4\n", "line 2"},
      {"c4/4\n", "line 1"},
  };
  for (const auto& [text, line] : mistakes) {
    try {
      content::ParseScore(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(line)) << error.what();
    }
  }
}

TEST(ContentScore, EveryBuiltInScoreIsAFewSecondsLong) {
  ASSERT_GT(content::EMBEDDED_SCORE_COUNT, 0);
  for (int index = 0; index < content::EMBEDDED_SCORE_COUNT; ++index) {
    SCOPED_TRACE(content::EMBEDDED_SCORES[index].name);
    const double seconds =
        content::ScoreSeconds(content::ParseScore(content::EMBEDDED_SCORES[index].text));
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 15.0);
  }
}

}  // namespace
