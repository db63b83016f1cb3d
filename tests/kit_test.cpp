// The kit on its own: loading, blending, clipping, turning, sounds, random numbers, the trace, and
// where and how the window build shows the canvas.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_area.h"
#include "platform/decoder_threads.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/screenshots.h"
#include "platform/sharp_scaler.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "tests/kit_fixture.h"

namespace {

// Fixture tests encode small generated pictures, write them into an archive in a temporary folder,
// start the kit on it, then draw and read single canvas pixels back. Trace tests compare the text
// lines that the calls leave in a TraceCapture, and the later tests run functions such as
// SharpTaps or CanvasAreaIn over tables of cases. Canvas, blend mode and handles are state of the
// kit and outlast a single call, so the drawing tests begin with a fresh kit, and a test that
// changes the blend mode sets it back.
constexpr uint32_t WHITE = 0xffffff;

struct Rgb {
  int r, g, b;
};

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and the mask drops whatever the
// top byte holds: 0xc86400 gives 200, 100, 0.
Rgb PixelAt(int x, int y) {
  uint32_t pixel = kit::CanvasPixel(x, y);
  return {int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
}

// Each channel may be off by one, because premultiplying and blending in whole numbers can each
// round. The checks don't stop the test, so one run reports every wrong channel with its position.
void ExpectPixelNear(int x, int y, Rgb expected) {
  Rgb actual = PixelAt(x, y);
  EXPECT_NEAR(actual.r, expected.r, 1) << "at " << x << "," << y;
  EXPECT_NEAR(actual.g, expected.g, 1) << "at " << x << "," << y;
  EXPECT_NEAR(actual.b, expected.b, 1) << "at " << x << "," << y;
}

// A fresh kit whose picture archive holds the given sheets.
class KitTest : public ::testing::Test {
 protected:
  // Takes ready-made bytes through `entries`, which is how tests put broken PNGs beside good ones,
  // and appends the encoded sheets to them. The archive must be on disk before the kit starts on
  // its folder.
  void Start(const std::vector<std::pair<std::string, TestPicture>>& sheets,
             std::vector<archive::Entry> entries = {}) {
    for (const auto& [name, picture] : sheets)
      entries.push_back({name, EncodePng(picture)});
    WriteArchive(data_.path(), "aaabbb", entries);
    StartFreshKit(data_.path());
  }

  // Loads the picture as a grid of one cell, so width and height must equal the sheet's real size.
  // A refused load fails the test and returns 0, the handle that draws nothing.
  int LoadOne(const std::string& name, int width, int height) {
    int handle = 0;
    EXPECT_EQ(LoadDivGraph(("aaabbb/" + name).c_str(), 1, 1, 1, width, height, &handle), 0);
    return handle;
  }

  // A member rather than a local of Start, so the folder is still there when the test loads from
  // it later.
  TempFolder data_;
};

TEST_F(KitTest, BlendsByPictureAlphaAndDrawParameter) {
  struct Case {
    int transparent;
    int blendMode;
    int param;
    double paramFraction;  // the parameter as it acts, clamped to 0..255
  };
  // Parameters 300 and -20 lie outside the range and must act as 255 and 0. The NOBLEND cases pass
  // 0 yet expect a fraction of 1, which shows that this mode ignores its parameter.
  const Case cases[] = {
      {TRUE, DX_BLENDMODE_NOBLEND, 0, 1.0},         {FALSE, DX_BLENDMODE_NOBLEND, 0, 1.0},
      {TRUE, DX_BLENDMODE_ALPHA, 128, 128 / 255.0}, {FALSE, DX_BLENDMODE_ALPHA, 128, 128 / 255.0},
      {FALSE, DX_BLENDMODE_ALPHA, 300, 1.0},        {TRUE, DX_BLENDMODE_ALPHA, -20, 0.0},
  };
  // A (200, 100, 0) picture at alpha 128, drawn over white. Kept premultiplied, a picture drawn
  // without transparency shows its colour as if laid over black.
  const double pictureAlpha = 128 / 255.0;
  Start({{"half.png", SolidPicture(4, 4, 200, 100, 0, 128)}});
  int handle = LoadOne("half.png", 4, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "transparent " << c.transparent << " param " << c.param);
    // White is laid down again for each case, or the blends would pile up on one another.
    DrawBox(0, 0, 640, 480, WHITE, TRUE);
    SetDrawBlendMode(c.blendMode, c.param);
    DrawGraph(10, 10, handle, c.transparent);
    // The mode stays in force until changed, so left alone it would also thin the white box of the
    // next case.
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // With transparency and parameter 128, coverage is 0.502 * 0.502 = 0.252, and red becomes 200
    // * 0.252 + 255 * 0.748 = 241. Without transparency coverage is 0.502 while the colour is
    // still premultiplied, so red is 50.4 + 127 = 177.
    double coverage = (c.transparent ? pictureAlpha : 1.0) * c.paramFraction;
    auto expected = [&](int channel) {
      return int(std::lround(channel * pictureAlpha * c.paramFraction + 255 * (1 - coverage)));
    };
    ExpectPixelNear(11, 11, {expected(200), expected(100), expected(0)});
    // The 4 x 4 picture at 10 covers 10 to 13, so 14 is the first pixel outside it.
    ExpectPixelNear(14, 14, {255, 255, 255});
  }
}

TEST_F(KitTest, DrawsClipToTheScreenAndBoxesAreHalfOpen) {
  Start({{"red.png", SolidPicture(3, 3, 255, 0, 0, 255)}});
  int red = LoadOne("red.png", 3, 3);
  // At -1 the 3 x 3 picture covers -1 to 1, leaving a 2 x 2 corner visible. At 639, 479 a single
  // pixel of it is left on the canvas.
  DrawGraph(-1, -1, red, TRUE);
  DrawGraph(639, 479, red, TRUE);
  // Both land wholly outside, by far enough that a sloppy clip would compute positions beyond the
  // canvas memory.
  DrawGraph(100000, -100000, red, TRUE);
  DrawGraph(-100000, 200, red, TRUE);
  ExpectPixelNear(1, 1, {255, 0, 0});
  ExpectPixelNear(2, 2, {0, 0, 0});
  ExpectPixelNear(639, 479, {255, 0, 0});
  ExpectPixelNear(638, 479, {0, 0, 0});

  // The second corner is excluded: the box fills columns 100 to 109 and rows 100 to 104.
  DrawBox(100, 100, 110, 105, GetColor(0, 255, 0), TRUE);
  ExpectPixelNear(109, 104, {0, 255, 0});
  ExpectPixelNear(110, 104, {0, 0, 0});
  ExpectPixelNear(109, 105, {0, 0, 0});
  // Clipped at the left, top and right, this leaves rows 0 to 2 across the whole width.
  DrawBox(-50, -50, 5000, 3, GetColor(0, 0, 255), TRUE);
  ExpectPixelNear(639, 2, {0, 0, 255});

  // With FALSE only the outline is drawn. Its right edge is column 203, one less than the corner
  // given, and the inside stays black.
  DrawBox(200, 200, 204, 204, GetColor(9, 9, 9), FALSE);
  ExpectPixelNear(203, 200, {9, 9, 9});
  ExpectPixelNear(201, 201, {0, 0, 0});
}

TEST_F(KitTest, RotaGraphTurnsClockwiseAndScalesAroundTheCentre) {
  // One row of two RGBA pixels, red on the left and green on the right, so a wrong direction of
  // turning shows up in the colours.
  TestPicture redGreen{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
  Start({{"rg.png", redGreen}});
  int handle = LoadOne("rg.png", 2, 1);

  // Doubled, the 2 x 1 picture is 4 x 2 and centred on (10, 10): columns 8 to 11, rows 9 and 10,
  // with red in the left two columns.
  DrawRotaGraph(10, 10, 2.0, 0.0, handle, TRUE);
  ExpectPixelNear(8, 9, {255, 0, 0});
  ExpectPixelNear(9, 10, {255, 0, 0});
  ExpectPixelNear(10, 9, {0, 255, 0});
  ExpectPixelNear(11, 10, {0, 255, 0});
  ExpectPixelNear(12, 10, {0, 0, 0});
  ExpectPixelNear(10, 11, {0, 0, 0});

  // A quarter turn clockwise on screen puts the right half below.
  DrawRotaGraph(50, 50, 2.0, M_PI / 2, handle, TRUE);
  // The turned picture is 2 wide and 4 tall: columns 49 and 50, rows 48 to 51, with red in the
  // upper half.
  ExpectPixelNear(49, 48, {255, 0, 0});
  ExpectPixelNear(50, 49, {255, 0, 0});
  ExpectPixelNear(49, 50, {0, 255, 0});
  ExpectPixelNear(50, 51, {0, 255, 0});
  ExpectPixelNear(51, 50, {0, 0, 0});

  // No pixel is checked after these two. The calls have to return normally for a centre far off
  // the canvas and for a scale of zero, which has no inverse.
  DrawRotaGraph(-500, 5000, 3.0, 1.0, handle, TRUE);
  DrawRotaGraph(0, 0, 0.0, 0.0, handle, TRUE);
}

TEST_F(KitTest, SheetsAreCutRowByRowAndTrimmedFramesKeepTheirPlace) {
  // A 2 x 2 grid of 2 x 2 cells: red, green / blue, and a cell with one visible pixel.
  TestPicture sheet = SolidPicture(4, 4, 0, 0, 0, 0);
  // Four bytes per pixel in rows of four pixels: (3, 3) starts at byte (3 * 4 + 3) * 4 = 60. Alpha
  // is set to 255, since the sheet starts out fully transparent.
  auto paint = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t* pixel = &sheet.rgba[(y * 4 + x) * 4];
    pixel[0] = r, pixel[1] = g, pixel[2] = b, pixel[3] = 255;
  };
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) {
      paint(x, y, 255, 0, 0);
      paint(x + 2, y, 0, 255, 0);
      paint(x, y + 2, 0, 0, 255);
    }
  }
  // The last cell begins at (2, 2), so its one visible pixel is at (1, 1) within the cell.
  paint(3, 3, 255, 255, 0);
  // The junk entry begins like a PNG, but its signature breaks off after four bytes.
  Start({{"grid.png", sheet}}, {{"junk.png", {0x89, 'P', 'N', 'G', 1, 2, 3}}});

  // Asking for three frames of a four-cell grid is allowed. Frames count along the rows, so index
  // 2 is the blue cell at the lower left.
  int frames[4] = {};
  EXPECT_EQ(LoadDivGraph("aaabbb/grid.png", 3, 2, 2, 2, 2, frames), 0);
  DrawGraph(0, 0, frames[2], TRUE);
  ExpectPixelNear(1, 1, {0, 0, 255});

  int all[4] = {};
  EXPECT_EQ(LoadDivGraph("aaabbb/grid.png", 4, 2, 2, 2, 2, all), 0);
  // Drawn at (20, 20), the pixel must appear at (21, 21). If trimming the empty border lost the
  // offset, it would appear at (20, 20).
  DrawGraph(20, 20, all[3], TRUE);
  ExpectPixelNear(21, 21, {255, 255, 0});
  ExpectPixelNear(20, 20, {0, 0, 0});

  // Eight slots are more than any of these calls asks for, so a load that wrongly succeeded would
  // still write inside the array.
  int unused[8] = {};
  EXPECT_EQ(LoadDivGraph("aaabbb/grid.png", 4, 2, 2, 3, 2, unused), -1)
      << "grid wider than the picture";
  EXPECT_EQ(LoadDivGraph("aaabbb/grid.png", 1, 1, 1, 2, 2, unused), -1)
      << "grid smaller than the picture";
  EXPECT_EQ(LoadDivGraph("aaabbb/grid.png", 5, 2, 2, 2, 2, unused), -1) << "more frames than cells";
  EXPECT_EQ(LoadDivGraph("aaabbb/none.png", 1, 1, 1, 4, 4, unused), -1);
  EXPECT_EQ(LoadDivGraph("aaabbb/junk.png", 1, 1, 1, 4, 4, unused), -1);
  // Both remaining calls give the sheet's true size of 4 x 4, so the path alone can be the reason
  // for refusal. The second would reach the real sheet if ".." were resolved.
  EXPECT_EQ(LoadDivGraph("elsewhere/grid.png", 1, 1, 1, 4, 4, unused), -1);
  EXPECT_EQ(LoadDivGraph("aaabbb/../aaabbb/grid.png", 1, 1, 1, 4, 4, unused), -1);
}

// A PNG of a few bytes whose header claims `side` x `side` pixels, interlaced: the kind that is
// decoded whole, into room for every pixel it claims.
std::vector<uint8_t> PngClaimingSide(uint32_t side) {
  std::vector<uint8_t> png = EncodeGreyPng(2, 2, 90);
  // Offsets fixed by the PNG format: 8 signature bytes and a 4-byte length come first, then the
  // header chunk's type at 12, its 13 data bytes from 16 to 28, and its checksum at 29.
  constexpr size_t HEADER_CHUNK = 12, WIDTH = 16, HEIGHT = 20, INTERLACE = 28, CHECKSUM = 29;
  // PNG stores numbers with the highest byte first, so 16384, or 0x4000, is written as 00 00 40
  // 00.
  const auto putBigEndian = [&](size_t at, uint32_t value) {
    for (int byte = 0; byte < 4; ++byte)
      png[at + byte] = uint8_t(value >> (24 - 8 * byte));
  };
  putBigEndian(WIDTH, side);
  putBigEndian(HEIGHT, side);
  png[INTERLACE] = 1;
  // The checksum covers the chunk's type and data but not its length. It has to be computed after
  // the fields are changed, or the header could be refused as damaged and the claimed size would
  // never be tested.
  putBigEndian(CHECKSUM, crc32(0, &png[HEADER_CHUNK], CHECKSUM - HEADER_CHUNK));
  return png;
}

// The header is held against the grid before any room is reserved for the pixels: a sheet that
// is refused keeps no frame, so nothing ever decodes it.
TEST_F(KitTest, ASheetWhoseHeaderClaimsAnotherSizeThanItsGridIsRefused) {
  // 16384 x 16384 pixels at four bytes each would take 1 GiB, out of a file of a few bytes.
  Start({{"small.png", SolidPicture(16, 16, 0, 0, 255, 255)}},
        {{"claim.png", PngClaimingSide(16384)}});
  // The value -7 marks the slot, so the check below can tell that a refused load writes no handle.
  int handles[1] = {-7};
  EXPECT_EQ(LoadDivGraph("aaabbb/claim.png", 1, 1, 1, 16, 16, handles), -1);
  EXPECT_EQ(handles[0], -7);
  // Handles of a fresh kit count up from 1, so getting 1 here means the refused sheet used none.
  EXPECT_EQ(LoadOne("small.png", 16, 16), 1) << "the refused sheet was kept";
}

// Sheets of every kind of PNG decode, not only the content tool's kind; one whose pixels are
// damaged loads, its header being sound, and draws nothing.
TEST_F(KitTest, SheetsOfOtherKindsDecodeAndDamagedOnesDrawNothing) {
  std::vector<uint8_t> damaged = EncodePng(SolidPicture(4, 4, 255, 0, 0, 255));
  // The closing chunk of a PNG is 12 bytes, so cutting 20 also takes 8 bytes off the chunk before
  // it, while the header at the front stays whole.
  damaged.resize(damaged.size() - 20);
  Start({}, {{"grey.png", EncodeGreyPng(4, 4, 90)}, {"damaged.png", damaged}});
  const int grey = LoadOne("grey.png", 4, 4);
  const int broken = LoadOne("damaged.png", 4, 4);
  // Over white, the grey sheet is plainly visible and a sheet that draws nothing leaves the white
  // as it was.
  DrawBox(0, 0, 640, 480, WHITE, TRUE);
  DrawGraph(0, 0, grey, TRUE);
  DrawGraph(10, 10, broken, TRUE);
  ExpectPixelNear(1, 1, {90, 90, 90});
  ExpectPixelNear(11, 11, {255, 255, 255});
}

// The window build decodes each sheet behind the game from the moment it is loaded; a draw that
// finds its sheet undecoded decodes it itself, and that wait is counted.
TEST_F(KitTest, SheetsAreDecodedBehindTheGameAsTheyLoadAndWaitsAreCounted) {
  std::vector<std::pair<std::string, TestPicture>> sheets;
  sheets.reserve(13);
  for (int i = 0; i < 12; ++i) {
    // Wide ones among narrow ones, so the decoder of small sheets has some to itself.
    sheets.push_back({"sheet" + std::to_string(i) + ".png",
                      SolidPicture(i % 3 == 0 ? 640 : 8, 64, uint8_t(20 * i), 100, 200, 255)});
  }
  sheets.push_back({"drawn_first.png", SolidPicture(8, 8, 250, 0, 0, 255)});
  Start(sheets);

  // Loaded and drawn before background decoding starts, so the draw is certain to find it
  // undecoded and the count is exactly 1. Started earlier, the background work might win the race.
  const int undecoded = LoadOne("drawn_first.png", 8, 8);
  DrawGraph(0, 0, undecoded, TRUE);
  ExpectPixelNear(0, 0, {250, 0, 0});
  EXPECT_EQ(kit::PictureDecodeWaits(), 1);

  kit::DecodePicturesInBackground();
  std::vector<int> handles;
  handles.reserve(12);
  for (int i = 0; i < 12; ++i)
    handles.push_back(LoadOne("sheet" + std::to_string(i) + ".png", i % 3 == 0 ? 640 : 8, 64));
  // Returns once the loaded sheets are decoded. Without it the draws below would race the decoders
  // and the count of waits would vary from run to run.
  kit::DecodeAllPictures();
  for (int i = 0; i < 12; ++i) {
    DrawGraph(0, 0, handles[i], TRUE);
    // Column 7, row 63 is the last pixel of a narrow sheet and lies inside a wide one too. The red
    // value, 20 * i, differs per sheet, so a mixed-up handle is noticed.
    ExpectPixelNear(7, 63, {20 * i, 100, 200});
  }
  EXPECT_EQ(kit::PictureDecodeWaits(), 1) << "no draw after DecodeAllPictures may wait";
}

// Zero counts as a valid "no picture": the draws return 0, their success value, and the canvas
// stays black.
TEST_F(KitTest, HandleZeroDrawsNothing) {
  Start({});
  EXPECT_EQ(DrawGraph(0, 0, 0, TRUE), 0);
  EXPECT_EQ(DrawRotaGraph(5, 5, 1.0, 0.0, 0, TRUE), 0);
  EXPECT_EQ(PixelAt(0, 0).r + PixelAt(0, 0).g + PixelAt(0, 0).b, 0);
}

TEST_F(KitTest, TraceRecordsDrawsBlendingAndSoundsInCallOrder) {
  Start({{"dot.png", SolidPicture(2, 2, 1, 2, 3, 255)}});
  int dot = LoadOne("dot.png", 2, 2);
  int sound = 0x100000;  // never loaded: traced, refused
  // Made after the load, so the expected list begins with the box.
  TraceCapture trace;
  DrawBox(0, 0, 200, 480, GetColor(255, 183, 198), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
  DrawGraph(126, -4, dot, TRUE);
  DrawRotaGraph(450, 240, 0.6, 0.0, dot, FALSE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  DrawGraph(1, 1, 0, TRUE);
  EXPECT_EQ(PlaySoundMem(sound, DX_PLAYTYPE_LOOP, TRUE), -1);
  // Colours are traced as three decimal channels, scale and angle with four decimals, and a
  // picture as its sheet name and frame number. Handles without a picture or sound become "none",
  // and the refused play still leaves its line.
  EXPECT_EQ(trace.Calls(), (std::vector<std::string>{
                               "DrawBox 0 0 200 480 255 183 198 1",
                               "SetDrawBlendMode alpha 128",
                               "DrawGraph 126 -4 dot.png#0 1",
                               "DrawRotaGraph 450 240 0.6000 0.0000 dot.png#0 0",
                               "SetDrawBlendMode noblend 0",
                               "DrawGraph 1 1 none 1",
                               "PlaySoundMem none loop 1",
                           }));
}

// Uses the project's own data and key in place of a generated archive, since it needs sounds that
// really decode.
TEST(KitSound, VolumeIsClampedAndStoppingSilenceIsHarmless) {
  StartFreshKit(VELMORA_DATA_DIR, VELMORA_ARCHIVE_KEY);
  int door = LoadSoundMem("cccddd/bgm_door.ogg", 3, -1);
  int boss = LoadSoundMem("cccddd/vm_boss_bgm.mp3", 3, -1);
  ASSERT_NE(door, -1);
  ASSERT_NE(boss, -1);
  // The door sound has not been played yet, and stopping it still reports success.
  EXPECT_EQ(StopSoundMem(door), 0);
  EXPECT_FALSE(headless::Sound(door).playing);

  // Pairs of the volume asked for and the volume kept, with both ends of 0 to 255 and a value
  // beyond each.
  const std::pair<int, int> volumes[] = {{300, 255}, {-4, 0}, {165, 165}, {255, 255}, {0, 0}};
  for (auto [asked, kept] : volumes) {
    ChangeVolumeSoundMem(asked, boss);
    EXPECT_EQ(headless::Sound(boss).volume, kept) << "asked " << asked;
  }
  TraceCapture trace;
  PlaySoundMem(boss, DX_PLAYTYPE_LOOP, TRUE);
  // The trace shows the 300 that was asked for, not the 255 that is kept.
  ChangeVolumeSoundMem(300, boss);
  StopSoundMem(boss);
  EXPECT_EQ(trace.Calls(), (std::vector<std::string>{"PlaySoundMem vm_boss_bgm.mp3 loop 1",
                                                     "ChangeVolumeSoundMem 300 vm_boss_bgm.mp3",
                                                     "StopSoundMem vm_boss_bgm.mp3"}));
  EXPECT_EQ(headless::Sound(boss).plays, 1);
  EXPECT_FALSE(headless::Sound(boss).playing);
}

TEST(KitSound, FilesThatAreNotSoundsAreRefused) {
  TempFolder data;
  // Both names exist in the archive, so the loads fail on their contents: eight bytes of no sound
  // format, and no bytes at all.
  WriteArchive(data.path(), "cccddd", {{"noise.ogg", {1, 2, 3, 4, 5, 6, 7, 8}}, {"empty.mp3", {}}});
  StartFreshKit(data.path());
  EXPECT_EQ(LoadSoundMem("cccddd/noise.ogg", 3, -1), -1);
  EXPECT_EQ(LoadSoundMem("cccddd/empty.mp3", 3, -1), -1);
}

TEST(KitRandom, RangeIsInclusiveAndSeedsRepeat) {
  headless::Reset();
  // A limit of zero or below leaves 0 as the one possible result.
  EXPECT_EQ(GetRand(0), 0);
  EXPECT_EQ(GetRand(-3), 0);
  bool seen[4] = {};
  // With even odds, the chance that 400 draws miss one of the four values is far below one in
  // 10^40, so a missing 3 means the upper limit is excluded.
  for (int i = 0; i < 400; ++i) {
    int value = GetRand(3);
    // These stop the test at once, because the value is about to be used as an index into `seen`.
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 3);
    seen[value] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);

  // Seeds again on each call, so equal seeds must give equal lists however many numbers were drawn
  // before.
  auto sequence = [](int seed) {
    SRand(seed);
    std::vector<int> values;
    values.reserve(8);
    for (int i = 0; i < 8; ++i)
      values.push_back(GetRand(10000));
    return values;
  };
  EXPECT_EQ(sequence(1234), sequence(1234));
  EXPECT_NE(sequence(1234), sequence(1235));
}

}  // namespace

// The share folder is found from the parent of the executable's directory: /opt/velmora/bin gives
// /opt/velmora/share/velmora. With no executable directory known, the working directory is the one
// folder left.
TEST(KitArchives, AreLookedForBesideTheGameThenInItsShareFolderThenInTheWorkingDirectory) {
  struct Case {
    const char* executableDirectory;
    std::vector<std::string> folders;
  };
  const Case cases[] = {
      {"/usr/bin", {"/usr/bin", "/usr/share/velmora", "/home/p"}},
      {"/opt/velmora/bin", {"/opt/velmora/bin", "/opt/velmora/share/velmora", "/home/p"}},
      {"/work/build/release", {"/work/build/release", "/work/build/share/velmora", "/home/p"}},
      {"", {"/home/p"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kit::ArchiveFolders(c.executableDirectory, "/home/p"), c.folders)
        << c.executableDirectory;
  }
}

TEST(KitArchives, AMissingArchiveNamesEveryFolderSearched) {
  StartFreshKit(VELMORA_DATA_DIR, VELMORA_ARCHIVE_KEY);
  // Clears the folder given to StartFreshKit, so the search goes through the default folders.
  kit::SetDataDirectory("");
  LogCapture log;
  int handles[1];
  EXPECT_EQ(LoadDivGraph("qqqrrr/nothing.png", 1, 1, 1, 8, 8, handles), -1);
  const std::string working = std::filesystem::current_path().string();
  EXPECT_NE(log.Text().find("the archive qqqrrr.vm is in none of these folders: "),
            std::string::npos)
      << log.Text();
  // The earlier folders depend on where the test program was built, so the check covers the end of
  // the list: the share folder, then the working directory closing the line.
  EXPECT_NE(log.Text().find("share/velmora, " + working + "\n"), std::string::npos) << log.Text();
}

// Sets or unsets an environment variable for the life of one test.
class EnvironmentSetting {
 public:
  // The old value is copied before the change, because the text getenv points to may be
  // overwritten by setenv. A null value means the variable is to be unset, which differs from
  // setting it to "".
  EnvironmentSetting(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Puts the old value back, or unsets the variable if it had none, so later tests see the
  // environment they would have seen anyway.
  ~EnvironmentSetting() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // The pointer is kept, not the text, so the name must outlive the object. The literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(KitScreenshots, GoToThePicturesFolderTheEnvironmentNames) {
  struct Case {
    const char* picturesDirectory;
    const char* home;
    std::optional<std::string> folder;
  };
  // An absolute pictures folder wins even without a home. Otherwise Pictures under an absolute
  // home is taken, and with neither there is no folder at all.
  const Case cases[] = {
      {"/data/pictures", "/home/p", "/data/pictures/Velmora"},
      {"/data/pictures", nullptr, "/data/pictures/Velmora"},
      {nullptr, "/home/p", "/home/p/Pictures/Velmora"},
      {"", "/home/p", "/home/p/Pictures/Velmora"},
      {"pictures", "/home/p", "/home/p/Pictures/Velmora"},  // relative: ignored
      {nullptr, "home/p", std::nullopt},
      {nullptr, "", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    // Named, so that the settings last to the end of the loop body. Unnamed temporaries would be
    // undone before the check ran.
    const EnvironmentSetting pictures("XDG_PICTURES_DIR", c.picturesDirectory);
    const EnvironmentSetting home("HOME", c.home);
    EXPECT_EQ(kit::os::PlayerPicturesFolder(), c.folder)
        << (c.picturesDirectory ? c.picturesDirectory : "(unset)") << " "
        << (c.home ? c.home : "(unset)");
  }
  // std::tm counts years from 1900 and months from 0, so month 11 is December and appears as 12 in
  // the name. Shorter numbers are padded with zeros, the last one to three digits: 5 becomes 005.
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 4;
  when.tm_hour = 5;
  when.tm_min = 7;
  when.tm_sec = 9;
  EXPECT_EQ(kit::ScreenshotFileName(when, 5), "velmora-2026-12-04_05-07-09-005.png");
}

TEST(KitScreenshots, SaveTheCanvasOrSayInOneLineWhyNot) {
  headless::Reset();
  TempFolder pictures;
  setenv("XDG_PICTURES_DIR", pictures.path().c_str(), 1);
  kit::SaveScreenshot();
  const auto folder = pictures.path() / "Velmora";
  // Stops here if the folder was not created, because listing a missing folder throws.
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  auto shots = std::filesystem::directory_iterator(folder);
  // A default-made iterator marks the end, so this asserts that there is an entry before the next
  // line looks at it.
  ASSERT_NE(shots, std::filesystem::directory_iterator());
  EXPECT_EQ(shots->path().extension(), ".png");

  // A file where the folder should be: nothing is saved and play goes on.
  const auto blocked = pictures.path() / "blocked";
  // The temporary stream closes at the end of the statement, so the file exists before the
  // screenshot is tried. No Velmora folder can be made beneath a plain file.
  std::ofstream(blocked) << "not a folder";
  setenv("XDG_PICTURES_DIR", blocked.c_str(), 1);
  LogCapture log;
  kit::SaveScreenshot();
  const std::string text = log.Text();
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this message.
  EXPECT_EQ(text.rfind("velmora: cannot save a screenshot in " + (blocked / "Velmora").string(), 0),
            0u)
      << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  // The variable was set for the whole process, so it is removed before other tests run.
  unsetenv("XDG_PICTURES_DIR");
}

// GoogleTest calls this to print an area in a failed comparison, for example "640x480 at 80,60".
void PrintTo(const CanvasArea& area, std::ostream* out) {
  *out << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}

// In 1920 x 1080 a window fits the 640 x 480 canvas twice, giving 1280 x 960 at (320, 60). A full
// screen scales until the height is filled: 1440 x 1080, with 240 left free on each side.
TEST(KitCanvasArea, WindowsKeepWholeMultiplesAndFullScreensFillTheirHeightOrWidth) {
  struct Case {
    int width, height;
    CanvasArea window, fullScreen;
  };
  // Areas read x, y, width, height. Odd margins round down: a height of 975 in 1000 leaves 25, so
  // y is 12. Below canvas size both modes shrink alike: 200 high gives 267 wide, at x 26.
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}, {0, 0, 640, 480}},
      {800, 600, {80, 60, 640, 480}, {0, 0, 800, 600}},
      {1300, 1000, {10, 20, 1280, 960}, {0, 12, 1300, 975}},
      {1280, 1024, {0, 32, 1280, 960}, {0, 32, 1280, 960}},
      {1366, 768, {363, 144, 640, 480}, {171, 0, 1024, 768}},
      {1920, 1080, {320, 60, 1280, 960}, {240, 0, 1440, 1080}},
      {2560, 1440, {320, 0, 1920, 1440}, {320, 0, 1920, 1440}},
      {1080, 1920, {220, 720, 640, 480}, {0, 555, 1080, 810}},  // a portrait screen
      {320, 200, {26, 0, 267, 200}, {26, 0, 267, 200}},         // smaller than the canvas
      {0, 0, {}, {}},                                           // minimized
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanvasAreaIn(c.width, c.height, ShowMode::Window), c.window)
        << c.width << "x" << c.height << " in a window";
    EXPECT_EQ(CanvasAreaIn(c.width, c.height, ShowMode::FullScreen), c.fullScreen)
        << c.width << "x" << c.height << " on a full screen";
  }
}

// Enlarged, at most one pixel mixes on each seam between two source pixels, and every source
// pixel keeps an unmixed block one narrower than the whole part of the factor at least; at a
// whole factor nothing mixes and every block is exactly as wide as the factor.
TEST(KitSharpScaler, EnlargesIntoBlocksThatMixOnlyOnTheirSeams) {
  struct Case {
    int source, target;
  };
  const Case cases[] = {{640, 640},  {480, 960},  {640, 1920}, {640, 800},
                        {640, 1024}, {480, 768},  {640, 1440}, {480, 1080},
                        {480, 1000}, {640, 1300}, {480, 1440}, {640, 1921}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + " to " + std::to_string(c.target));
    // One tap per target pixel. Weight 0 means it shows its first source pixel unmixed; otherwise
    // it mixes that one with the next.
    const std::vector<SharpTap> taps = SharpTaps(c.source, c.target);
    ASSERT_EQ(int(taps.size()), c.target);
    std::vector<int> blockWidth(c.source);
    std::vector<int> seamMixes(c.source);
    for (int i = 0; i < c.target; ++i) {
      const SharpTap& tap = taps[i];
      // Source positions may repeat but never step back, so the picture is not folded over itself.
      ASSERT_GE(tap.first, i == 0 ? 0 : taps[i - 1].first) << i;
      ASSERT_LT(tap.first, c.source) << i;
      if (tap.weight == 0) {
        ++blockWidth[tap.first];
      } else {
        ASSERT_EQ(tap.second, tap.first + 1) << i;
        ASSERT_LT(tap.weight, 256) << i;
        // A mixed pixel counts for the seam to the right of its first source pixel.
        ++seamMixes[tap.first];
      }
    }
    EXPECT_LE(*std::max_element(seamMixes.begin(), seamMixes.end()), 1);
    // Whole division: 480 to 1000 gives 2, so each block must keep at least one unmixed pixel. At
    // 640 to 800 the factor is 1 and a block may be empty.
    const int factor = c.target / c.source;
    if (c.target % c.source == 0) {
      // The count reaches the number of source pixels only if each block is exactly as wide as the
      // factor, such as 3 for 640 to 1920.
      EXPECT_EQ(std::count(blockWidth.begin(), blockWidth.end(), factor), c.source);
    } else {
      EXPECT_GE(*std::min_element(blockWidth.begin(), blockWidth.end()), factor - 1);
    }
  }
}

TEST(KitSharpScaler, WritesEveryRowWithinItsWidthWhateverTheStrides) {
  constexpr uint32_t RED = 0xff0000, BLUE = 0x0000ff, PURPLE = 0x7f007f, UNTOUCHED = 0xdeadbeef;
  // The third pixel is padding beyond the width of 2. If the scaler read it, its odd value would
  // show in the target.
  const uint32_t source[] = {RED, BLUE, UNTOUCHED};
  std::vector<uint32_t> target(2 * 6, UNTOUCHED);
  SharpScaler scaler;
  // Two pixels to five: as if enlarged three times to six, then smoothed down to five.
  scaler.Scale({source, 2, 1, sizeof(source)}, {target.data(), 5, 2, 6 * sizeof(uint32_t)});
  // Tripled, the row is three red and three blue pixels, and each of the five targets covers 1.2
  // of them. The middle one spans 2.4 to 3.6, half red and half blue, hence 0x7f in both channels.
  // The sixth pixel lies past the width and must keep its marker.
  const std::vector<uint32_t> row = {RED, RED, PURPLE, BLUE, BLUE, UNTOUCHED};
  EXPECT_EQ(std::vector<uint32_t>(target.begin(), target.begin() + 6), row);
  EXPECT_EQ(std::vector<uint32_t>(target.begin() + 6, target.end()), row);
}

// Lines are formatted whole before they are written; one longer than the usual buffer (a long
// file name, say) must come out whole as well.
TEST(KitTrace, ShortAndLongLinesAreWrittenWhole) {
  TraceCapture trace;
  // The full line comes to 612 characters and ends in a number, so a cut at the end would lose the
  // 8.
  const std::string longName(600, 'n');
  kit::Trace("LoadGraph %s %d", "title.png", 7);
  kit::Trace("LoadGraph %s %d", longName.c_str(), 8);
  EXPECT_EQ(trace.Calls(),
            (std::vector<std::string>{"LoadGraph title.png 7", "LoadGraph " + longName + " 8"}));
}
