/*
 * Tests the archive packer and its reader against each other. Most tests build an archive in
 * memory with PackOrDie, open it with a Reader and compare what comes back; two go through a file
 * on disk. Others give Pack names and keys it must refuse. The damage tests pack kSmallEntries,
 * whose byte layout is fixed by the constants and helpers above them, change chosen bytes and
 * expect either the opening to fail or just one file to be unreadable.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Letters and digits, six in all, as Pack demands. The wrong-key test lists near misses of this
// value, so the two must change together.
constexpr char kKey[] = "Q7fenA";

std::vector<uint8_t> Bytes(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// Gives 768 bytes in which byte i is i % 256, so zero and high bytes are covered and a piece read
// from a slightly wrong offset does not match.
std::vector<uint8_t> EveryByteValue() {
  std::vector<uint8_t> bytes;
  for (int round = 0; round < 3; ++round) {
    for (int value = 0; value < 256; ++value) {
      bytes.push_back(static_cast<uint8_t>(value));
    }
  }
  return bytes;
}

// ASSERT macros need a function that returns void, so a failed Pack is recorded with EXPECT and an
// empty vector goes back. The caller carries on with it, and the reader refuses zero bytes.
std::vector<uint8_t> PackOrDie(const std::vector<archive::Entry>& entries,
                               std::string_view key = kKey) {
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = archive::Pack(entries, key, &error);
  EXPECT_TRUE(bytes) << error;
  return bytes.value_or(std::vector<uint8_t>());
}

// Read gives an optional, and an empty optional differs even from an empty vector, so a missing
// file cannot pass for an empty one. Comparing the whole name list also catches extra or reordered
// entries.
void ExpectHolds(const archive::Reader& reader, const std::vector<archive::Entry>& entries) {
  std::vector<std::string> names;
  for (const archive::Entry& entry : entries) {
    names.push_back(entry.name);
    EXPECT_EQ(reader.Read(entry.name), entry.bytes) << entry.name;
  }
  EXPECT_EQ(reader.Names(), names);
}

TEST(ArchiveTest, RoundTripKeepsOrderAndBytes) {
  const std::vector<archive::Entry> entries = {
      {"title.txt", Bytes("Velmora")},
      {"empty.dat", {}},
      {"noise.bin", EveryByteValue()},
      {"Title.txt", Bytes("a different file")},
  };
  archive::Reader reader;
  ASSERT_TRUE(reader.OpenBytes(PackOrDie(entries), kKey));
  ExpectHolds(reader, entries);
  // Lookup is by exact case: title.txt and Title.txt are both present with different contents, yet
  // this third spelling finds neither.
  EXPECT_EQ(reader.Read("TITLE.TXT"), std::nullopt);
  EXPECT_EQ(reader.Read("missing.png"), std::nullopt);
  EXPECT_EQ(reader.Read(""), std::nullopt);
}

TEST(ArchiveTest, EmptyArchiveRoundTrips) {
  archive::Reader reader;
  ASSERT_TRUE(reader.OpenBytes(PackOrDie({}), kKey));
  EXPECT_TRUE(reader.Names().empty());
}

// Packs the entries into a file of that name in the test's temporary folder; its path.
std::string WritePacked(const std::string& name, const std::vector<archive::Entry>& entries) {
  std::string path = ::testing::TempDir() + name;
  const std::vector<uint8_t> packed = PackOrDie(entries);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before a test opens it. Binary mode keeps newline bytes unchanged on Windows.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(packed.data()),
             static_cast<std::streamsize>(packed.size()));
  return path;
}

TEST(ArchiveTest, OpensFromFile) {
  const std::vector<archive::Entry> entries = {{"a.png", Bytes("picture")}, {"b.ogg", {}}};
  const std::string path = WritePacked("archive_test_opens_from_file.vm", entries);

  archive::Reader reader;
  EXPECT_TRUE(reader.Open(path, kKey));
  ExpectHolds(reader, entries);
  std::remove(path.c_str());

  // A failed Open must also drop the archive that was open before, hence the check for an empty
  // name list.
  EXPECT_FALSE(reader.Open(path, kKey));
  EXPECT_TRUE(reader.Names().empty());
  EXPECT_FALSE(reader.Open(::testing::TempDir(), kKey));
}

// The game reads its sheets and tunes piece by piece, straight from the archive file.
TEST(ArchiveTest, ReadsPiecesFromTheFileAndFailsCleanlyOnceItIsCut) {
  const std::vector<archive::Entry> entries = {{"a.png", Bytes("xy")}, {"b.mp3", EveryByteValue()}};
  const std::string path = WritePacked("archive_test_reads_pieces.vm", entries);
  archive::Reader reader;
  ASSERT_TRUE(reader.Open(path, kKey));
  const std::optional<archive::Part> part = reader.Find("b.mp3");
  ASSERT_TRUE(part);
  const size_t size = entries[1].bytes.size();
  ASSERT_EQ(part->size, size);

  // Pieces that start and end inside the keystream's 8-byte words, and the file's very end.
  for (const auto& [offset, count] : std::vector<std::pair<uint64_t, size_t>>{
           {0, size}, {3, 13}, {7, 1}, {size - 6, 6}, {size, 0}}) {
    // The last case asks for no bytes at offset 768, the very end, and must succeed; one byte from
    // the same offset must fail.
    std::vector<uint8_t> piece(count);
    ASSERT_TRUE(reader.ReadPart(*part, offset, piece.data(), count)) << offset;
    EXPECT_TRUE(std::equal(piece.begin(), piece.end(), entries[1].bytes.begin() + offset))
        << offset;
  }
  uint8_t byte = 0;
  EXPECT_FALSE(reader.ReadPart(*part, size, &byte, 1));
  // Offset plus count wraps round to 0 here, so a range check that adds the two before comparing
  // would let this through.
  EXPECT_FALSE(reader.ReadPart(*part, std::numeric_limits<uint64_t>::max(), &byte, 1));

  // Cuts the last ten bytes of b.mp3, 758 to 767, while the reader still holds the index and the
  // part found earlier. The read at 762 falls in the cut, and Find must notice too, not answer
  // from the index alone.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 10);
  EXPECT_FALSE(reader.ReadPart(*part, size - 6, &byte, 1));
  EXPECT_FALSE(reader.Find("b.mp3"));
  EXPECT_EQ(reader.Read("b.mp3"), std::nullopt);
  std::remove(path.c_str());
}

TEST(ArchiveTest, PackingIsDeterministicAndHidesNamesAndContents) {
  const std::vector<archive::Entry> entries = {{"secret.txt", Bytes("the hidden treasure")}};
  const std::vector<uint8_t> packed = PackOrDie(entries);
  // Equal input must give equal bytes, so nothing random or time-based may enter the format.
  EXPECT_EQ(PackOrDie(entries), packed);

  const std::string asText(packed.begin(), packed.end());
  EXPECT_EQ(asText.find("secret"), std::string::npos);
  EXPECT_EQ(asText.find("treasure"), std::string::npos);

  const std::vector<uint8_t> otherKey = PackOrDie(entries, "Q7fenB");
  EXPECT_EQ(otherKey.size(), packed.size());
  EXPECT_NE(otherKey, packed);
}

TEST(ArchiveTest, WrongKeyIsRefusedAndForgetsThePreviousArchive) {
  const std::vector<uint8_t> packed = PackOrDie({{"a.png", Bytes("picture")}});
  archive::Reader reader;
  ASSERT_TRUE(reader.OpenBytes(packed, kKey));

  // The right key has just opened this archive, so the first refusal must clear names and contents
  // that were readable a moment ago.
  for (std::string_view key : {"Q7fenB", "q7fenA", "Q7fen", "Q7fenAA", "Q7fe-A", ""}) {
    EXPECT_FALSE(reader.OpenBytes(packed, key)) << key;
    EXPECT_TRUE(reader.Names().empty()) << key;
    EXPECT_EQ(reader.Read("a.png"), std::nullopt) << key;
  }
}

TEST(ArchiveTest, PackRefusesUnusableNames) {
  // Name lengths are stored in two bytes, so the last name, 65536 long, would be written as length
  // 0. The name with a zero byte needs its explicit length, or the string would end at "a".
  const std::vector<std::string> badNames = {
      "",
      ".",
      "..",
      "a/b",
      "/abs",
      "../up",
      "a\\b",
      std::string("a\0b", 3),
      std::string(std::numeric_limits<uint16_t>::max() + 1, 'x'),
  };
  for (const std::string& name : badNames) {
    std::string error;
    EXPECT_EQ(archive::Pack({{"fine.png", {}}, {name, Bytes("x")}}, kKey, &error), std::nullopt)
        << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(ArchiveTest, PackRefusesDuplicateNamesButNotCaseVariants) {
  std::string error;
  // The two equal names are not neighbours, so comparing adjacent entries would miss them.
  EXPECT_EQ(archive::Pack({{"a.png", {}}, {"b.png", {}}, {"a.png", {}}}, kKey, &error),
            std::nullopt);
  EXPECT_NE(error.find("a.png"), std::string::npos);
  EXPECT_TRUE(archive::Pack({{"a.png", {}}, {"A.png", {}}}, kKey));
}

TEST(ArchiveTest, UnusualButPlainNamesRoundTrip) {
  const std::vector<archive::Entry> entries = {{"...", Bytes("1")},
                                               {".hidden", Bytes("2")},
                                               {"with space.txt", Bytes("3")},
                                               {"..x", Bytes("4")},
                                               {"\xC3\xA9t\xC3\xA9.png", Bytes("5")}};
  archive::Reader reader;
  ASSERT_TRUE(reader.OpenBytes(PackOrDie(entries), kKey));
  ExpectHolds(reader, entries);
}

TEST(ArchiveTest, PackRefusesMalformedKeys) {
  // Five and seven characters, then six bytes with a space, a hyphen or a non-ASCII letter: the
  // right length alone is not enough.
  for (std::string_view key : {"", "abc12", "abc1234", "abc 12", "abc-12", "abcd\xC3\xA9"}) {
    std::string error;
    EXPECT_EQ(archive::Pack({{"a.png", {}}}, key, &error), std::nullopt) << key;
    EXPECT_FALSE(error.empty()) << key;
  }
}

// The damage tests use three files with three-letter names, so the layout is easy to address:
// a 24-byte header, three 25-byte index records, then the contents from byte 99.
const std::vector<archive::Entry> kSmallEntries = {
    {"aaa", Bytes("0123456789")},
    {"bbb", Bytes("abcdefg")},
    {"ccc", Bytes("ABCDEFGHIJKLMNOPQ")},
};
constexpr size_t kHeaderSize = 24;
constexpr size_t kRecordSize = 25;
constexpr size_t kContentsStart = kHeaderSize + 3 * kRecordSize;
constexpr size_t kEntryCountAt = 12;
constexpr size_t kIndexSizeAt = 16;
constexpr size_t kIndexChecksumAt = 20;

// These helpers build on each other and hold only for three-letter names. For entry 2 the record
// starts at 74, the name at 76, the offset at 79, the size at 87 and the checksum at 95, ending at
// 99.
size_t NameLengthAt(int entry) { return kHeaderSize + entry * kRecordSize; }
size_t NameAt(int entry) { return NameLengthAt(entry) + 2; }
size_t OffsetAt(int entry) { return NameAt(entry) + 3; }
size_t SizeAt(int entry) { return OffsetAt(entry) + 8; }
size_t ChecksumAt(int entry) { return SizeAt(entry) + 8; }

std::vector<uint8_t> LittleEndian(uint64_t value, size_t width) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < width; ++i) {
    bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  return bytes;
}

void Overwrite(std::vector<uint8_t>& archive, size_t at, const std::vector<uint8_t>& bytes) {
  std::copy(bytes.begin(), bytes.end(), archive.begin() + static_cast<ptrdiff_t>(at));
}

// Changes a plain index field without knowing the keystream: it is XORed in, so XORing the
// stored bytes with old ^ new turns old into new. Then the index checksum is made to match, so
// only the reader's own bounds checks stand between the forged field and a bad read.
void ForgeIndexField(std::vector<uint8_t>& archive, size_t at, const std::vector<uint8_t>& was,
                     const std::vector<uint8_t>& now) {
  // Both values must have the same length. Turning "c" into "d" XORs the stored byte with 0x63 ^
  // 0x64, which is 0x07.
  for (size_t i = 0; i < was.size(); ++i) {
    archive[at + i] ^= was[i] ^ now[i];
  }
  // The checksum covers the index as stored, so it is taken after the change. It lies in the
  // header, outside the range it covers.
  const uint32_t checksum =
      static_cast<uint32_t>(crc32_z(0, archive.data() + kHeaderSize, 3 * kRecordSize));
  Overwrite(archive, kIndexChecksumAt, LittleEndian(checksum, 4));
}

// Only the difference between was and now reaches the archive, so was must be the number really
// stored for now to come out. Passing 0 and 1 flips the lowest bit of an unknown value.
void ForgeNumber(std::vector<uint8_t>& archive, size_t at, uint64_t was, uint64_t now,
                 size_t width) {
  ForgeIndexField(archive, at, LittleEndian(was, width), LittleEndian(now, width));
}

// Shows that the forging helpers leave an index the reader accepts. Without this, the damage cases
// could pass merely because the checksum was wrong.
TEST(ArchiveTest, ForgedIndexIsReadAsWritten) {
  std::vector<uint8_t> packed = PackOrDie(kSmallEntries);
  ForgeIndexField(packed, NameAt(2), Bytes("ccc"), Bytes("ddd"));
  archive::Reader reader;
  ASSERT_TRUE(reader.OpenBytes(packed, kKey));
  EXPECT_EQ(reader.Names(), (std::vector<std::string>{"aaa", "bbb", "ddd"}));
  EXPECT_EQ(reader.Read("ddd"), kSmallEntries[2].bytes);
}

struct Damage {
  const char* what;
  std::function<void(std::vector<uint8_t>&)> apply;
  const char* unreadable;  // the one file that must fail to read; nullptr when Open must fail
};

// GoogleTest finds this through the type's namespace and prints the case by name instead of as raw
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class ArchiveDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(ArchiveDamageTest, IsRefusedWithoutReadingOutOfBounds) {
  std::vector<uint8_t> packed = PackOrDie(kSmallEntries);
  // Stops before any damage is done if the layout has moved, since the fixed positions would then
  // hit other bytes.
  ASSERT_EQ(packed.size(), kContentsStart + 10 + 7 + 17);
  GetParam().apply(packed);

  archive::Reader reader;
  if (GetParam().unreadable == nullptr) {
    EXPECT_FALSE(reader.OpenBytes(packed, kKey));
    return;
  }
  ASSERT_TRUE(reader.OpenBytes(packed, kKey));
  for (const archive::Entry& entry : kSmallEntries) {
    const bool damaged = entry.name == GetParam().unreadable;
    EXPECT_EQ(reader.Read(entry.name), damaged ? std::nullopt : std::optional(entry.bytes))
        << entry.name;
    EXPECT_EQ(reader.Find(entry.name).has_value(), !damaged) << entry.name;
  }
}

// Makes sums wrap: offset kMaxU64 - 3 plus the 10 bytes of aaa comes to 6, and offset 99 plus size
// kMaxU64 to 98. Both look in range to a check that adds first.
constexpr uint64_t kMaxU64 = std::numeric_limits<uint64_t>::max();

// Damage to the header or the layout must fail the opening, while a bad file checksum or content
// byte costs just that file. Size 18 for ccc ends at 134, one past the archive's 133 bytes.
INSTANTIATE_TEST_SUITE_P(
    Archive, ArchiveDamageTest,
    ::testing::Values(
        Damage{"trailing byte", [](auto& a) { a.push_back(0); }, nullptr},
        Damage{"entry count too large",
               [](auto& a) { Overwrite(a, kEntryCountAt, LittleEndian(0xFFFFFFFF, 4)); }, nullptr},
        Damage{"entry count one short",
               [](auto& a) { Overwrite(a, kEntryCountAt, LittleEndian(2, 4)); }, nullptr},
        Damage{"index larger than the file",
               [](auto& a) { Overwrite(a, kIndexSizeAt, LittleEndian(0xFFFFFFFF, 4)); }, nullptr},
        Damage{"size past the end", [](auto& a) { ForgeNumber(a, SizeAt(2), 17, 18, 8); }, nullptr},
        Damage{"absurd size", [](auto& a) { ForgeNumber(a, SizeAt(0), 10, kMaxU64, 8); }, nullptr},
        Damage{"absurd offset",
               [](auto& a) { ForgeNumber(a, OffsetAt(0), kContentsStart, kMaxU64 - 3, 8); },
               nullptr},
        Damage{"offset into the previous file",
               [](auto& a) {
                 // Moves bbb from 109 to 103, still inside the archive but over the end of aaa,
                 // which fills 99 to 108.
                 ForgeNumber(a, OffsetAt(1), kContentsStart + 10, kContentsStart + 4, 8);
               },
               nullptr},
        Damage{"file over the index",
               [](auto& a) {
                 // Offset 24 and size 85 still end at 109, where bbb begins, so only the start of
                 // aaa gives the overlap away.
                 ForgeNumber(a, OffsetAt(0), kContentsStart, kHeaderSize, 8);
                 ForgeNumber(a, SizeAt(0), 10, 10 + kContentsStart - kHeaderSize, 8);
               },
               nullptr},
        Damage{"name longer than the index",
               [](auto& a) { ForgeNumber(a, NameLengthAt(2), 3, 0xFFFF, 2); }, nullptr},
        Damage{"empty name", [](auto& a) { ForgeNumber(a, NameLengthAt(2), 3, 0, 2); }, nullptr},
        Damage{"duplicate name",
               [](auto& a) { ForgeIndexField(a, NameAt(1), Bytes("bbb"), Bytes("aaa")); }, nullptr},
        Damage{"name leaving the folder",
               [](auto& a) { ForgeIndexField(a, NameAt(0), Bytes("aaa"), Bytes("a/a")); }, nullptr},
        Damage{"wrong file checksum",
               [](auto& a) { ForgeNumber(a, ChecksumAt(1), 0, 1, 1); },  // flips its lowest bit
               "bbb"},
        Damage{"flipped content byte", [](auto& a) { a[kContentsStart + 12] ^= 0x20; }, "bbb"},
        Damage{"flipped last byte", [](auto& a) { a.back() ^= 0x01; }, "ccc"}),
    [](const ::testing::TestParamInfo<Damage>& param) {
      // Test names allow no spaces, so each description must be plain words and stay unique once
      // they are underscores.
      std::string name = param.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(ArchiveTest, EveryTruncationIsRefused) {
  const std::vector<uint8_t> packed = PackOrDie(kSmallEntries);
  archive::Reader reader;
  // Lengths from 99 up keep the header and index whole and lose only contents, yet the opening
  // must still fail.
  for (size_t length = 0; length < packed.size(); ++length) {
    EXPECT_FALSE(reader.OpenBytes({packed.begin(), packed.begin() + length}, kKey)) << length;
  }
}

TEST(ArchiveTest, EveryDamagedHeaderOrIndexByteIsRefused) {
  const std::vector<uint8_t> packed = PackOrDie(kSmallEntries);
  archive::Reader reader;
  // Stops at the contents, because damage there shows when a file is read, not at opening. The
  // index checksum is not repaired here, unlike in ForgeIndexField.
  for (size_t at = 0; at < kContentsStart; ++at) {
    for (uint8_t flip : {0x01, 0x80, 0xFF}) {
      std::vector<uint8_t> damaged = packed;
      damaged[at] ^= flip;
      // The plus turns the byte into an int, so it prints as a number and not as a character.
      EXPECT_FALSE(reader.OpenBytes(damaged, kKey)) << "byte " << at << " flipped by " << +flip;
    }
  }
}

}  // namespace
