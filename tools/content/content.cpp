#include "tools/content/content.h"

#include <stdexcept>
#include <string>

#include "shell/asset_catalogue.h"
#include "tools/content/composers.h"
#include "tools/content/sheet_png.h"
#include "tools/content/sound_encoders.h"

namespace content {

std::vector<std::string_view> CatalogueFiles() {
  std::vector<std::string_view> files;
  for (const SoundFile& sound : soundFiles) {
    files.emplace_back(sound.file);
  }
  for (const PictureSheet& sheet : pictureSheets) {
    files.emplace_back(sheet.file);
  }
  return files;
}

bool IsCatalogueFile(std::string_view file) {
  return PainterFor(file) != nullptr || ComposerFor(file) != nullptr;
}

std::vector<uint8_t> GenerateFile(std::string_view file) {
  for (int index = 0; index < PICTURE_SHEET_COUNT; ++index) {
    if (file == pictureSheets[index].file) {
      return EncodeSheetPng(pictureSheets[index], index, PainterFor(file));
    }
  }
  if (const Composer* composer = ComposerFor(file)) {
    return EncodeSound(file, (*composer)());
  }
  throw std::invalid_argument("not a catalogue file: " + std::string(file));
}

}  // namespace content
