// Encoders for the sounds, set up so the same samples always give the same bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/content/pcm.h"

namespace content {

// MP3, constant 96 kbit/s for mono and 128 kbit/s for (joint) stereo, with a LAME tag so
// players can skip the encoder's delay and padding.
std::vector<uint8_t> EncodeMp3(const Pcm& pcm);

// Ogg Vorbis at quality 0.3, with a fixed stream serial number.
std::vector<uint8_t> EncodeOggVorbis(const Pcm& pcm);

// By the file name's extension: ".mp3" or ".ogg". Throws std::invalid_argument for any other.
std::vector<uint8_t> EncodeSound(std::string_view file, const Pcm& pcm);

}  // namespace content
