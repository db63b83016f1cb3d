// What the kit asks of Windows. Windows takes paths as UTF-16, so every path is turned from the
// kit's UTF-8 at this edge and back.
#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "platform/system.h"

namespace kit::os {
namespace {

std::wstring Wide(const std::string& utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(size_t(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const wchar_t* wide) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string utf8(size_t(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  return utf8;
}

// The C library's number for the last Windows error, so that callers report it with strerror as
// they do on every system.
int ErrnoOfLastError() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    default:
      return EIO;
  }
}

std::optional<std::string> KnownFolder(const KNOWNFOLDERID& id) {
  wchar_t* path = nullptr;
  const bool found = SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path) == S_OK;
  std::optional<std::string> folder;
  if (found) folder = Utf8(path);
  CoTaskMemFree(path);
  return folder;
}

bool WriteAll(HANDLE file, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const DWORD chunk = DWORD(std::min<size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes, chunk, &written, nullptr) || written == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

// The draft, written and on the disk; on failure no draft is left and errno says why.
bool WriteDraft(const std::wstring& draft, const void* bytes, size_t size) {
  const HANDLE file = CreateFileW(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errno = ErrnoOfLastError();
    return false;
  }
  const bool written = WriteAll(file, bytes, size) && FlushFileBuffers(file);
  const int cause = ErrnoOfLastError();
  CloseHandle(file);
  if (written) return true;
  DeleteFileW(draft.c_str());
  errno = cause;
  return false;
}

}  // namespace

FileHandle OpenForReading(const std::string& path, uint64_t* size, std::string* problem) {
  // Shared for deleting too, so that a game that is running never keeps an update from replacing
  // its archives.
  const HANDLE file =
      CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    *problem = std::strerror(ErrnoOfLastError());
    return NO_FILE;
  }
  LARGE_INTEGER length{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &length)) {
    CloseHandle(file);
    *problem = std::strerror(EINVAL);
    return NO_FILE;
  }
  *size = uint64_t(length.QuadPart);
  return reinterpret_cast<FileHandle>(file);
}

// A read with its own position in an OVERLAPPED record leaves the handle's position alone, so
// threads may read one file at once, as pread lets them on POSIX.
bool ReadAt(FileHandle file, uint64_t position, void* out, size_t count) {
  auto* bytes = static_cast<uint8_t*>(out);
  while (count > 0) {
    OVERLAPPED at{};
    at.Offset = DWORD(position);
    at.OffsetHigh = DWORD(position >> 32);
    const DWORD chunk = DWORD(std::min<size_t>(count, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(file), bytes, chunk, &got, &at) || got == 0)
      return false;
    bytes += got;
    position += got;
    count -= got;
  }
  return true;
}

void CloseFile(FileHandle file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

FILE* OpenFile(const std::string& path, const char* mode) {
  return _wfopen(Wide(path).c_str(), Wide(mode).c_str());
}

void WriteStandardOutputAsIs() { _setmode(_fileno(stdout), _O_BINARY); }

bool EnterFolder(const std::string& path) { return SetCurrentDirectoryW(Wide(path).c_str()); }

std::string ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return TextOf(std::filesystem::path(path).parent_path());
}

std::optional<std::string> PlayerDataFolder() {
  const std::optional<std::string> roaming = KnownFolder(FOLDERID_RoamingAppData);
  if (!roaming) return std::nullopt;
  const std::string folder = *roaming + "\\Velmora";
  if (!CreateDirectoryW(Wide(folder).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    return std::nullopt;
  return folder;
}

std::optional<std::string> PlayerPicturesFolder() {
  const std::optional<std::string> pictures = KnownFolder(FOLDERID_Pictures);
  if (!pictures) return std::nullopt;
  return *pictures + "\\Velmora";
}

LocalTime LocalTimeNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  LocalTime local{};
  local.calendar.tm_year = now.wYear - 1900;
  local.calendar.tm_mon = now.wMonth - 1;
  local.calendar.tm_mday = now.wDay;
  local.calendar.tm_hour = now.wHour;
  local.calendar.tm_min = now.wMinute;
  local.calendar.tm_sec = now.wSecond;
  local.calendar.tm_wday = now.wDayOfWeek;
  local.calendar.tm_isdst = -1;
  local.milliseconds = now.wMilliseconds;
  return local;
}

// The C library hands main its arguments in the system's code page, which cannot spell every
// name; the command line itself is UTF-16.
std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i)
    arguments.push_back(Utf8(words[i]));
  LocalFree(words);
  return arguments;
}

ErrorOutputMuted::ErrorOutputMuted() : saved_(_dup(_fileno(stderr))) {
  fflush(stderr);
  const int nowhere = _open("NUL", _O_WRONLY | _O_NOINHERIT);
  if (saved_ >= 0 && nowhere >= 0) _dup2(nowhere, _fileno(stderr));
  if (nowhere >= 0) _close(nowhere);
}

ErrorOutputMuted::~ErrorOutputMuted() {
  if (saved_ < 0) return;
  fflush(stderr);
  _dup2(saved_, _fileno(stderr));
  _close(saved_);
}

// Windows gives large pages only to accounts granted a privilege players do not have; its
// allocation granularity of 64 KB is the rest of the trick there.
void* MapLargePages(size_t bytes) {
  void* block = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (!block) throw std::bad_alloc();
  return block;
}

void UnmapLargePages(void* at, size_t) { VirtualFree(at, 0, MEM_RELEASE); }

// Windows' heap already hands blocks this large back to the system when they are freed.
void ReturnLargeBuffersAtOnce(size_t) {}

}  // namespace kit::os

// rename() will not replace an existing file on Windows; MoveFileExW does, and with
// MOVEFILE_WRITE_THROUGH returns only once the move is on the disk. Declared in kit.h, which
// cannot be included beside windows.h: both define TRUE and FALSE.
int ReplaceFileDurably(const char* path, const void* bytes, size_t size) {
  using namespace kit::os;
  const std::wstring target = Wide(path);
  const std::wstring draft = target + L".part";
  if (!WriteDraft(draft, bytes, size)) return -1;
  if (!MoveFileExW(draft.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const int cause = ErrnoOfLastError();
    DeleteFileW(draft.c_str());
    errno = cause;
    return -1;
  }
  return 0;
}
