// The headless runner's input script and command line. The first byte picks which one the rest
// is; arguments are the rest split at line ends. A malformed input must be refused with a
// one-line error, and an accepted script must name its buttons so they read back the same.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tools/headless/runner.h"

namespace {

void CheckRefusal(const std::string& error) {
  if (error.empty() || error.find('\n') != std::string::npos) abort();
}

void FuzzInputScript(const std::string& text) {
  std::string error;
  auto script = ParseInputScript(text, error);
  if (!script) return CheckRefusal(error);
  for (const headless::InputChange& change : *script) {
    if (change.frame < 1) abort();
    auto again = ParseInputScript("1 " + FormatButtons(change.padBits), error);
    if (!again || again->size() != 1 || (*again)[0].padBits != change.padBits) abort();
  }
}

void FuzzArguments(const std::string& text) {
  std::vector<std::string> arguments;
  std::stringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    arguments.push_back(line);
  std::string error;
  auto options = ParseRunnerArguments(arguments, error);
  if (!options) return CheckRefusal(error);
  if (options->frames < 1 || options->traceFirst < 1 || options->traceLast < options->traceFirst) {
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    FuzzInputScript(text);
  } else {
    FuzzArguments(text);
  }
  return 0;
}
