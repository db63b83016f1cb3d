// The headless runner's command line and input script.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

struct RunnerOptions {
  int frames = 1;
  std::string inputFile;
  std::string traceFile;  // "-" for standard output
  int traceFirst = 1;
  int traceLast = 0x7fffffff;
  std::string stateFile;                                // "-" for standard output
  std::vector<std::pair<int, std::string>> stateDumps;  // the state after each frame named
  std::vector<std::pair<int, std::string>> shots;
  std::string dataDirectory;
  std::string workDirectory;
  int clockStart = 0;
  int seed = 0;
  // Plays seeded random input instead of a script, and reports the soak's findings.
  std::optional<int> soakSeed;
  // With a soak: the script is played up to this point of it (a soak point's name, or a frame)
  // and the soak's frames begin there.
  std::string soakFromPoint;
};

// Nothing, with `error` naming the bad argument, when the command line is malformed.
std::optional<RunnerOptions> ParseRunnerArguments(const std::vector<std::string>& arguments,
                                                  std::string& error);

// Nothing, with `error` naming the line, when a line is malformed.
std::optional<std::vector<headless::InputChange>> ParseInputScript(const std::string& text,
                                                                   std::string& error);

// The buttons of `padBits` as an input script names them: "-" for none, else names joined by "+".
std::string FormatButtons(int padBits);

// Runs the game as the options say; returns the process's exit status.
int RunHeadless(const RunnerOptions& options);
