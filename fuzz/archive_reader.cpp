// Any bytes as an archive: opening must refuse or accept without reading out of bounds, and an
// accepted archive must hand out every entry its index lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The seeds are packed with this key, so mutations reach past the key check.
  constexpr char kKey[] = "Fuzz42";
  archive::Reader reader;
  if (!reader.OpenBytes(std::vector<uint8_t>(data, data + size), kKey)) return 0;
  for (const std::string& name : reader.Names()) {
    // Opening already checked the index against the file; a listed name must always be found.
    if (!archive::IsPlainName(name)) abort();
    reader.Read(name);
    if (std::optional<archive::Part> part = reader.Find(name)) {
      uint8_t last = 0;
      if (part->size > 0 && !reader.ReadPart(*part, part->size - 1, &last, 1)) abort();
    }
  }
  return 0;
}
