// The game's resource archive: an index of names, sizes and checksums followed by the files,
// all of it scrambled with a short key. Reading is bounds-checked throughout, so a truncated,
// corrupted or wrongly keyed archive makes reads fail instead of crashing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system.h"

namespace archive {

struct Entry {
  std::string name;  // a plain file name inside the archive's folder, e.g. "erize1.png"
  std::vector<uint8_t> bytes;
};

// True for a name an archive may hold: not empty, not "." or "..", and without '/', '\\' or a NUL,
// so it can never point outside the folder it was packed from.
bool IsPlainName(std::string_view name);

// True for a key made of exactly six ASCII letters or digits.
bool IsValidKey(std::string_view key);

// Builds a whole archive in memory. Deterministic: the same entries and key give the same bytes.
// Entries keep their order. Returns nothing (and sets `error`) for an invalid key, a name that is
// not plain (see IsPlainName) or is given twice.
std::optional<std::vector<uint8_t>> Pack(const std::vector<Entry>& entries, std::string_view key,
                                         std::string* error = nullptr);

// Where one file lies inside its archive.
struct Part {
  uint64_t offset;
  uint64_t size;
  uint32_t checksum;  // of the plain bytes
};

// An opened archive with its index checked and parsed. An archive opened from a file stays open
// and is read piece by piece as files are asked for, so opening it costs only its index however
// large it is; one opened from bytes keeps them.
class Reader {
 public:
  Reader() = default;
  Reader(Reader&& other) noexcept;
  Reader& operator=(Reader&& other) noexcept;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader();

  // False when the file is missing or unreadable (a folder, say), is not an archive, was packed
  // with another key, or its index is damaged; `error`, when given, then says which of these.
  bool Open(const std::string& path, std::string_view key, std::string* error = nullptr);
  bool OpenBytes(std::vector<uint8_t> bytes, std::string_view key);
  // The plain bytes of one file; nothing when absent, unreadable or when its checksum does not
  // match.
  std::optional<std::vector<uint8_t>> Read(std::string_view name) const;
  // Where one file lies, once it has been read through and found to match its checksum; nothing
  // otherwise. Holds no more than a small buffer of it at a time.
  std::optional<Part> Find(std::string_view name) const;
  // `count` plain bytes of a found file from `offset` on; false when they lie outside it or can no
  // longer be read. Pieces are not checked against the file's checksum.
  bool ReadPart(const Part& part, uint64_t offset, uint8_t* out, size_t count) const;
  std::vector<std::string> Names() const;

 private:
  struct IndexEntry {
    std::string name;
    Part part;
  };
  const IndexEntry* FindEntry(std::string_view name) const;
  bool ReadStored(uint64_t position, uint8_t* out, size_t count) const;
  bool ParseIndex(const uint8_t* header, std::span<const uint8_t> storedIndex, uint64_t size,
                  uint64_t seed);

  kit::os::FileHandle file_ = kit::os::NO_FILE;  // when opened from a file
  std::vector<uint8_t> bytes_;                   // when opened from bytes
  uint64_t size_ = 0;
  std::vector<IndexEntry> index_;
  uint64_t keySeed_ = 0;
};

}  // namespace archive
