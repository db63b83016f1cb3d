// Which code may see which: only the SDL backend sees SDL, the game sees the kit through its one
// header, no scene reaches into another scene, and the shared state depends on nothing above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace {

// The path between the quotes or angle brackets of an `#include` line, if it is one.
std::optional<std::string> IncludedPath(const std::string& line) {
  size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string::npos || line[hash] != '#') return std::nullopt;
  size_t word = line.find_first_not_of(" \t", hash + 1);
  if (word == std::string::npos || line.compare(word, 7, "include") != 0) return std::nullopt;
  size_t open = line.find_first_of("<\"", word + 7);
  if (open == std::string::npos) return std::nullopt;
  size_t close = line.find_first_of(">\"", open + 1);
  if (close == std::string::npos) return std::nullopt;
  return line.substr(open + 1, close - open - 1);
}

// The first folder of a path inside the tree: "field" for "field/field_map.h".
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

struct Include {
  std::string file;  // relative to the tree's root
  int line;
  std::string path;  // as written
};

// Every `#include` of every C++ source under the tree's root, build folders left out.
std::vector<Include> AllIncludes() {
  const std::filesystem::path root = VELMORA_SOURCE_DIR;
  std::vector<Include> includes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto relative = std::filesystem::relative(entry.path(), root).generic_string();
    if (relative.rfind("build", 0) == 0 || relative.rfind(".git", 0) == 0) continue;
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h" && extension != ".cc" && extension != ".hpp") {
      continue;
    }
    std::ifstream file(entry.path());
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      ++number;
      if (auto path = IncludedPath(line)) includes.push_back({relative, number, *path});
    }
  }
  return includes;
}

const std::set<std::string> sceneFolders = {"title", "field", "battle", "conversation", "story"};
const std::set<std::string> gameFolders = {"shell",  "state",        "title", "field",
                                           "battle", "conversation", "story"};

TEST(SourceRules, IncludeLinesAreRecognised) {
  EXPECT_EQ(IncludedPath("#include <SDL2/SDL.h>"), "SDL2/SDL.h");
  EXPECT_EQ(IncludedPath("  #  include \"SDL_mixer.h\""), "SDL_mixer.h");
  EXPECT_EQ(IncludedPath("#include \"field/field_map.h\"  // the map"), "field/field_map.h");
  EXPECT_EQ(IncludedPath("#include <cstdint>"), "cstdint");
  EXPECT_EQ(IncludedPath("// #include is how"), std::nullopt);
}

TEST(SourceRules, NoFileOutsideTheSdlBackendIncludesSdl) {
  bool sawBackend = false;
  for (const Include& include : AllIncludes()) {
    bool inBackend = include.file.rfind("platform/sdl/", 0) == 0;
    sawBackend = sawBackend || inBackend;
    if (!inBackend && include.path.rfind("SDL", 0) == 0) {
      ADD_FAILURE() << include.file << ":" << include.line << " includes " << include.path;
    }
  }
  EXPECT_TRUE(sawBackend) << "the source tree was not found at " << VELMORA_SOURCE_DIR;
}

// Scenes meet only through the hand-overs in shell/ and the shared values in state/.
TEST(SourceRules, GameFoldersKeepToTheirLayers) {
  int gameIncludes = 0;
  for (const Include& include : AllIncludes()) {
    std::string from = TopFolder(include.file);
    std::string to = TopFolder(include.path);
    if (!gameFolders.contains(from) || include.path.find('/') == std::string::npos) continue;
    ++gameIncludes;
    std::string where =
        include.file + ":" + std::to_string(include.line) + " includes " + include.path;
    if (to == "platform") {
      EXPECT_EQ(include.path, "platform/kit.h") << where;
    }
    if (sceneFolders.contains(from) && sceneFolders.contains(to)) {
      EXPECT_EQ(to, from) << where << ": a scene reaches into another scene";
    }
    if (from == "state") {
      EXPECT_TRUE(to == "state" || include.path == "platform/kit.h")
          << where << ": the shared state depends on something above it";
    }
  }
  EXPECT_GT(gameIncludes, 100) << "the game's sources were not found at " << VELMORA_SOURCE_DIR;
}

}  // namespace
