// Lays a sheet's frames out on the catalogue's grid and encodes the sheet as an RGBA8 PNG.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "shell/asset_catalogue.h"
#include "tools/content/painters.h"

namespace content {

// The sheet's name as painters know it: "aaabbb/erize1.png" is "erize1".
std::string_view SheetName(std::string_view file);

// Frame i sits at column i % columns, row i / columns; cells past the frame count stay
// transparent. Only one row of frames is held in memory at a time, so the largest sheets stay
// cheap. Throws std::runtime_error if the encoder fails.
std::vector<uint8_t> EncodeSheetPng(const PictureSheet& sheet, int sheetIndex, Painter painter);

}  // namespace content
