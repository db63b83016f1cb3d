// The game's resource archive: an index of names, sizes and checksums followed by the files,
// all of it scrambled with a short key. Reading is bounds-checked throughout, so a truncated,
// corrupted or wrongly keyed archive makes reads fail instead of crashing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// An opened archive: the whole file held in memory, its index checked and parsed.
class Reader {
 public:
  // False when the file is missing or unreadable (a folder, say), is not an archive, was packed
  // with another key, or its index is damaged; `error`, when given, then says which of these.
  bool Open(const std::string& path, std::string_view key, std::string* error = nullptr);
  bool OpenBytes(std::vector<uint8_t> bytes, std::string_view key);
  // The plain bytes of one file; nothing when absent or when its checksum does not match.
  std::optional<std::vector<uint8_t>> Read(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  struct IndexEntry {
    std::string name;
    uint64_t offset;
    uint64_t size;
    uint32_t checksum;
  };
  std::vector<uint8_t> data_;
  std::vector<IndexEntry> index_;
  uint64_t keySeed_ = 0;
};

}  // namespace archive
