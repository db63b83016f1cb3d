// Archives, looked for in the data folders, and the game's files read from them.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/archive.h"
#include "platform/kit.h"
#include "platform/resources.h"
#include "platform/system.h"

namespace kit {
namespace {

// Held without the dot, which OpenArchive puts between the folder name and this.
std::string archiveExtension = "vm";
std::string archiveKey;
std::string dataDirectory;
// Keyed by folder name alone. A null entry records a failed search, so later requests for that
// folder neither search nor log again until the map is cleared.
std::map<std::string, std::shared_ptr<const archive::Reader>> openedArchives;

std::string WorkingDirectory() {
  std::error_code error;
  auto path = std::filesystem::current_path(error);
  return error ? std::string(".") : os::TextOf(path);
}

std::vector<std::string> ArchiveSearchFolders() {
  if (!dataDirectory.empty()) return {dataDirectory};
  return ArchiveFolders(os::ExecutableFolder(), WorkingDirectory());
}

std::string JoinedFolders(const std::vector<std::string>& folders) {
  std::string joined;
  for (const std::string& folder : folders)
    joined += (joined.empty() ? "" : ", ") + folder;
  return joined;
}

// The archive in the first folder that holds it. A fault is logged naming the file, or every
// folder searched: the archive is looked for only once, so this is the player's one clue why the
// game would not start.
std::shared_ptr<const archive::Reader> OpenFirstFound(const std::string& file) {
  const std::vector<std::string> folders = ArchiveSearchFolders();
  for (const std::string& folder : folders) {
    // With the error code passed in, a folder that cannot be examined counts as not holding the
    // file, and the search moves on instead of throwing.
    const std::string candidate = folder + "/" + file;
    std::error_code error;
    if (!std::filesystem::exists(os::PathOf(candidate), error)) continue;
    auto reader = std::make_shared<archive::Reader>();
    std::string problem;
    // A file that exists but does not open ends the search, so a copy in a later folder is not
    // tried in its place.
    if (reader->Open(candidate, archiveKey, &problem)) return reader;
    LogLine("cannot open the archive %s: %s", candidate.c_str(), problem.c_str());
    return nullptr;
  }
  LogLine("the archive %s is in none of these folders: %s", file.c_str(),
          JoinedFolders(folders).c_str());
  return nullptr;
}

std::shared_ptr<const archive::Reader> OpenArchive(const std::string& folder) {
  auto found = openedArchives.find(folder);
  if (found != openedArchives.end()) return found->second;
  // Stores the result even when it is null. With the extension "vm", folder "music" is searched
  // for as "music.vm" and kept under "music".
  return openedArchives[folder] = OpenFirstFound(folder + "." + archiveExtension);
}

}  // namespace

std::vector<std::string> ArchiveFolders(const std::string& executableDirectory,
                                        const std::string& workingDirectory) {
  if (executableDirectory.empty()) return {workingDirectory};
  const std::filesystem::path beside = os::PathOf(executableDirectory);
  // The parent is taken of the executable's folder: /opt/game/bin gives /opt/game/share/velmora.
  const std::string installedData = os::TextOf(beside.parent_path() / "share" / "velmora");
  return {executableDirectory, installedData, workingDirectory};
}

void SetDataDirectory(std::string directory) {
  dataDirectory = std::move(directory);
  // Archives found in the previous folders, and failed searches there, must not answer for the new
  // one.
  ForgetOpenedArchives();
}

void ForgetOpenedArchives() { openedArchives.clear(); }

bool Resource::Read(uint64_t offset, void* out, size_t count) const {
  return archive_->ReadPart(part_, offset, static_cast<uint8_t*>(out), count);
}

// Gives the whole file or nothing: a failed read discards the buffer.
std::optional<std::vector<uint8_t>> Resource::ReadAll() const {
  std::vector<uint8_t> bytes(part_.size);
  if (!Read(0, bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

size_t ResourceCursor::Take(void* out, size_t wanted) {
  // Must come before the subtraction below, which is unsigned and would wrap for a position past
  // the end.
  if (position >= file->Size()) return 0;
  // The smaller value is picked in 64 bits before narrowing. At position 900 of 1000 bytes, a
  // request for 256 takes 100.
  const size_t taken = size_t(std::min<uint64_t>(wanted, file->Size() - position));
  // A failed read leaves the position where it was and returns 0, the same as at the end of the
  // file.
  if (!file->Read(position, out, taken)) return 0;
  position += taken;
  return taken;
}

std::optional<Resource> OpenResource(const char* path) {
  // A null path becomes an empty one, which has no slash and so opens nothing.
  std::string full = path ? path : "";
  size_t slash = full.find('/');
  if (slash == std::string::npos) return std::nullopt;
  std::string folder = full.substr(0, slash);
  std::string name = full.substr(slash + 1);
  // Folders name archives, so only plain names are accepted: a path can never leave the data
  // folders whatever it asks for.
  if (!archive::IsPlainName(folder) || !archive::IsPlainName(name)) return std::nullopt;
  std::shared_ptr<const archive::Reader> reader = OpenArchive(folder);
  if (!reader) return std::nullopt;
  std::optional<archive::Part> part = reader->Find(name);
  if (!part) return std::nullopt;
  // The resource shares ownership of the reader with the map, so clearing the map does not close
  // it.
  return Resource(std::move(reader), *part);
}

}  // namespace kit

int SetDXArchiveExtension(const char* extension) {
  kit::archiveExtension = extension ? extension : "";
  // The map's keys leave out the extension, so old entries would otherwise still be found.
  kit::ForgetOpenedArchives();
  return 0;
}

int SetDXArchiveKeyString(const char* key) {
  kit::archiveKey = key ? key : "";
  // The key is used only when an archive is opened, so each must be opened again for a new key to
  // count.
  kit::ForgetOpenedArchives();
  return 0;
}
