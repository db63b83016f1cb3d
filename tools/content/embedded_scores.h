// The score files under tools/content/scores/, built into the program so that generating the
// music needs no files at run time and editing a score rebuilds it.
#pragma once

#include <string_view>

namespace content {

struct EmbeddedScore {
  const char* name;  // the file name without ".score"
  const char* text;
};

// Defined by the source file the build generates from the score files.
extern const EmbeddedScore EMBEDDED_SCORES[];
extern const int EMBEDDED_SCORE_COUNT;

// The text of scores/NAME.score; nullptr when there is no such score.
const char* EmbeddedScoreText(std::string_view name);

}  // namespace content
