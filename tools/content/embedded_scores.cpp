/*
 * Finds a score by scanning the table in order for an exact name; the first match wins.
 */
#include "tools/content/embedded_scores.h"

namespace content {

const char* EmbeddedScoreText(std::string_view name) {
  for (int index = 0; index < EMBEDDED_SCORE_COUNT; ++index) {
    if (name == EMBEDDED_SCORES[index].name) {
      return EMBEDDED_SCORES[index].text;
    }
  }
  return nullptr;
}

}  // namespace content
