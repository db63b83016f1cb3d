// What the kit asks of the operating system, in one place, so that nothing else of the kit or the
// game depends on the system it runs on. One file per system: system_posix.cpp serves Linux and
// the browser, system_windows.cpp Windows. Replacing a file and the memory for pictures differ
// again in the browser, so those come in files of their own: files_posix.cpp (Linux and the
// node runner) or web/files_web.cpp (the page), memory_linux.cpp or web/memory_web.cpp.
// Paths are UTF-8 text everywhere in the kit; only these files see a system's own form of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kit::os {

// A file open for reading at any position, from several threads at once.
using FileHandle = intptr_t;
constexpr FileHandle NO_FILE = -1;
// A plain file opened for reading, with its size; NO_FILE, with why, for anything else.
FileHandle OpenForReading(const std::string& path, uint64_t* size, std::string* problem);
// All `count` bytes from `position`; false when they cannot all be read.
bool ReadAt(FileHandle file, uint64_t position, void* out, size_t count);
void CloseFile(FileHandle file);

// fopen for a UTF-8 path. Say "b" in the mode: Windows would turn line ends into CR LF.
FILE* OpenFile(const std::string& path, const char* mode);
// From now on the standard output gets bytes as written, line ends included.
void WriteStandardOutputAsIs();
// Makes `path` the working folder; false when it cannot be entered.
bool EnterFolder(const std::string& path);

// The folder of the running program's file; empty when the system cannot tell.
std::string ExecutableFolder();
// The folder the window build keeps its saves in where the system has a place for a program's
// data that the program must go to itself: on Windows %APPDATA%\Velmora, created when missing.
// Nothing where the game is started in its data folder instead, as Linux's launcher does.
std::optional<std::string> PlayerDataFolder();
// The Velmora folder among the player's pictures, which need not exist yet; nothing when the
// system names no pictures folder.
std::optional<std::string> PlayerPicturesFolder();

struct LocalTime {
  std::tm calendar;
  int milliseconds;
};
LocalTime LocalTimeNow();

// The program's arguments after its name, as UTF-8 whatever the system's code page.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// While one lives the process's error output goes nowhere: the audio libraries print screens of
// complaints there when a machine has no sound.
class ErrorOutputMuted {
 public:
  ErrorOutputMuted();
  ~ErrorOutputMuted();
  ErrorOutputMuted(const ErrorOutputMuted&) = delete;
  ErrorOutputMuted& operator=(const ErrorOutputMuted&) = delete;

 private:
  int saved_;
};

// `bytes` (a multiple of LARGE_PAGE) on large pages where the system gives them, so that every
// page of it can be large. Throws std::bad_alloc when the system has no room.
void* MapLargePages(size_t bytes);
void UnmapLargePages(void* at, size_t bytes);
// Once at start: the buffers decoding passes through, of `bytes` and more, go back to the system
// as soon as they are freed.
void ReturnLargeBuffersAtOnce(size_t bytes);

// A UTF-8 path as std::filesystem's, and back: a plain char string would be read in the system's
// code page on Windows.
inline std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
inline std::string TextOf(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace kit::os
