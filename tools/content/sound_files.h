// The sound half of the content: the music tracks and the effects of the catalogue.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace content {

std::vector<std::string_view> SoundFiles();

// The encoded sound `file` ("cccddd/vm_boss_bgm.mp3"). Throws std::invalid_argument for any
// other name and std::runtime_error if rendering or encoding fails.
std::vector<uint8_t> GenerateSound(std::string_view file);

}  // namespace content
