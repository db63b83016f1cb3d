// The words of every text picture, one source file per sheet under tools/content/script/,
// one line per frame that shows words:
//
//   # A comment line starts with '#'.
//   12  Shiruco: You packed the map?|Tell me you packed the map.
//
// The frame number, then the words; '|' breaks the line inside the picture. Writers change a
// word here without touching code.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace content {

using ScriptLines = std::map<int, std::string>;  // frame -> words, '|' already a line break

// Throws std::runtime_error naming the line of the first mistake (no frame number, a frame
// given twice, no words).
ScriptLines ParseScriptLines(std::string_view text);

// The lines of tools/content/script/SHEET.txt (e.g. "purorofukidasi"), parsed once; empty when
// the sheet has no script file.
const ScriptLines& SheetScript(std::string_view sheetName);

// The words of one frame. Throws std::out_of_range naming the sheet and frame when the script
// has no line for it, so a missing line fails the build instead of showing a blank picture.
const std::string& ScriptLine(std::string_view sheetName, int frame);

// Every sheet with a script file, by name.
std::map<std::string, ScriptLines, std::less<>> AllScripts();

}  // namespace content
