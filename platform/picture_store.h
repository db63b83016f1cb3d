// Loaded picture frames, shared by the loader and the canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture_runs.h"

namespace kit {

// One frame of a sheet. Only the frame's visible part is kept: fully transparent borders are
// trimmed when the sheet is decoded, and (trimX, trimY) say where the kept pixels lie within the
// full frame. Until then, and for a frame with nothing visible, nothing is kept.
struct PictureFrame {
  const int sheet;
  const int number;
  const int width;
  const int height;
  int trimX = 0;
  int trimY = 0;
  int keptWidth = 0;
  int keptHeight = 0;
  PictureRuns runs;  // the kept pixels, premultiplied

  PictureFrame(int sheet, int number, int width, int height)
      : sheet(sheet), number(number), width(width), height(height) {}

  bool Visible() const { return keptWidth > 0; }
  void ForgetPixels() {
    runs = PictureRuns{};
    trimX = trimY = keptWidth = keptHeight = 0;
  }
};

// Null for 0 and for a handle that was never given out. The frame's pixels may not be decoded yet.
PictureFrame* FindPicture(int handle);
// The same frame with its sheet decoded, waiting for the decoding if need be.
const PictureFrame* DecodedPicture(int handle);
// Turned and scaled draws sample plain pixels: the frame's kept pixels expanded, row by row. The
// copies of the frames drawn so lately are kept.
const std::vector<uint32_t>& PlainPicture(const PictureFrame& frame);

}  // namespace kit
