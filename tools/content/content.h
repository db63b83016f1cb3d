// Every picture sheet and sound in the asset catalogue, generated from code: sheets from
// painters, sounds from composers. The same name always gives the same bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace content {

// The catalogue's file names ("cccddd/vm_boss_bgm.mp3", "aaabbb/erize1.png", ...) in load order.
std::vector<std::string_view> CatalogueFiles();

bool IsCatalogueFile(std::string_view file);

// The whole file. Throws std::invalid_argument for a name not in the catalogue and
// std::runtime_error if an encoder fails.
std::vector<uint8_t> GenerateFile(std::string_view file);

}  // namespace content
