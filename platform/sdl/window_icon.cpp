/*
 * Decodes the PNG bytes from Png() into an RGBA buffer with libspng and lends that buffer to SDL
 * as the window's icon. A failure in either step is logged and leaves the window as it was.
 */
#include "platform/sdl/window_icon.h"

#include <spng.h>

#include <memory>
#include <vector>

namespace window_icon {

namespace {

struct SpngContextFree {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

struct Rgba {
  std::vector<uint8_t> pixels;
  int width = 0;
  int height = 0;
};

bool Decode(std::span<const uint8_t> png, Rgba& image) {
  const std::unique_ptr<spng_ctx, SpngContextFree> context(spng_ctx_new(0));
  spng_ihdr header{};
  size_t bytes = 0;
  if (!context || spng_set_png_buffer(context.get(), png.data(), png.size()) != 0 ||
      spng_get_ihdr(context.get(), &header) != 0 ||
      spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &bytes) != 0) {
    return false;
  }
  // Sized before decoding, so a false return from here on can leave pixels that must not be shown.
  image.pixels.resize(bytes);
  image.width = int(header.width);
  image.height = int(header.height);
  return spng_decode_image(context.get(), image.pixels.data(), bytes, SPNG_FMT_RGBA8,
                           SPNG_DECODE_TRNS) == 0;
}

}  // namespace

void SetOn(SDL_Window* window) {
  Rgba icon;
  if (!Decode(Png(), icon)) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "The window's icon does not decode");
    return;
  }
  // The surface borrows icon's pixels, so icon must outlive it; a row of 64 pixels takes 256
  // bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No icon on the window: %s", SDL_GetError());
    return;
  }
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace window_icon
