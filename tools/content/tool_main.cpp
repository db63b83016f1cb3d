/*
 * Checks each requested name against the tool's list before making anything, so a mistyped name
 * leaves the folder untouched. The files are then made and written one by one in the order asked.
 * The first failure ends the run, and files already written stay in place.
 */
#include "tools/content/tool_main.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

namespace content {

namespace {

constexpr int EXIT_BAD_ARGUMENTS = 2;

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  // The error code keeps this from throwing; a folder that could not be made shows up as a failed
  // write below.
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Flushed before the test, since a full disk may only show once the buffered bytes go out.
  return static_cast<bool>(out.flush());
}

}  // namespace

int WriteFiles(const char* tool, int argc, char** argv, const std::vector<std::string_view>& files,
               const FileMaker& make) {
  if (argc < 2 || std::string_view(argv[1]).empty()) {
    std::fprintf(stderr, "usage: %s OUT_DIR [FILE...]\n", tool);
    return EXIT_BAD_ARGUMENTS;
  }
  // With argc 2 this range is empty, which below means all of the files.
  std::vector<std::string_view> wanted(argv + 2, argv + argc);
  for (std::string_view file : wanted) {
    if (std::find(files.begin(), files.end(), file) == files.end()) {
      std::fprintf(stderr, "%s: not one of its files: %.*s\n", tool, static_cast<int>(file.size()),
                   file.data());
      return EXIT_BAD_ARGUMENTS;
    }
  }
  if (wanted.empty()) {
    wanted = files;
  }
  const std::filesystem::path outDir(argv[1]);
  for (std::string_view file : wanted) {
    try {
      if (!WriteFile(outDir / file, make(file))) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, (outDir / file).c_str());
        return 1;
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %.*s: %s\n", tool, static_cast<int>(file.size()), file.data(),
                   error.what());
      return 1;
    }
  }
  return 0;
}

}  // namespace content
