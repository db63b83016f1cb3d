// The picture half of the content: every sheet of the catalogue, and contact sheets that show
// a sheet's frames at once for a reviewer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace content {

std::vector<std::string_view> PictureFiles();

// The PNG of catalogue sheet `file` ("aaabbb/erize1.png"). Throws std::invalid_argument for
// any other name.
std::vector<uint8_t> GeneratePicture(std::string_view file);

// A PNG showing every frame of sheet `file` in the sheet's grid, each over a checkerboard (so
// transparency shows) with its number beneath; pixel art is enlarged, large frames shrunk so
// the whole sheet fits one screen.
std::vector<uint8_t> ContactSheetPng(std::string_view file);

}  // namespace content
