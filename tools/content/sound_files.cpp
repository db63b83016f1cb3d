/*
 * Lists the catalogue's sound names and produces the bytes of one: the name looks up a composer,
 * the composer renders the samples, and the name's extension then picks the encoder.
 */
#include "tools/content/sound_files.h"

#include <stdexcept>
#include <string>

#include "shell/asset_catalogue.h"
#include "tools/content/composers.h"
#include "tools/content/sound_encoders.h"

namespace content {

std::vector<std::string_view> SoundFiles() {
  std::vector<std::string_view> files;
  for (const SoundFile& sound : soundFiles) {
    files.emplace_back(sound.file);
  }
  return files;
}

std::vector<uint8_t> GenerateSound(std::string_view file) {
  const Composer* composer = ComposerFor(file);
  if (composer == nullptr) {
    throw std::invalid_argument("not a catalogue sound: " + std::string(file));
  }
  return EncodeSound(file, (*composer)());
}

}  // namespace content
