#include <cstdio>

#include "tools/headless/runner.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = ParseRunnerArguments(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    fprintf(stderr, "velmora-headless: %s\n", error.c_str());
    return 2;
  }
  return RunHeadless(*options);
}
