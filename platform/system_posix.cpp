// What the kit asks of a POSIX system: Linux, and the browser's emulation of one.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/system.h"

namespace kit::os {
namespace {

// The base-directory convention ignores relative paths: they would land wherever the game
// happens to run.
bool IsAbsoluteFolder(const char* path) { return path && path[0] == '/'; }

}  // namespace

// On success only `*size` is written, on failure only `*problem`. O_CLOEXEC keeps the descriptor
// from leaking into a program started with exec.
FileHandle OpenForReading(const std::string& path, uint64_t* size, std::string* problem) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  // open() with O_RDONLY succeeds on a folder too, so the file type has to be checked before the
  // size means anything.
  if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    // The cause is picked before close(), which may overwrite errno. A folder gives EISDIR; a
    // pipe, a device or a failed fstat gives EINVAL, as `status` starts zeroed.
    const int cause = file < 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    if (file >= 0) close(file);
    *problem = std::strerror(cause);
    return NO_FILE;
  }
  *size = uint64_t(status.st_size);
  return file;
}

// True only when all `count` bytes arrived; after a false, `out` may be partly filled. pread
// leaves the descriptor's own position alone, so reads of one file do not disturb each other.
bool ReadAt(FileHandle file, uint64_t position, void* out, size_t count) {
  auto* bytes = static_cast<uint8_t*>(out);
  while (count > 0) {
    // pread may return less than asked: of 10 bytes it may give 6, and the next turn asks for 4 at
    // `position` + 6.
    const ssize_t got = pread(int(file), bytes, count, off_t(position));
    if (got < 0 && errno == EINTR) continue;
    // Zero means the file ended before `count` bytes were read, which fails just as an error does.
    if (got <= 0) return false;
    bytes += got;
    position += uint64_t(got);
    count -= size_t(got);
  }
  return true;
}

void CloseFile(FileHandle file) { close(int(file)); }

FILE* OpenFile(const std::string& path, const char* mode) { return fopen(path.c_str(), mode); }

void WriteStandardOutputAsIs() {}

bool EnterFolder(const std::string& path) { return chdir(path.c_str()) == 0; }

// Linux keeps a link to the running program at /proc/self/exe; where it cannot be read the result
// is an empty string.
std::string ExecutableFolder() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.parent_path().string();
}

std::optional<std::string> PlayerDataFolder() { return std::nullopt; }

// $XDG_PICTURES_DIR/Velmora, else $HOME/Pictures/Velmora.
std::optional<std::string> PlayerPicturesFolder() {
  const char* pictures = getenv("XDG_PICTURES_DIR");
  if (IsAbsoluteFolder(pictures)) return std::string(pictures) + "/Velmora";
  const char* home = getenv("HOME");
  if (IsAbsoluteFolder(home)) return std::string(home) + "/Pictures/Velmora";
  return std::nullopt;
}

LocalTime LocalTimeNow() {
  timeval now{};
  gettimeofday(&now, nullptr);
  LocalTime local{};
  localtime_r(&now.tv_sec, &local.calendar);
  local.milliseconds = int(now.tv_usec / 1000);
  return local;
}

// Leaves out argv[0], the program's name, so an `argc` of 1 gives an empty list.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

ErrorOutputMuted::ErrorOutputMuted() : saved_(dup(STDERR_FILENO)) {
  // Text buffered before the muting still goes to the real error output.
  fflush(stderr);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Without a saved copy there would be no way back, so a failed dup leaves the error output
  // unmuted.
  if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
  if (nowhere >= 0) close(nowhere);
}

ErrorOutputMuted::~ErrorOutputMuted() {
  if (saved_ < 0) return;
  // Flushed while still muted, or text buffered in the meantime would appear after the restore.
  fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace kit::os
