/*
 * Parses the arguments and runs the game with them, or reports the problem and exits with 2.
 */
#include <cstdio>

#include "platform/system.h"
#include "tools/headless/runner.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = ParseRunnerArguments(kit::os::ProgramArguments(argc, argv), error);
  if (!options) {
    fprintf(stderr, "velmora-headless: %s\n", error.c_str());
    return 2;
  }
  return RunHeadless(*options);
}
