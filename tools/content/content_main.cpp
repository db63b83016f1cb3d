// velmora-content OUT_DIR [FILE...]: writes the catalogue's files (or only the named ones) under
// OUT_DIR, e.g. OUT_DIR/aaabbb/erize1.png.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "tools/content/content.h"

namespace {

constexpr int EXIT_BAD_ARGUMENTS = 2;

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // This error is not reported on its own: if the directory cannot be made, the file below does
  // not open and the stream's failed state becomes the false result.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Flushing before the test brings a failed write of buffered bytes, such as on a full disk, into
  // the result.
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  // An empty OUT_DIR would make the output paths relative to the working directory, so it is
  // refused like a missing one.
  if (argc < 2 || std::string_view(argv[1]).empty()) {
    std::fprintf(stderr, "usage: velmora-content OUT_DIR [FILE...]\n");
    return EXIT_BAD_ARGUMENTS;
  }
  std::vector<std::string_view> files(argv + 2, argv + argc);
  // Names are all checked before the first write, so a mistyped one leaves nothing half done.
  for (std::string_view file : files) {
    if (!content::IsCatalogueFile(file)) {
      std::fprintf(stderr, "velmora-content: not a catalogue file: %.*s\n",
                   static_cast<int>(file.size()), file.data());
      return EXIT_BAD_ARGUMENTS;
    }
  }
  if (files.empty()) {
    files = content::CatalogueFiles();
  }
  const std::filesystem::path outDir(argv[1]);
  // The first failure ends the run; files written before it stay.
  for (std::string_view file : files) {
    try {
      if (!WriteFile(outDir / file, content::GenerateFile(file))) {
        std::fprintf(stderr, "velmora-content: cannot write %s\n", (outDir / file).c_str());
        return 1;
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "velmora-content: %.*s: %s\n", static_cast<int>(file.size()),
                   file.data(), error.what());
      return 1;
    }
  }
  return 0;
}
