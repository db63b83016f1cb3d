// Loaded picture frames, shared by the loader and the canvas.
#pragma once

#include <pixman.h>

#include <cstdint>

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

// Turned and scaled draws go through pixman, which needs plain pixels: the frame's kept pixels
// expanded, as an image with its alpha and one with alpha ignored. The last few are kept.
struct PlainImages {
  pixman_image_t* blended;
  pixman_image_t* opaque;
};

// Null for 0 and for a handle that was never given out. The frame's pixels may not be decoded yet.
PictureFrame* FindPicture(int handle);
// The same frame with its sheet decoded, waiting for the decoding if need be.
const PictureFrame* DecodedPicture(int handle);
PlainImages PlainPicture(const PictureFrame& frame);

}  // namespace kit
