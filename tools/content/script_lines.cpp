/*
 * Serves the words that belong to a sheet's frames from embedded text files. The first lookup
 * parses all the script files into one table that lasts for the rest of the program, so a mistake
 * in any of them surfaces then, whichever sheet was asked for. SheetScript treats a sheet without
 * a script as having no lines, while ScriptLine throws when the frame has none.
 */
#include "tools/content/script_lines.h"

#include <stdexcept>

#include "tools/content/embedded_sources.h"

namespace content {

namespace {

constexpr std::string_view FOLDER = "script/";
constexpr std::string_view EXTENSION = ".txt";

std::runtime_error Mistake(int line, const std::string& what) {
  return std::runtime_error("line " + std::to_string(line) + ": " + what);
}

std::string WithLineBreaks(std::string_view words) {
  std::string text(words);
  for (char& letter : text) {
    if (letter == '|') letter = '\n';
  }
  return text;
}

void ParseLine(int number, std::string_view line, ScriptLines& lines) {
  size_t digits = 0;
  // Stopping at six digits keeps std::stoi from overflowing; a seventh digit then fails the
  // separator check below.
  while (digits < line.size() && digits < 6 && line[digits] >= '0' && line[digits] <= '9') {
    ++digits;
  }
  if (digits == 0 || digits == line.size() || (line[digits] != ' ' && line[digits] != '\t')) {
    throw Mistake(number, "a line starts with its frame number and a space");
  }
  const int frame = std::stoi(std::string(line.substr(0, digits)));
  std::string_view words = line.substr(digits);
  // With nothing but blanks left, the search gives npos, and the clamp empties the view for the
  // next check.
  words.remove_prefix(std::min(words.find_first_not_of(" \t"), words.size()));
  if (words.empty()) {
    throw Mistake(number, "frame " + std::to_string(frame) + " has no words");
  }
  // emplace leaves an existing entry alone and reports it, so a repeated frame is an error rather
  // than a silent overwrite.
  if (!lines.emplace(frame, WithLineBreaks(words)).second) {
    throw Mistake(number, "frame " + std::to_string(frame) + " is given twice");
  }
}

}  // namespace

ScriptLines ParseScriptLines(std::string_view text) {
  ScriptLines lines;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Drops the '\r' of CRLF files and trailing spaces, so they neither end up in the words nor
    // make a blank line look filled.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
      line.remove_suffix(1);
    if (!line.empty() && line.front() != '#') {
      ParseLine(number, line, lines);
    }
  }
  return lines;
}

std::map<std::string, ScriptLines, std::less<>> AllScripts() {
  std::map<std::string, ScriptLines, std::less<>> scripts;
  for (int index = 0; index < PICTURE_SOURCES.count; ++index) {
    std::string_view path = PICTURE_SOURCES.files[index].path;
    if (!path.starts_with(FOLDER) || !path.ends_with(EXTENSION)) continue;
    // The remaining path is the sheet's name: "script/a/b.txt" is stored under "a/b".
    path.remove_prefix(FOLDER.size());
    path.remove_suffix(EXTENSION.size());
    try {
      scripts.emplace(std::string(path), ParseScriptLines(PICTURE_SOURCES.files[index].text));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(std::string(PICTURE_SOURCES.files[index].path) + ": " +
                               error.what());
    }
  }
  return scripts;
}

const ScriptLines& SheetScript(std::string_view sheetName) {
  static const std::map<std::string, ScriptLines, std::less<>> scripts = AllScripts();
  // Static so that the returned reference stays valid after the call.
  static const ScriptLines none;
  const auto found = scripts.find(sheetName);
  return found == scripts.end() ? none : found->second;
}

const std::string& ScriptLine(std::string_view sheetName, int frame) {
  const ScriptLines& lines = SheetScript(sheetName);
  const auto found = lines.find(frame);
  if (found == lines.end()) {
    throw std::out_of_range("script/" + std::string(sheetName) + ".txt has no line for frame " +
                            std::to_string(frame));
  }
  return found->second;
}

}  // namespace content
