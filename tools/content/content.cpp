/*
 * Joins two catalogues, sounds first and then pictures, and picks the generator for a name by
 * looking it up among the sounds.
 */
#include "tools/content/content.h"

#include <algorithm>

#include "tools/content/picture_files.h"
#include "tools/content/sound_files.h"

namespace content {

std::vector<std::string_view> CatalogueFiles() {
  std::vector<std::string_view> files = SoundFiles();
  const std::vector<std::string_view> pictures = PictureFiles();
  files.insert(files.end(), pictures.begin(), pictures.end());
  return files;
}

bool IsCatalogueFile(std::string_view file) {
  const std::vector<std::string_view> files = CatalogueFiles();
  return std::find(files.begin(), files.end(), file) != files.end();
}

std::vector<uint8_t> GenerateFile(std::string_view file) {
  const std::vector<std::string_view> sounds = SoundFiles();
  if (std::find(sounds.begin(), sounds.end(), file) != sounds.end()) {
    return GenerateSound(file);
  }
  // Whatever is not a sound arrives here, unknown names included, so this function makes no check
  // of its own.
  return GeneratePicture(file);
}

}  // namespace content
