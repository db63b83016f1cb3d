// velmora-planner: plays the game headless in its own process, trying moves ahead in copies of
// the running game, and writes what it played as an input script for velmora-headless.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "tools/planner/plans.h"
#include "tools/planner/session.h"

namespace {

struct Plan {
  const char* name;
  std::span<const Stage> (*stages)();
  const char* heading;
};

const Plan plans[] = {
    {"field-to-battle", FieldToBattle,
     "# From a save of a finished field: continue, walk to Crleo past the enemies, skip the talk\n"
     "# and fight the battle through the first attack. Written by velmora-planner.\n"},
    {"whole-story", WholeStory,
     "# The whole story from a new game: the prologue, the field and all it holds, the talk, the\n"
     "# battle won with the heroine's moves, the talk after it, the ending back to the title, the\n"
     "# bonus scene and the music box. Written by velmora-planner.\n"},
};

int Usage() {
  fprintf(stderr,
          "usage: velmora-planner PLAN --out FILE --workdir DIR [--data DIR]\n"
          "                       [--resume SCRIPT --from STAGE]\n"
          "plans:");
  for (const Plan& plan : plans)
    fprintf(stderr, " %s", plan.name);
  fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty() || arguments.size() % 2 == 0) return Usage();
  std::string out, workDirectory, dataDirectory, resumeScript, resumeStage;
  for (size_t i = 1; i < arguments.size(); i += 2) {
    const std::string& flag = arguments[i];
    if (flag == "--out")
      out = arguments[i + 1];
    else if (flag == "--workdir")
      workDirectory = arguments[i + 1];
    else if (flag == "--resume")
      resumeScript = std::filesystem::absolute(arguments[i + 1]).string();
    else if (flag == "--from")
      resumeStage = arguments[i + 1];
    else if (flag == "--data")
      dataDirectory = std::filesystem::absolute(arguments[i + 1]).string();
    else
      return Usage();
  }
  const Plan* chosen = nullptr;
  for (const Plan& plan : plans) {
    if (arguments[0] == plan.name) chosen = &plan;
  }
  if (!chosen || out.empty() || workDirectory.empty() ||
      resumeScript.empty() != resumeStage.empty())
    return Usage();

  // Opened to append, not to write, so that a script being resumed is not emptied before it is
  // read; but a folder that cannot take the script shows before the long planning.
  out = std::filesystem::absolute(out).string();
  if (!std::ofstream(out, std::ios::app)) {
    fprintf(stderr, "velmora-planner: cannot write %s\n", out.c_str());
    return 2;
  }
  if (!StartSession(dataDirectory, workDirectory)) {
    fprintf(stderr, "velmora-planner: the game did not start in %s\n", workDirectory.c_str());
    return 2;
  }
  bool reached = PlayStages(chosen->stages(), resumeScript, resumeStage);
  std::ofstream script(out);
  script << InputScript(chosen->heading);
  if (!script.flush()) {
    fprintf(stderr, "velmora-planner: cannot write %s\n", out.c_str());
    return 2;
  }
  return reached ? 0 : 1;
}
