#include <spng.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "shell/asset_catalogue.h"
#include "tools/content/composers.h"
#include "tools/content/content.h"
#include "tools/content/embedded_sources.h"
#include "tools/content/painters.h"
#include "tools/content/palette.h"
#include "tools/content/pixel_sprite.h"
#include "tools/content/score.h"
#include "tools/content/script_lines.h"

namespace {

// The PNG's width and height, read from its header alone.
spng_ihdr PngHeader(const std::vector<uint8_t>& png) {
  spng_ctx* context = spng_ctx_new(0);
  spng_set_png_buffer(context, png.data(), png.size());
  spng_ihdr header{};
  const int result = spng_get_ihdr(context, &header);
  spng_ctx_free(context);
  if (result != 0) {
    throw std::runtime_error("unreadable PNG header");
  }
  return header;
}

TEST(ContentSheets, EverySheetInThePictureArchiveHasItsCatalogueGrid) {
  archive::Reader pictures;
  ASSERT_TRUE(pictures.Open(std::string(VELMORA_DATA_DIR) + "/aaabbb.vm", VELMORA_ARCHIVE_KEY));
  for (const PictureSheet& sheet : pictureSheets) {
    SCOPED_TRACE(sheet.file);
    // The archive is the folder: "aaabbb/erize1.png" is its entry "erize1.png".
    const std::string_view entry = std::string_view(sheet.file).substr(sizeof "aaabbb/" - 1);
    const std::optional<std::vector<uint8_t>> png = pictures.Read(entry);
    ASSERT_TRUE(png.has_value());
    const spng_ihdr image = PngHeader(*png);
    EXPECT_EQ(image.width, static_cast<uint32_t>(sheet.columns * sheet.frameWidth));
    EXPECT_EQ(image.height, static_cast<uint32_t>(sheet.rows * sheet.frameHeight));
  }
}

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
  ASSERT_GT(content::SOUND_SOURCES.count, 0);
  for (int index = 0; index < content::SOUND_SOURCES.count; ++index) {
    SCOPED_TRACE(content::SOUND_SOURCES.files[index].path);
    const double seconds =
        content::ScoreSeconds(content::ParseScore(content::SOUND_SOURCES.files[index].text));
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 15.0);
  }
}

}  // namespace

namespace {

TEST(ContentSprites, ReadsKeysSizesAndRowsAndNamesTheLineOfAMistake) {
  const content::SpriteBook book = content::SpriteBook::Parse(
      "# two sprites\ncolours\n  . none\n  o outline\nsprite dot 2x1\no.\n"
      "colours\n  o gold\nsprite gold_dot 1x1\no\n");
  EXPECT_EQ(book.Get("dot").width, 2);
  EXPECT_EQ(book.Get("dot").At(0, 0).r, content::palette::OUTLINE.r);
  EXPECT_EQ(book.Get("dot").At(1, 0).a, 0);
  EXPECT_EQ(book.Get("gold_dot").At(0, 0).g, content::palette::GOLD.g);
  EXPECT_THROW(book.Get("missing"), std::out_of_range);

  const struct {
    const char* text;
    const char* line;
  } mistakes[] = {
      {"colours\n  o mauve\n", "line 2:"},
      {"colours\n  o outline\nsprite a 2x1\no\n", "line 4:"},
      {"colours\n  o outline\nsprite a 1x2\no\n", "line 4:"},
      {"colours\n  o outline\nsprite a 1x1\nx\n", "line 4:"},
      {"sprite a 0x1\n", "line 1:"},
      {"colours\n  o outline\nsprite a 1x1\no\nsprite a 1x1\no\n", "line 5:"},
  };
  for (const auto& [text, line] : mistakes) {
    try {
      content::SpriteBook::Parse(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(line)) << error.what();
    }
  }
}

TEST(ContentScript, ReadsOneLinePerFrameAndNamesTheLineOfAMistake) {
  const content::ScriptLines lines =
      content::ParseScriptLines("# prologue\n0 Erize: Morning!\n\n12  Shiruco: Hm.|Late again.\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.at(0), "Erize: Morning!");
  EXPECT_EQ(lines.at(12), "Shiruco: Hm.\nLate again.");

  const struct {
    const char* text;
    const char* line;
  } mistakes[] = {
      {"0 fine\nno number\n", "line 2:"}, {"3\n", "line 1:"},        {"3   \n", "line 1:"},
      {"1 a\n1 b\n", "line 2:"},          {"7x words\n", "line 1:"},
  };
  for (const auto& [text, line] : mistakes) {
    try {
      content::ParseScriptLines(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(line)) << error.what();
    }
  }
}

}  // namespace
