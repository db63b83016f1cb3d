// Archive layout, format version 1. Integers are little-endian.
//
//   Header, 24 bytes, stored plain:
//      0  magic "VMRA"
//      4  u32 format version, 1
//      8  u32 key check, derived from the key: an archive opened with another key is refused
//         before anything is unscrambled
//     12  u32 entry count
//     16  u32 index size in bytes
//     20  u32 CRC-32 of the index as stored, so damage is found before unscrambling it
//   Index, from byte 24, one record per entry in packing order:
//      u16 name length, the name's bytes, u64 offset of the file from the start of the archive,
//      u64 file size, u32 CRC-32 of the file's plain bytes
//   Contents: the files back to back in index order right after the index; the last one ends the
//   archive. Any gap, overlap or trailing byte makes the archive invalid.
//
// Everything after the header is XORed with a keystream: the splitmix64 sequence seeded with a
// hash of the key, its n-th 8-byte word covering archive bytes 8n to 8n+7. Since splitmix64 can
// jump straight to its n-th word, any file is unscrambled on its own from its offset.
#include "platform/archive.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <span>
#include <utility>

namespace archive {
namespace {

constexpr uint8_t kMagic[4] = {'V', 'M', 'R', 'A'};
constexpr uint32_t kFormatVersion = 1;
constexpr size_t kHeaderSize = 24;
constexpr size_t kIndexChecksumOffset = 20;
constexpr size_t kKeyLength = 6;
// Name length, a one-byte name, offset, size and checksum: bounds the entry count an index of a
// given size can claim.
constexpr size_t kSmallestRecordSize = 2 + 1 + 8 + 8 + 4;
constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15;

template <typename T>
void AppendLe(std::vector<uint8_t>& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) {
    out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
}

template <typename T>
void StoreLe(uint8_t* at, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) {
    at[i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

template <typename T>
T LoadLe(const uint8_t* at) {
  T value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) {
    value |= static_cast<T>(at[i]) << (8 * i);
  }
  return value;
}

struct Header {
  bool hasMagic;
  uint32_t version;
  uint32_t keyCheck;
  uint32_t count;
  uint32_t indexSize;
  uint32_t indexChecksum;
};

Header LoadHeader(const uint8_t* at) {
  return {std::equal(kMagic, kMagic + sizeof kMagic, at),
          LoadLe<uint32_t>(at + 4),
          LoadLe<uint32_t>(at + 8),
          LoadLe<uint32_t>(at + 12),
          LoadLe<uint32_t>(at + 16),
          LoadLe<uint32_t>(at + kIndexChecksumOffset)};
}

uint32_t Crc32(std::span<const uint8_t> bytes) {
  return static_cast<uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

uint64_t SplitMix64Finalise(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

// FNV-1a: spreads the six key characters over all 64 bits of the seed.
uint64_t KeySeed(std::string_view key) {
  uint64_t hash = 0xCBF29CE484222325;
  for (char c : key) {
    hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001B3;
  }
  return hash;
}

uint64_t KeystreamWord(uint64_t seed, uint64_t block) {
  return SplitMix64Finalise(seed + (block + 1) * kGoldenGamma);
}

// Derived apart from the keystream words an archive uses, so the plain check value gives none of
// them away.
uint32_t KeyCheck(uint64_t seed) { return static_cast<uint32_t>(SplitMix64Finalise(~seed) >> 32); }

// Scrambling and unscrambling are the same XOR; `position` is where `bytes` sit in the archive.
// Whole aligned words are XORed eight bytes at a time, which on a little-endian machine puts
// each keystream byte on the archive byte it covers; only the ragged ends go byte by byte.
void ApplyKeystream(std::span<uint8_t> bytes, uint64_t position, uint64_t seed) {
  static_assert(std::endian::native == std::endian::little);
  const auto applyByte = [&](size_t i) {
    const uint64_t at = position + i;
    bytes[i] ^= static_cast<uint8_t>(KeystreamWord(seed, at / 8) >> (8 * (at % 8)));
  };
  size_t i = 0;
  for (; i < bytes.size() && (position + i) % 8 != 0; ++i)
    applyByte(i);
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    word ^= KeystreamWord(seed, (position + i) / 8);
    std::memcpy(bytes.data() + i, &word, sizeof word);
  }
  for (; i < bytes.size(); ++i)
    applyByte(i);
}

std::nullopt_t Fail(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  }
  return std::nullopt;
}

std::optional<std::string> FindNameProblem(const std::vector<Entry>& entries) {
  std::set<std::string_view> seen;
  for (const Entry& entry : entries) {
    if (!IsPlainName(entry.name)) {
      return "\"" + entry.name + "\" is not a plain file name";
    }
    if (entry.name.size() > std::numeric_limits<uint16_t>::max()) {
      return "\"" + entry.name + "\" is too long a name";
    }
    if (!seen.insert(entry.name).second) {
      return "\"" + entry.name + "\" is given twice";
    }
  }
  return std::nullopt;
}

size_t IndexSize(const std::vector<Entry>& entries) {
  size_t size = 0;
  for (const Entry& entry : entries) {
    size += kSmallestRecordSize - 1 + entry.name.size();
  }
  return size;
}

// Walks a plain index, refusing to step past its end.
class IndexCursor {
 public:
  explicit IndexCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  template <typename T>
  bool Take(T* value) {
    if (bytes_.size() - used_ < sizeof(T)) {
      return false;
    }
    *value = LoadLe<T>(bytes_.data() + used_);
    used_ += sizeof(T);
    return true;
  }

  bool TakeString(size_t length, std::string* value) {
    if (bytes_.size() - used_ < length) {
      return false;
    }
    value->assign(reinterpret_cast<const char*>(bytes_.data() + used_), length);
    used_ += length;
    return true;
  }

  bool AtEnd() const { return used_ == bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
  size_t used_ = 0;
};

// A file is read through this many bytes at a time to check it, so checking a file of any size
// needs no more memory than this.
constexpr size_t kCheckChunk = 64 * 1024;

}  // namespace

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool IsValidKey(std::string_view key) {
  const auto isAsciiAlnum = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  return key.size() == kKeyLength && std::all_of(key.begin(), key.end(), isAsciiAlnum);
}

std::optional<std::vector<uint8_t>> Pack(const std::vector<Entry>& entries, std::string_view key,
                                         std::string* error) {
  if (!IsValidKey(key)) {
    return Fail(error, "the key must be exactly six ASCII letters or digits");
  }
  if (std::optional<std::string> problem = FindNameProblem(entries)) {
    return Fail(error, *problem);
  }
  const size_t indexSize = IndexSize(entries);
  if (entries.size() > std::numeric_limits<uint32_t>::max() ||
      indexSize > std::numeric_limits<uint32_t>::max()) {
    return Fail(error, "too many entries for one archive");
  }

  const uint64_t seed = KeySeed(key);
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  AppendLe<uint32_t>(out, kFormatVersion);
  AppendLe<uint32_t>(out, KeyCheck(seed));
  AppendLe<uint32_t>(out, static_cast<uint32_t>(entries.size()));
  AppendLe<uint32_t>(out, static_cast<uint32_t>(indexSize));
  AppendLe<uint32_t>(out, 0);  // the index checksum, known once the index is scrambled

  uint64_t offset = kHeaderSize + indexSize;
  for (const Entry& entry : entries) {
    AppendLe<uint16_t>(out, static_cast<uint16_t>(entry.name.size()));
    out.insert(out.end(), entry.name.begin(), entry.name.end());
    AppendLe<uint64_t>(out, offset);
    AppendLe<uint64_t>(out, entry.bytes.size());
    AppendLe<uint32_t>(out, Crc32(entry.bytes));
    offset += entry.bytes.size();
  }
  for (const Entry& entry : entries) {
    out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
  }

  const std::span<uint8_t> scrambled = std::span(out).subspan(kHeaderSize);
  ApplyKeystream(scrambled, kHeaderSize, seed);
  StoreLe<uint32_t>(out.data() + kIndexChecksumOffset, Crc32(scrambled.first(indexSize)));
  return out;
}

Reader::Reader(Reader&& other) noexcept { *this = std::move(other); }

Reader& Reader::operator=(Reader&& other) noexcept {
  std::swap(file_, other.file_);
  std::swap(bytes_, other.bytes_);
  std::swap(size_, other.size_);
  std::swap(index_, other.index_);
  std::swap(keySeed_, other.keySeed_);
  return *this;
}

Reader::~Reader() {
  if (file_ != kit::os::NO_FILE) kit::os::CloseFile(file_);
}

bool Reader::Open(const std::string& path, std::string_view key, std::string* error) {
  *this = Reader();
  std::string problem;
  file_ = kit::os::OpenForReading(path, &size_, &problem);
  if (file_ == kit::os::NO_FILE) {
    Fail(error, "cannot be read (" + problem + ")");
    return false;
  }
  uint8_t header[kHeaderSize];
  std::vector<uint8_t> storedIndex;
  bool parsed = false;
  if (IsValidKey(key) && ReadStored(0, header, kHeaderSize)) {
    const uint32_t indexSize = LoadHeader(header).indexSize;
    if (indexSize <= size_ - kHeaderSize) {
      storedIndex.resize(indexSize);
      parsed = ReadStored(kHeaderSize, storedIndex.data(), indexSize) &&
               ParseIndex(header, storedIndex, size_, KeySeed(key));
    }
  }
  if (!parsed) {
    *this = Reader();
    Fail(error, "not an archive of this game, damaged, or packed with another key");
  }
  return parsed;
}

bool Reader::OpenBytes(std::vector<uint8_t> bytes, std::string_view key) {
  *this = Reader();
  if (!IsValidKey(key) || bytes.size() < kHeaderSize) {
    return false;
  }
  const uint32_t indexSize = LoadHeader(bytes.data()).indexSize;
  if (indexSize > bytes.size() - kHeaderSize ||
      !ParseIndex(bytes.data(), std::span(bytes).subspan(kHeaderSize, indexSize), bytes.size(),
                  KeySeed(key))) {
    *this = Reader();
    return false;
  }
  bytes_ = std::move(bytes);
  return true;
}

bool Reader::ParseIndex(const uint8_t* headerBytes, std::span<const uint8_t> storedIndex,
                        uint64_t size, uint64_t seed) {
  const Header header = LoadHeader(headerBytes);
  if (!header.hasMagic || header.version != kFormatVersion || header.keyCheck != KeyCheck(seed) ||
      header.count > header.indexSize / kSmallestRecordSize ||
      Crc32(storedIndex) != header.indexChecksum) {
    return false;
  }

  std::vector<uint8_t> plainIndex(storedIndex.begin(), storedIndex.end());
  ApplyKeystream(plainIndex, kHeaderSize, seed);
  IndexCursor cursor(plainIndex);
  std::vector<IndexEntry> index(header.count);
  std::set<std::string> seen;
  uint64_t nextOffset = kHeaderSize + header.indexSize;
  for (IndexEntry& entry : index) {
    uint16_t nameLength = 0;
    Part& part = entry.part;
    if (!cursor.Take(&nameLength) || !cursor.TakeString(nameLength, &entry.name) ||
        !cursor.Take(&part.offset) || !cursor.Take(&part.size) || !cursor.Take(&part.checksum)) {
      return false;
    }
    if (!IsPlainName(entry.name) || !seen.insert(entry.name).second || part.offset != nextOffset ||
        part.size > size - part.offset) {
      return false;
    }
    nextOffset = part.offset + part.size;
  }
  if (!cursor.AtEnd() || nextOffset != size) {
    return false;
  }

  size_ = size;
  index_ = std::move(index);
  keySeed_ = seed;
  return true;
}

const Reader::IndexEntry* Reader::FindEntry(std::string_view name) const {
  const auto entry = std::find_if(index_.begin(), index_.end(),
                                  [name](const IndexEntry& e) { return e.name == name; });
  return entry == index_.end() ? nullptr : &*entry;
}

bool Reader::ReadStored(uint64_t position, uint8_t* out, size_t count) const {
  if (count > size_ || position > size_ - count) {
    return false;
  }
  if (count == 0) {
    return true;
  }
  if (file_ == kit::os::NO_FILE) {
    std::memcpy(out, bytes_.data() + position, count);
    return true;
  }
  return kit::os::ReadAt(file_, position, out, count);
}

bool Reader::ReadPart(const Part& part, uint64_t offset, uint8_t* out, size_t count) const {
  if (count > part.size || offset > part.size - count ||
      !ReadStored(part.offset + offset, out, count)) {
    return false;
  }
  ApplyKeystream(std::span(out, count), part.offset + offset, keySeed_);
  return true;
}

std::optional<Part> Reader::Find(std::string_view name) const {
  const IndexEntry* entry = FindEntry(name);
  if (entry == nullptr) {
    return std::nullopt;
  }
  uint8_t chunk[kCheckChunk];
  uLong checksum = crc32_z(0, nullptr, 0);
  for (uint64_t at = 0; at < entry->part.size; at += kCheckChunk) {
    const size_t count = size_t(std::min<uint64_t>(kCheckChunk, entry->part.size - at));
    if (!ReadPart(entry->part, at, chunk, count)) {
      return std::nullopt;
    }
    checksum = crc32_z(checksum, chunk, count);
  }
  if (uint32_t(checksum) != entry->part.checksum) {
    return std::nullopt;
  }
  return entry->part;
}

std::optional<std::vector<uint8_t>> Reader::Read(std::string_view name) const {
  const IndexEntry* entry = FindEntry(name);
  if (entry == nullptr) {
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(entry->part.size);
  if (!ReadPart(entry->part, 0, bytes.data(), bytes.size()) ||
      Crc32(bytes) != entry->part.checksum) {
    return std::nullopt;
  }
  return bytes;
}

std::vector<std::string> Reader::Names() const {
  std::vector<std::string> names;
  names.reserve(index_.size());
  for (const IndexEntry& entry : index_) {
    names.push_back(entry.name);
  }
  return names;
}

}  // namespace archive
