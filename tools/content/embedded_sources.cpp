/*
 * Scans the given table in order for an exact path, so the first of two equal paths wins.
 */
#include "tools/content/embedded_sources.h"

namespace content {

const char* FindEmbeddedSource(const EmbeddedSources& sources, std::string_view path) {
  for (int index = 0; index < sources.count; ++index) {
    if (path == sources.files[index].path) {
      return sources.files[index].text;
    }
  }
  return nullptr;
}

}  // namespace content
