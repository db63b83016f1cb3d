// The readable source files under tools/content/ (scores, sprites, script lines), built into the
// content tools so that generating needs no files at run time and editing a source rebuilds only
// the tool that reads it.
#pragma once

#include <string_view>

namespace content {

struct EmbeddedSource {
  const char* path;  // relative to tools/content/, e.g. "scores/vm_title_bgm.score"
  const char* text;
};

struct EmbeddedSources {
  const EmbeddedSource* files;
  int count;
};

// Defined by the source files the build generates: the pictures' sources (sprites/, script/)
// and the sounds' (scores/).
extern const EmbeddedSources PICTURE_SOURCES;
extern const EmbeddedSources SOUND_SOURCES;

// The text of the file at `path`; nullptr when there is none.
const char* FindEmbeddedSource(const EmbeddedSources& sources, std::string_view path);

}  // namespace content
