// Loaded picture frames, shared by the loader and the canvas.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>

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
  std::unique_ptr<uint32_t[]> pixels;  // premultiplied a8r8g8b8
  pixman_image_t* blended = nullptr;   // the pixels with their alpha
  pixman_image_t* opaque = nullptr;    // the same pixels with alpha ignored

  PictureFrame(int sheet, int number, int width, int height)
      : sheet(sheet), number(number), width(width), height(height) {}
  PictureFrame(const PictureFrame&) = delete;
  PictureFrame& operator=(const PictureFrame&) = delete;
  ~PictureFrame() { ForgetPixels(); }

  void ForgetPixels() {
    if (blended) pixman_image_unref(blended);
    if (opaque) pixman_image_unref(opaque);
    blended = opaque = nullptr;
    pixels.reset();
    trimX = trimY = keptWidth = keptHeight = 0;
  }
};

// Null for 0 and for a handle that was never given out. The frame's pixels may not be decoded yet.
PictureFrame* FindPicture(int handle);
// The same frame with its sheet decoded, waiting for the decoding if need be.
const PictureFrame* DecodedPicture(int handle);

}  // namespace kit
