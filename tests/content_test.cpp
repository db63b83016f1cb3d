/*
 * Checks the content generator and its text formats: sheets and icons have the sizes their
 * catalogue or folder states, chosen files generate the same bytes twice, each catalogue file has
 * a painter or composer, and scores, sprites and script lines parse as written. Sheet sizes are
 * read from the packed archive, while the other tests call the generator directly. The parser
 * tests run tables of small texts, and for a faulty one the thrown std::runtime_error must begin
 * with the number of the offending line. Music goes from score text through ParseScore to
 * RenderScore, whose samples are then measured.
 */
#include <spng.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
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
#include "tools/content/icon.h"
#include "tools/content/orchestra.h"
#include "tools/content/painters.h"
#include "tools/content/palette.h"
#include "tools/content/pixel_sprite.h"
#include "tools/content/score.h"
#include "tools/content/script_lines.h"

namespace {

// The PNG's width and height, read from its header alone.
spng_ihdr PngHeader(const std::vector<uint8_t>& png) {
  // libspng reads from the caller's buffer instead of copying it, so `png` has to stay alive until
  // the context is freed.
  spng_ctx* context = spng_ctx_new(0);
  spng_set_png_buffer(context, png.data(), png.size());
  spng_ihdr header{};
  const int result = spng_get_ihdr(context, &header);
  // Freed before the result is tested, so that the throw below cannot leak the context.
  spng_ctx_free(context);
  if (result != 0) {
    throw std::runtime_error("unreadable PNG header");
  }
  return header;
}

// A wrong size is reported and the loop goes on to the next sheet, but an entry that cannot be
// read ends the test, since there are no bytes to take a header from.
TEST(ContentSheets, EverySheetInThePictureArchiveHasItsCatalogueGrid) {
  archive::Reader pictures;
  ASSERT_TRUE(pictures.Open(std::string(VELMORA_DATA_DIR) + "/aaabbb.vm", VELMORA_ARCHIVE_KEY));
  for (const PictureSheet& sheet : pictureSheets) {
    SCOPED_TRACE(sheet.file);
    // The archive is the folder: "aaabbb/erize1.png" is its entry "erize1.png".
    const std::string_view entry = std::string_view(sheet.file).substr(sizeof "aaabbb/" - 1);
    // The cut above subtracts 1 because sizeof counts the literal's closing null: 8 - 1 = 7
    // characters go, and the entry name starts after the slash.
    const std::optional<std::vector<uint8_t>> png = pictures.Read(entry);
    ASSERT_TRUE(png.has_value());
    const spng_ihdr image = PngHeader(*png);
    // A sheet is one image holding a grid of frames: 4 columns of 32 pixels, for example, need a
    // width of 128. The casts match the unsigned fields of the PNG header.
    EXPECT_EQ(image.width, static_cast<uint32_t>(sheet.columns * sheet.frameWidth));
    EXPECT_EQ(image.height, static_cast<uint32_t>(sheet.rows * sheet.frameHeight));
  }
}

TEST(ContentIcon, EachSizeIsDrawnAtTheSizeItsFolderNames) {
  // With an empty list the loop below would pass without having checked anything.
  ASSERT_FALSE(content::IconFiles().empty());
  for (std::string_view file : content::IconFiles()) {
    SCOPED_TRACE(file);
    // The path begins with its size, so the text before the first 'x' is the number:
    // "20x20/apps/velmora.png" would give 20. A path that does not start with a number makes
    // std::stoul throw, which fails the test.
    const uint32_t size = std::stoul(std::string(file.substr(0, file.find('x'))));
    const spng_ihdr image = PngHeader(content::IconPng(file));
    EXPECT_EQ(image.width, size);
    EXPECT_EQ(image.height, size);
  }
  // A size that is not among the icon files is refused, not drawn on demand.
  EXPECT_THROW(content::IconPng("20x20/apps/velmora.png"), std::invalid_argument);
}

// One file stands for each extension. Both results are compared whole, so output that took in the
// clock, an unseeded random number or leftovers of the call before would fail here.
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
    // Stops the test before the next line would view magic.size() bytes of a shorter vector.
    ASSERT_GT(first.size(), magic.size());
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(first.data()), magic.size()), magic);
    EXPECT_EQ(first, content::GenerateFile(file));
  }
}

// Compares the catalogue with the generator in both directions: each listed file must have its
// maker, and the makers must not know files that are not listed.
TEST(ContentCatalogue, EveryFileHasAPainterOrComposerAndNothingElseIsGenerated) {
  for (const SoundFile& sound : soundFiles) {
    EXPECT_NE(content::ComposerFor(sound.file), nullptr) << sound.file;
  }
  // Each sheet is painted by exactly one group, so no sheet is left out or drawn twice.
  std::map<std::string, int> groupsPainting;
  // A new painter group has to join this list, or its sheets are counted as painted by no group.
  for (auto group : {content::CharacterPainters, content::CreaturePainters, content::ThingPainters,
                     content::TilePainters, content::TitlePainters, content::StoryPainters,
                     content::LetteringPainters}) {
    for (const content::SheetPainter& entry : group()) {
      ++groupsPainting[entry.file];
    }
  }
  for (const PictureSheet& sheet : pictureSheets) {
    EXPECT_NE(content::PainterFor(sheet.file), nullptr) << sheet.file;
    // For a sheet that no group paints, operator[] inserts a count of 0, which fails the
    // comparison just as a 2 would.
    EXPECT_EQ(groupsPainting[sheet.file], 1) << sheet.file;
  }
  // The loop above has put every catalogue sheet into the map, so a larger size means that some
  // group paints a file the catalogue lacks.
  EXPECT_EQ(groupsPainting.size(), static_cast<size_t>(PICTURE_SHEET_COUNT));
  EXPECT_EQ(content::CatalogueFiles().size(),
            static_cast<size_t>(SOUND_FILE_COUNT + PICTURE_SHEET_COUNT));
  EXPECT_FALSE(content::IsCatalogueFile("aaabbb/missing.png"));
  EXPECT_THROW(content::GenerateFile("cccddd/missing.ogg"), std::invalid_argument);
}

// The last note of a one-voice score made of `voice` and `notes`.
content::ScoreNote LastNote(const std::string& voice, const std::string& notes) {
  const content::Score score = content::ParseScore("tempo 120\n" + voice + "\n" + notes + "\n");
  // For a voice without notes size() - 1 wraps round to the largest size_t, and at() then throws
  // instead of reading outside the vector.
  return score.voices.at(0).notes.at(score.voices[0].notes.size() - 1);
}

// Only the last note is checked, so the notes before it show what carries over: in "ff c4/4 p
// d4/4" the later mark wins and gives 48. Keys are MIDI numbers, with c4 at 60 and a4 nine
// semitones up at 69. A beat is a quarter note: "/8" is 0.5, the dot in "/2." makes 2 x 1.5 = 3,
// and "/2+8" adds 2 + 0.5 = 2.5. A rest is a note with no keys, and 80 is the velocity where no
// mark is given.
TEST(ContentScore, ReadsPitchesLengthsChordsDynamicsAndDrums) {
  const struct {
    const char* voice;
    const char* notes;
    std::vector<int> keys;
    double beats;
    int velocity;
  } cases[] = {
      {"voice piano", "a4/4", {69}, 1.0, 80},
      {"voice piano", "c#5/8", {73}, 0.5, 80},
      {"voice piano", "bb3/2. | r/16  # comment", {}, 0.25, 80},
      {"voice piano", "bb3/2.", {58}, 3.0, 80},
      {"voice piano", "c4:e4:g4/2+8", {60, 64, 67}, 2.5, 80},
      {"voice piano", "pp c4/4 d4/4", {62}, 1.0, 32},
      {"voice piano", "ff c4/4 p d4/4", {62}, 1.0, 48},
      {"voice piano", "fff c-1/4", {0}, 1.0, 127},
      {"voice drums", "kick:hat/8", {36, 42}, 0.5, 80},
      {"voice drums", "mp snare/4 crash/1", {49}, 4.0, 64},
  };
  for (const auto& [voice, notes, keys, beats, velocity] : cases) {
    SCOPED_TRACE(notes);
    const content::ScoreNote note = LastNote(voice, notes);
    EXPECT_EQ(note.keys, keys);
    EXPECT_DOUBLE_EQ(note.beats, beats);
    EXPECT_EQ(note.velocity, velocity);
  }
}

// The first row shows the defaults, volume 0.8 and pan 0. An instrument given by number counts
// from 1 in the text but from 0 in `program`, so 49 becomes 48. Volume and pan may come in either
// order.
TEST(ContentScore, ReadsVoiceInstrumentsVolumesAndPlaces) {
  const struct {
    const char* line;
    bool percussion;
    int program;
    double volume;
    double pan;
  } cases[] = {
      {"voice celesta", false, 8, 0.8, 0.0},
      {"voice 49 volume 0.5 pan -1", false, 48, 0.5, -1.0},
      {"voice pizzicato pan 0.25 volume 1", false, 45, 1.0, 0.25},
      {"voice drums volume 0.3", true, 0, 0.3, 0.0},
  };
  for (const auto& [line, percussion, program, volume, pan] : cases) {
    SCOPED_TRACE(line);
    const content::ScoreVoice voice =
        content::ParseScore(std::string("tempo 100\n") + line + "\nr/4\n").voices.at(0);
    EXPECT_EQ(voice.percussion, percussion);
    // The program in the table's drum row is only a filler, so it is not compared.
    if (!percussion) {
      EXPECT_EQ(voice.program, program);
    }
    EXPECT_DOUBLE_EQ(voice.volume, volume);
    EXPECT_DOUBLE_EQ(voice.pan, pan);
  }
}

// The inner repeat runs in full on each pass of the outer one: c and three d's, twice, then the e
// after both, which makes nine notes.
TEST(ContentScore, ReadsTrackSettingsAndNestedRepeats) {
  const content::Score score = content::ParseScore(
      "tempo 90\n"
      "loop\n"
      "reverb 100\n"
      "ringout 1.5\n"
      "voice piano\n"
      "repeat 2\n"
      "c4/4\n"
      "repeat 3\n"
      "d4/8\n"
      "end\n"
      "end\n"
      "e4/4\n"
      "voice cello\n"
      "c2/1\n");
  EXPECT_TRUE(score.loops);
  EXPECT_EQ(score.reverb, 100);
  EXPECT_DOUBLE_EQ(score.ringOutSeconds, 1.5);
  // The lines below index voices[0], so a wrong count has to end the test here.
  ASSERT_EQ(score.voices.size(), 2u);
  std::vector<int> keys;
  for (const content::ScoreNote& note : score.voices[0].notes) {
    keys.push_back(note.keys.at(0));
  }
  EXPECT_EQ(keys, (std::vector<int>{60, 62, 62, 62, 60, 62, 62, 62, 64}));
  // The longer voice: 2 x (1 + 3 x 0.5) + 1 = 6 beats at 90 a minute.
  EXPECT_DOUBLE_EQ(content::ScoreSeconds(score), 4.0);
  // A score loops only when it has a "loop" line.
  EXPECT_FALSE(content::ParseScore("tempo 90\nvoice piano\nc4/4\n").loops);
  // An empty repeat, however long, adds nothing and is done at once.
  EXPECT_TRUE(content::ParseScore("tempo 120\nvoice piano\nrepeat 98830833\nend\n")
                  .voices.at(0)
                  .notes.empty());
}

TEST(ContentScore, NamesTheLineOfAMistake) {
  const struct {
    const char* text;
    const char* line;
  } mistakes[] = {
      {"tempo 120\nvoice piano\nc4/4 h4/4\n", "line 3"},
      {"tempo 120\nvoice piano\nc4/4 c4\n", "line 3"},
      {"tempo 120\nvoice piano\nc4/4 c4/3x\n", "line 3"},
      {"tempo 120\nvoice piano\nc4/4+\n", "line 3"},
      {"tempo 120\nvoice piano\nc10/4\n", "line 3"},
      {"tempo 120\nvoice piano\nmezzo c4/4\n", "line 3"},
      {"tempo 120\nvoice drums\nc4/4\n", "line 3"},
      {"tempo 120\nvoice piano\nkick/4\n", "line 3"},
      {"tempo 120\nvoice organic\nc4/4\n", "line 2"},
      {"tempo 120\nvoice 129\nc4/4\n", "line 2"},
      {"tempo 120\nvoice piano volume 2\nc4/4\n", "line 2"},
      {"tempo 120\nvoice piano pan\nc4/4\n", "line 2"},
      {"tempo 120\nvoice piano loud 1\nc4/4\n", "line 2"},
      {"tempo 120\nvoice piano\nc4/4\ntempo 90\n", "line 4"},
      {"tempo 120\nloop 2\nvoice piano\nc4/4\n", "line 2"},
      {"reverb 200\ntempo 120\nvoice piano\nc4/4\n", "line 1"},
      {"tempo 120\nringout 11\nvoice piano\nc4/4\n", "line 2"},
      {"tempo 120\nvoice piano\nrepeat 0\nc4/4\nend\n", "line 3"},
      {"tempo 120\nvoice piano\nc4/4\nend\n", "line 4"},
      {"tempo 120\nvoice piano\nrepeat 2\nc4/4\n", "line 3"},
      {"tempo 120\nvoice piano\nrepeat 2\nc4/4\nvoice cello\nc2/4\nend\n", "line 5"},
      {"c4/4\n", "line 1"},
      {"tempo 120\nvoice piano\nc477777777:e4:g4/2+8\n", "line 3"},
      {"tempo 120\nvoice piano\nc-2147483648/4\n", "line 3"},
      {"tempo nan\nvoice piano\nc4/4\n", "line 1"},
      {"tempo 120\nvoice piano volume nan\nc4/4\n", "line 2"},
      {"tempo 120\nvoice piano\nrepeat 1000000\nrepeat 1000000\nc4/4\nend\nend\n", "line 6"},
  };
  for (const auto& [text, line] : mistakes) {
    try {
      content::ParseScore(text);
      // Reached only when the parser accepts the text; it records the failure and lets the
      // remaining rows run.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      // Only std::runtime_error is caught. A std::out_of_range or std::invalid_argument escaping
      // from a number conversion is a logic_error, so it would end the test as a failure.
      EXPECT_TRUE(std::string_view(error.what()).starts_with(line)) << error.what();
    }
  }
}

// How the game plays each track, and so how long it may be. The game plays a track at 60
// frames a second.
TEST(ContentScore, EveryTrackFitsHowTheGamePlaysIt) {
  // The limits follow from frame counts at 60 a second: 14250 frames are 237.5 seconds and 3201
  // are 53.35. The ending's limit of 146 seconds is 8760 frames, just within its 8763.
  const struct {
    const char* name;
    bool loops;
    double minSeconds;
    double maxSeconds;  // exclusive
  } tracks[] = {
      // Once per 60-second title cycle, ending within its last second so that the tune's
      // return sounds meant rather than after a silence.
      {"vm_title_bgm", false, 59.0, 60.0},
      // Looped, or played once through a prologue of at least about two minutes (the walks,
      // every line at its quickest, the walks out and the synopsis).
      {"vm_proro_bgm", true, 124.0, 300.0},
      {"vm_field_bgm", true, 30.0, 180.0},
      {"vm_company_bgm", true, 30.0, 180.0},
      // Once through the whole battle of 14250 frames, then looped under the talk after it.
      {"vm_boss_bgm", true, 14250 / 60.0, 300.0},
      // Once, within the game-over screen's 3201 frames.
      {"vm_gameover_bgm", false, 20.0, 3201 / 60.0},
      // Once, from 116 frames before the ending to the ending's last frame, 8763 frames on.
      {"vm_ending_bgm", false, 90.0, 146.0},
      {"vm_omake_bgm", true, 30.0, 180.0},
  };
  // Together with the lookup of each name below, the equal count shows that no embedded score is
  // missing from the table, so a new track needs a row here.
  ASSERT_EQ(content::SOUND_SOURCES.count, static_cast<int>(std::size(tracks)));
  for (const auto& [name, loops, minSeconds, maxSeconds] : tracks) {
    SCOPED_TRACE(name);
    const char* text = content::FindEmbeddedSource(content::SOUND_SOURCES,
                                                   "scores/" + std::string(name) + ".score");
    ASSERT_NE(text, nullptr);
    const content::Score score = content::ParseScore(text);
    EXPECT_EQ(score.loops, loops);
    // The limits apply to the rendered length, which sets the number of frames RenderScore
    // returns, and not to the written beats alone.
    EXPECT_GE(content::RenderedSeconds(score), minSeconds);
    EXPECT_LT(content::RenderedSeconds(score), maxSeconds);
    // A voice a beat short or long would drift out of step with the others, and its loop too.
    for (const content::ScoreVoice& voice : score.voices) {
      double beats = 0.0;
      for (const content::ScoreNote& note : voice.notes) {
        beats += note.beats;
      }
      // Turns beats into seconds as 6 beats x 60 / 90 = 4. EXPECT_DOUBLE_EQ allows for the tiny
      // rounding errors of adding up many note lengths.
      EXPECT_DOUBLE_EQ(beats * 60.0 / score.tempo, content::ScoreSeconds(score));
    }
  }
}

TEST(ContentMusic, ATrackRendersTheSameEveryTimeInStereoBelowFullScale) {
  const content::Score score = content::ParseScore(
      content::FindEmbeddedSource(content::SOUND_SOURCES, "scores/vm_gameover_bgm.score"));
  const content::Pcm first = content::RenderScore(score);
  EXPECT_EQ(first.channels, 2);
  // The length in seconds is rounded to the nearest whole frame, and a frame holds one sample for
  // each of the two channels.
  EXPECT_EQ(first.Frames(), static_cast<size_t>(std::lround(content::RenderedSeconds(score) *
                                                            content::SAMPLE_RATE)));
  const auto [low, high] = std::minmax_element(first.samples.begin(), first.samples.end());
  // Both limits are strict, so a single sample resting at full scale, as clipped sound does, fails
  // the test.
  EXPECT_GT(*low, -32767);
  EXPECT_LT(*high, 32767);
  // Rendering the same parsed score again must match sample for sample, so a render may not leave
  // anything behind that alters the next one.
  EXPECT_EQ(first.samples, content::RenderScore(score).samples);
}

// Largest change between neighbouring samples of one channel; `wrapAround` counts the step from
// the last frame back to the first as well.
int LargestStep(const content::Pcm& pcm, bool wrapAround) {
  int largest = 0;
  const size_t frames = pcm.Frames();
  // The wrapping pass adds one more round in which frame equals frames: (frame - 1) is then the
  // last frame and frame % frames is 0. With 4 frames the steps are 0-1, 1-2, 2-3 and 3-0. Without
  // any frames the loop never starts, so there is no modulo by zero.
  for (size_t frame = 1; frame < frames + (wrapAround ? 1 : 0); ++frame) {
    for (int channel = 0; channel < pcm.channels; ++channel) {
      // Held as int because two 16-bit samples can lie up to 65535 apart, more than int16_t can
      // hold.
      const int before = pcm.samples[(frame - 1) * pcm.channels + channel];
      const int now = pcm.samples[(frame % frames) * pcm.channels + channel];
      largest = std::max(largest, std::abs(now - before));
    }
  }
  return largest;
}

TEST(ContentMusic, ALoopRunsOnFromItsEndIntoItsStartWithoutAJump) {
  // Strings held across the seam: without the ring-out carried to the start, the loop would
  // leap from full sound back to the silence before the first note.
  const content::Pcm loop =
      content::RenderScore(content::ParseScore("tempo 120\nloop\nvoice strings\nff c4:e4:g4/1\n"));
  // The wrapped count includes every step of the plain one, so the two are equal exactly when the
  // step across the seam is no larger than the largest step inside the loop.
  EXPECT_EQ(LargestStep(loop, true), LargestStep(loop, false));
}

}  // namespace

namespace {

// A second "colours" block gives the letter o a new meaning for the sprites after it: outline in
// dot, gold in gold_dot. A row too short for its sprite is named by its own line, and so is a
// second sprite of the same name.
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

// Comments and blank lines are skipped but still counted, frame numbers may leave gaps, and a '|'
// in the words becomes a line break. A number needs a space and then real words after it, so "3",
// "3   " and "7x words" are all refused, as is a second line for the same frame.
TEST(ContentScript, ReadsOneLinePerFrameAndNamesTheLineOfAMistake) {
  const content::ScriptLines lines =
      content::ParseScriptLines("# prologue\n0 Erize: Morning!\n\n12  Shiruco: Hm.|Late again.\n");
  // at() below throws for a frame without a line, so the size is settled first.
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
