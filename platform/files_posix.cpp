// What the kit asks of the operating system's files, done the POSIX way: replacing a file whole
// and durably, through the links that lead to it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/kit.h"

namespace kit {
namespace {

std::function<int(ReplaceStep)> replaceStepHook;

// Takes one step of a replace, unless the hook fails it: the call's result, or -1 with errno set.
template <typename Call>
auto Take(ReplaceStep step, Call call) -> decltype(call()) {
  if (replaceStepHook) {
    if (const int error = replaceStepHook(step)) {
      errno = error;
      return -1;
    }
  }
  return call();
}

// The system itself gives up on a path after this many links, calling it a loop.
constexpr int MOST_LINKS_FOLLOWED = 40;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a symbolic link points, relative targets taken from the link's own folder.
std::optional<std::string> LinkTarget(const std::string& link) {
  char target[PATH_MAX];
  const ssize_t length = readlink(link.c_str(), target, sizeof target);
  if (length < 0) return std::nullopt;
  if (size_t(length) == sizeof target) {
    errno = ENAMETOOLONG;
    return std::nullopt;
  }
  const std::string read(target, size_t(length));
  return read.starts_with('/') ? read : FolderOf(link) + "/" + read;
}

// The file a write to `path` is meant for: where its chain of symbolic links ends, which need not
// exist yet. Nothing, with errno set, for a loop of links, a folder (never replaced by a file) or
// a path that cannot be looked at.
std::optional<std::string> FileLinkedFrom(std::string path) {
  for (int links = 0; links <= MOST_LINKS_FOLLOWED; ++links) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
      if (errno == ENOENT) return path;
      return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
      errno = EISDIR;
      return std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) return path;
    const std::optional<std::string> target = LinkTarget(path);
    if (!target) return std::nullopt;
    path = *target;
  }
  errno = ELOOP;
  return std::nullopt;
}

bool WriteAll(int file, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t written = write(file, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= size_t(written);
  }
  return true;
}

// Removes a draft that will not be renamed, keeping errno for the caller's message.
void DropDraft(const std::string& draft) {
  const int cause = errno;
  unlink(draft.c_str());
  errno = cause;
}

// The draft, written and on the disk; on failure no draft is left.
bool WriteDraft(const std::string& draft, const void* bytes, size_t size) {
  const int file = Take(ReplaceStep::CREATE_DRAFT, [&] {
    return open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  });
  if (file < 0) return false;
  const auto writeAll = [&] { return WriteAll(file, bytes, size) ? 0 : -1; };
  const bool flushed = Take(ReplaceStep::WRITE_DRAFT, writeAll) == 0 &&
                       Take(ReplaceStep::FLUSH_DRAFT, [&] { return fsync(file); }) == 0;
  const int cause = errno;
  const bool closed = close(file) == 0;
  if (flushed && closed) return true;
  if (!flushed) errno = cause;
  DropDraft(draft);
  return false;
}

// A rename reaches the disk only with the folder that lists it. A file system that cannot flush
// folders at all says so with EINVAL, and has nothing more to flush.
int FlushFolder(const std::string& folder) {
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return -1;
  const int flushed = fsync(file) == 0 || errno == EINVAL ? 0 : -1;
  const int cause = errno;
  close(file);
  errno = cause;
  return flushed;
}

}  // namespace

void SetReplaceStepHook(std::function<int(ReplaceStep)> hook) { replaceStepHook = std::move(hook); }

}  // namespace kit

int ReplaceFileDurably(const char* path, const void* bytes, size_t size) {
  using namespace kit;
  const std::optional<std::string> target = FileLinkedFrom(path);
  if (!target) return -1;
  // Beside the file it replaces, so that the rename stays within one file system.
  const std::string draft = *target + ".part";
  if (!WriteDraft(draft, bytes, size)) return -1;
  if (Take(ReplaceStep::RENAME_DRAFT, [&] { return rename(draft.c_str(), target->c_str()); }) !=
      0) {
    DropDraft(draft);
    return -1;
  }
  return Take(ReplaceStep::FLUSH_FOLDER, [&] { return FlushFolder(FolderOf(*target)); });
}
