// Only the SDL backend may see SDL: everything else goes through the kit's own header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// `#include <SDL2/...>`, `"SDL.h"`, `<SDL_mixer.h>` and the like.
bool IncludesSdl(const std::string& line) {
  size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string::npos || line[hash] != '#') return false;
  size_t word = line.find_first_not_of(" \t", hash + 1);
  if (word == std::string::npos || line.compare(word, 7, "include") != 0) return false;
  size_t name = line.find_first_of("<\"", word + 7);
  return name != std::string::npos && line.compare(name + 1, 3, "SDL") == 0;
}

TEST(SourceRules, NoFileOutsideTheSdlBackendIncludesSdl) {
  EXPECT_TRUE(IncludesSdl("#include <SDL2/SDL.h>"));
  EXPECT_TRUE(IncludesSdl("  #  include \"SDL_mixer.h\""));
  EXPECT_FALSE(IncludesSdl("#include \"platform/kit.h\""));

  const std::filesystem::path root = VELMORA_SOURCE_DIR;
  bool sawBackend = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto relative = std::filesystem::relative(entry.path(), root).generic_string();
    if (relative.rfind("build", 0) == 0 || relative.rfind(".git", 0) == 0) continue;
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h" && extension != ".cc" && extension != ".hpp") {
      continue;
    }
    bool inBackend = relative.rfind("platform/sdl/", 0) == 0;
    sawBackend = sawBackend || inBackend;
    std::ifstream file(entry.path());
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      ++number;
      if (!inBackend && IncludesSdl(line)) {
        ADD_FAILURE() << relative << ":" << number << " includes SDL: " << line;
      }
    }
  }
  EXPECT_TRUE(sawBackend) << "the source tree was not found at " << root;
}

}  // namespace
