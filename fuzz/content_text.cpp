// The content tool's readable sources: a score, a sprite book or a sheet's script lines, picked
// by the first byte. A mistake must come out as the parser's own line-numbered error; any other
// exception escaping (or a crash) is a fault.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "tools/content/pixel_sprite.h"
#include "tools/content/score.h"
#include "tools/content/script_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0:
        content::ScoreSeconds(content::ParseScore(text));
        break;
      case 1:
        content::SpriteBook::Parse(text);
        break;
      default:
        content::ParseScriptLines(text);
        break;
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}
