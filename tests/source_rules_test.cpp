// Which code may see which: only the SDL backend sees SDL, the game sees the kit through its one
// header, each floor sees only the floors below it, no scene reaches into another scene, and no
// modules depend on each other in a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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

// The game's floors, lowest first. A folder includes from its own floor or from lower ones, never
// from a higher one; the five scene folders share a floor and so never include one another. The
// tools, tests, benchmarks and fuzzers stand above them all.
const std::map<std::string, int> floors = {
    {"platform", 0},  // the kit: window, drawing, sound, input, clock, archives
    {"state", 1},     // the values the scenes share and the save file
    {"common", 2},    // what several scenes draw and decide alike, and the hand-overs' names
    {"title", 3},    {"field", 3}, {"battle", 3}, {"conversation", 3},
    {"story", 3},    {"shell", 4},  // start-up, the frame loop, the dispatch and the hand-overs
                                    // themselves
};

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

TEST(SourceRules, GameFoldersIncludeOnlyTheirOwnFloorOrLower) {
  int gameIncludes = 0;
  for (const Include& include : AllIncludes()) {
    auto from = floors.find(TopFolder(include.file));
    auto to = floors.find(TopFolder(include.path));
    if (from == floors.end() || to == floors.end() || include.path.find('/') == std::string::npos) {
      continue;
    }
    ++gameIncludes;
    std::string where =
        include.file + ":" + std::to_string(include.line) + " includes " + include.path;
    if (from->first != "platform" && to->first == "platform") {
      EXPECT_EQ(include.path, "platform/kit.h") << where << ": the game sees the kit only here";
    }
    if (from != to) {
      EXPECT_LT(to->second, from->second) << where << ": an include runs up or across a floor";
    }
  }
  EXPECT_GT(gameIncludes, 100) << "the game's sources were not found at " << VELMORA_SOURCE_DIR;
}

// A file and its header are one module. A circle of modules, even inside one folder, means none of
// them can be read, tested or moved without the others.
TEST(SourceRules, NoModulesIncludeEachOtherInACircle) {
  std::map<std::string, std::set<std::string>> uses;
  auto module = [](const std::string& path) { return path.substr(0, path.rfind('.')); };
  for (const Include& include : AllIncludes()) {
    if (!floors.contains(TopFolder(include.file)) || !floors.contains(TopFolder(include.path))) {
      continue;
    }
    if (module(include.path) != module(include.file)) {
      uses[module(include.file)].insert(module(include.path));
    }
  }
  // Depth first; a module met again while still on the path closes a circle.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    state[name] = 1;
    path.push_back(name);
    for (const std::string& next : uses[name]) {
      if (state[next] == 1) {
        std::string circle;
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
          circle += *it + " -> ";
        }
        ADD_FAILURE() << "a circle: " << circle << next;
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    path.pop_back();
    state[name] = 2;
  };
  for (const auto& [name, used] : uses) {
    if (state[name] == 0) visit(name);
  }
  EXPECT_GT(uses.size(), 50u) << "the game's sources were not found at " << VELMORA_SOURCE_DIR;
}

}  // namespace
