// The game's files, found in the archives and read from them as they are needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive.h"

namespace kit {

// The folders archives are looked for in, in this order: beside the executable (a build
// folder), the share folder of the tree it is installed in (bin/../share/velmora), and the
// working directory. An unknown executable folder leaves only the working directory.
std::vector<std::string> ArchiveFolders(const std::string& executableDirectory,
                                        const std::string& workingDirectory);
// Where archives are looked for when set: only there, instead of the folders above.
void SetDataDirectory(std::string directory);

// A file inside an archive, read piece by piece as it is needed: a sheet when it is decoded, a
// tune while it plays. It keeps its archive open, so it stays readable after the kit lets go of
// its list of opened archives.
class Resource {
 public:
  Resource(std::shared_ptr<const archive::Reader> archive, archive::Part part)
      : archive_(std::move(archive)), part_(part) {}
  uint64_t Size() const { return part_.size; }
  // `count` bytes from `offset`; false when they lie outside the file or can no longer be read.
  bool Read(uint64_t offset, void* out, size_t count) const;
  std::optional<std::vector<uint8_t>> ReadAll() const;

 private:
  std::shared_ptr<const archive::Reader> archive_;
  archive::Part part_;
};

// A read position in a resource, for decoders that pull their bytes as they go.
struct ResourceCursor {
  const Resource* file;
  uint64_t position = 0;
  // Up to `wanted` bytes from the position on, fewer at the end; how many were read.
  size_t Take(void* out, size_t wanted);
};

// "folder/NAME" from "folder.<extension>", read through once and found to match its checksum;
// nothing when absent, unreadable or damaged.
std::optional<Resource> OpenResource(const char* path);
void ForgetOpenedArchives();

}  // namespace kit
