// velmora-pack: packs a folder of game files into one scrambled archive.
//
//   velmora-pack --key KEY --out ARCHIVE DIR [NAME...]
//
// Without NAMEs every regular file directly inside DIR is packed, sorted by name, so the same
// folder always gives the same archive. With NAMEs those files are packed in the order given.
// Exit status: 0 when packed, 2 when an argument or name is refused, 1 when reading or writing
// fails.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/archive.h"

namespace {

namespace fs = std::filesystem;

constexpr int kIoFailed = 1;
constexpr int kRefused = 2;
constexpr std::string_view kUsage = "usage: velmora-pack --key KEY --out ARCHIVE DIR [NAME...]";

[[noreturn]] void Quit(int status, const std::string& message) {
  std::fprintf(stderr, "velmora-pack: %s\n", message.c_str());
  std::exit(status);
}

[[noreturn]] void Refuse(const std::string& message) { Quit(kRefused, message); }

[[noreturn]] void FailIo(const std::string& message) { Quit(kIoFailed, message); }

struct Options {
  std::string key;
  std::string out;
  std::string dir;
  std::vector<std::string> names;
};

void TakeOptionValue(std::string_view flag, const char* value, std::string* target, bool* seen) {
  if (*seen) {
    Refuse(std::string(flag) + " is given twice");
  }
  if (value == nullptr) {
    Refuse(std::string(flag) + " needs a value");
  }
  *target = value;
  *seen = true;
}

// Options come first. The first argument not starting with "--" is the folder and all after it
// are names, so a file named like an option can still be packed.
Options ParseArguments(int argc, char** argv) {
  Options options;
  bool keySeen = false;
  bool outSeen = false;
  int i = 1;
  for (; i < argc && std::string_view(argv[i]).starts_with("--"); i += 2) {
    const std::string_view flag = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (flag == "--key") {
      TakeOptionValue(flag, value, &options.key, &keySeen);
    } else if (flag == "--out") {
      TakeOptionValue(flag, value, &options.out, &outSeen);
    } else {
      Refuse("unknown option " + std::string(flag) + " (" + std::string(kUsage) + ")");
    }
  }
  if (!keySeen || !outSeen || i >= argc) {
    Refuse(std::string(kUsage));
  }
  if (options.out.empty()) {
    Refuse("--out needs a file name");
  }
  options.dir = argv[i];
  options.names.assign(argv + i + 1, argv + argc);
  return options;
}

std::vector<std::string> RegularFileNamesIn(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
    std::error_code typeError;
    if (entry.is_regular_file(typeError)) {
      names.push_back(entry.path().filename().string());
    }
  }
  if (error) {
    FailIo("cannot list " + dir.string() + ": " + error.message());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A name must stay inside its folder both as written and once symlinks are followed, so that
// packing can never pick up a file the folder does not really hold.
fs::path ResolveInside(const fs::path& dir, const std::string& name) {
  if (!archive::IsPlainName(name)) {
    Refuse("\"" + name + "\" is not a plain file name");
  }
  std::error_code error;
  fs::path resolved = fs::canonical(dir / name, error);
  if (error) {
    Refuse("no such file: " + (dir / name).string());
  }
  if (resolved.parent_path() != dir) {
    Refuse("\"" + name + "\" does not lead to a file directly inside " + dir.string());
  }
  if (!fs::is_regular_file(resolved, error)) {
    Refuse("\"" + name + "\" is not a regular file");
  }
  return resolved;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in) {
    FailIo("cannot open " + path.string());
  }
  std::vector<uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    FailIo("cannot read " + path.string());
  }
  return bytes;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// mkstemp makes the file private; an archive should get the permissions any new file would.
bool GiveUsualPermissions(int fd) {
  const mode_t mask = umask(0);
  umask(mask);
  return fchmod(fd, 0666 & ~mask) == 0;
}

// The game must never see a half-written archive, so the bytes go to a temporary file beside the
// target and are renamed over it only once complete.
void WriteAtomically(const std::string& out, const std::vector<uint8_t>& bytes) {
  std::string temp = out + ".tmpXXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    FailIo("cannot create a file beside " + out);
  }
  const bool written = WriteAll(fd, bytes) && GiveUsualPermissions(fd) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), out.c_str()) != 0) {
    std::remove(temp.c_str());
    FailIo("cannot write " + out);
  }
}

void PackFolder(const Options& options) {
  if (!archive::IsValidKey(options.key)) {
    Refuse("the key must be exactly six ASCII letters or digits");
  }
  std::error_code error;
  const fs::path dir = fs::canonical(options.dir, error);
  if (error || !fs::is_directory(dir, error)) {
    Refuse("no such folder: " + options.dir);
  }
  const std::vector<std::string> names =
      options.names.empty() ? RegularFileNamesIn(dir) : options.names;
  std::vector<archive::Entry> entries;
  entries.reserve(names.size());
  for (const std::string& name : names) {
    entries.push_back({name, ReadFile(ResolveInside(dir, name))});
  }
  std::string problem;
  const std::optional<std::vector<uint8_t>> bytes = archive::Pack(entries, options.key, &problem);
  if (!bytes) {
    Refuse(problem);
  }
  WriteAtomically(options.out, *bytes);
}

}  // namespace

int main(int argc, char** argv) {
  PackFolder(ParseArguments(argc, argv));
  return 0;
}
