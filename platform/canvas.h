// The one canvas every draw goes into (x8r8g8b8, CANVAS_WIDTH x CANVAS_HEIGHT).
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas_size.h"

namespace kit {

const uint32_t* CanvasPixels();
int CanvasStrideBytes();
uint32_t CanvasPixel(int x, int y);
void ClearCanvas();
// Writes the canvas as an RGB PNG through ReplaceFileDurably; false when the file cannot be
// written, and then nothing is left at `path` but what was there before.
bool SaveCanvasPng(const std::string& path);

}  // namespace kit
