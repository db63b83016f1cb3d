// Replacing a file in the browser, whose files live in memory until written through to the
// browser's IndexedDB: the save is written beside the old one, renamed over it, then the folder
// is written through, so a closed tab keeps either the old save or the new one.
#include <cstdio>
#include <string>

#include "platform/kit.h"

extern "C" void velmora_web_persist_saves();  // in web_library.js

int ReplaceFileDurably(const char* path, const void* bytes, size_t size) {
  const std::string draft = std::string(path) + ".part";
  FILE* file = fopen(draft.c_str(), "wb");
  if (!file) return -1;
  const bool written = fwrite(bytes, 1, size, file) == size;
  if (fclose(file) != 0 || !written || rename(draft.c_str(), path) != 0) {
    remove(draft.c_str());
    return -1;
  }
  velmora_web_persist_saves();
  return 0;
}
