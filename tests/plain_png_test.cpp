// The whole-file decoder of the content tool's kind of PNG, against the pixels that went in.
#include <gtest/gtest.h>
#include <spng.h>
#include <zlib.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/plain_png.h"
#include "tests/kit_fixture.h"

namespace {

// Encodes small pictures as PNG files in memory, runs them through the plain decoder and compares
// the bytes with those that went in. Random pictures go through EncodePng, while HandMadePng
// builds a file chunk by chunk, so that a test can choose its filter bytes, its number of rows and
// an extra chunk. DecodePlain takes the size first and inflates second, and gives nullopt when
// either step refuses. The seeds are fixed, so a failing picture comes back the same on the next
// run.
TestPicture RandomPicture(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  TestPicture picture{width, height, {}};
  for (int i = 0; i < width * height * 4; ++i)
    picture.rgba.push_back(uint8_t(random()));
  return picture;
}

std::optional<std::vector<uint8_t>> DecodePlain(std::vector<uint8_t> png) {
  const std::optional<kit::PlainPngSize> size = kit::PlainPngSizeOf(png);
  if (!size) return std::nullopt;
  std::vector<uint8_t> image(size->InflatedBytes());
  kit::Inflater inflater;
  const std::optional<kit::PlainPngRows> rows =
      kit::InflatePlainPng(png, *size, image.data(), inflater);
  if (!rows) return std::nullopt;
  std::vector<uint8_t> rgba;
  // Rows are stepped over by the stride but copied by RowBytes(), so anything lying between two
  // rows stays out and the result compares directly with a packed picture.
  for (uint32_t y = 0; y < size->height; ++y) {
    const uint8_t* row = rows->first + y * rows->stride;
    rgba.insert(rgba.end(), row, row + size->RowBytes());
  }
  return rgba;
}

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(uint8_t(value >> shift));
}

void AppendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  AppendBigEndian(png, uint32_t(data.size()));
  // A chunk's CRC covers its type and data but not its length, so the start is noted after the
  // length is written. An empty chunk such as IEND still sums its four type bytes.
  const size_t typeAt = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  AppendBigEndian(png, uint32_t(crc32(0, &png[typeAt], uInt(4 + data.size()))));
}

// An RGBA PNG of `width` x `height` whose image data inflates to `rows`, filter bytes and all,
// with a chunk of the type `before` ahead of the image data when one is named.
std::vector<uint8_t> HandMadePng(uint32_t width, uint32_t height, const std::vector<uint8_t>& rows,
                                 const char* before = nullptr) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});
  AppendChunk(png, "IHDR", header);
  if (before) AppendChunk(png, before, {1, 2, 3});
  uLongf compressedSize = compressBound(uLong(rows.size()));
  std::vector<uint8_t> compressed(compressedSize);
  // The size goes in as the worst case from compressBound and comes back as the bytes really
  // written, hence the resize below.
  EXPECT_EQ(compress(compressed.data(), &compressedSize, rows.data(), uLong(rows.size())), Z_OK);
  compressed.resize(compressedSize);
  AppendChunk(png, "IDAT", compressed);
  AppendChunk(png, "IEND", {});
  return png;
}

// Rows of two pixels, each row its filter byte and then 1, 2, ... 8.
std::vector<uint8_t> Rows(int count, uint8_t filter) {
  std::vector<uint8_t> rows;
  for (int y = 0; y < count; ++y) {
    rows.push_back(filter);
    for (uint8_t byte = 1; byte <= 8; ++byte)
      rows.push_back(byte);
  }
  return rows;
}

TEST(PlainPng, UndoesEveryFilterAtEveryWidth) {
  const int filters[] = {SPNG_FILTER_CHOICE_NONE, SPNG_FILTER_CHOICE_SUB, SPNG_FILTER_CHOICE_UP,
                         SPNG_FILTER_CHOICE_AVG, SPNG_FILTER_CHOICE_PAETH};
  // Widths below, at and past the sixteen bytes undone at once, with some left over.
  for (int filter : filters) {
    for (int width : {1, 3, 4, 5, 17, 33}) {
      SCOPED_TRACE(testing::Message() << "filter choice " << filter << ", width " << width);
      const TestPicture picture = RandomPicture(width, 4, unsigned(filter * 100 + width));
      EXPECT_EQ(DecodePlain(EncodePng(picture, filter)), picture.rgba);
    }
  }
}

TEST(PlainPng, LeavesEveryOtherKindToLibspng) {
  const std::vector<uint8_t> plain = EncodePng(RandomPicture(2, 2, 1));
  ASSERT_TRUE(kit::PlainPngSizeOf(plain));
  // Byte offsets of the header's bit depth, colour type and interlace method.
  const std::pair<size_t, uint8_t> otherKinds[] = {{24, 16}, {25, 0}, {25, 2}, {25, 3}, {28, 1}};
  for (const auto& [at, value] : otherKinds) {
    std::vector<uint8_t> other = plain;
    other[at] = value;
    EXPECT_FALSE(kit::PlainPngSizeOf(other)) << "byte " << at << " = " << int(value);
  }
  // The signature and the whole header chunk take 8 + 25 = 33 bytes, so 32 is one too few. The 40
  // bytes after it are long enough but carry no signature.
  EXPECT_FALSE(kit::PlainPngSizeOf(std::vector<uint8_t>(plain.begin(), plain.begin() + 32)));
  EXPECT_FALSE(kit::PlainPngSizeOf(std::vector<uint8_t>(40, 'x')));
}

TEST(PlainPng, RefusesDamagedImageData) {
  ASSERT_EQ(DecodePlain(HandMadePng(2, 3, Rows(3, 0))),
            std::vector<uint8_t>(
                {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(DecodePlain(HandMadePng(2, 3, Rows(3, 0), "tEXt"))) << "ancillary chunks are passed";

  EXPECT_FALSE(DecodePlain(HandMadePng(2, 3, Rows(3, 5)))) << "a filter that does not exist";
  EXPECT_FALSE(DecodePlain(HandMadePng(2, 3, Rows(4, 0)))) << "a row too many";
  EXPECT_FALSE(DecodePlain(HandMadePng(2, 3, Rows(2, 0)))) << "a row too few";
  EXPECT_FALSE(DecodePlain(HandMadePng(2, 3, Rows(3, 0), "CRIT"))) << "an unknown critical chunk";
  std::vector<uint8_t> cut = HandMadePng(2, 3, Rows(3, 0));
  // IEND takes 12 bytes and the CRC of IDAT 4, so a cut of 20 also removes the last 4 bytes of the
  // compressed stream, its checksum.
  cut.resize(cut.size() - 20);
  EXPECT_FALSE(DecodePlain(cut)) << "the file cut short";
}

}  // namespace
