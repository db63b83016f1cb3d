// Loaded picture frames, shared by the loader and the canvas.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>

namespace kit {

// One frame of a sheet. Only the frame's visible part is kept: fully transparent borders are
// trimmed at load, and (trimX, trimY) say where the kept pixels lie within the full frame.
struct PictureFrame {
  int sheet = 0;
  int number = 0;
  int width = 0;
  int height = 0;
  int trimX = 0;
  int trimY = 0;
  int keptWidth = 0;
  int keptHeight = 0;
  std::unique_ptr<uint32_t[]> pixels;  // premultiplied a8r8g8b8; null when nothing is visible
  pixman_image_t* blended = nullptr;   // the pixels with their alpha
  pixman_image_t* opaque = nullptr;    // the same pixels with alpha ignored

  PictureFrame() = default;
  PictureFrame(const PictureFrame&) = delete;
  PictureFrame& operator=(const PictureFrame&) = delete;
  ~PictureFrame() {
    if (blended) pixman_image_unref(blended);
    if (opaque) pixman_image_unref(opaque);
  }
};

// Null for 0 and for a handle that was never given out.
PictureFrame* FindPicture(int handle);

}  // namespace kit
