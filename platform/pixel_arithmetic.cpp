#include "platform/pixel_arithmetic.h"

#include <emmintrin.h>

#include <cstring>

namespace kit {
namespace {

// Four pixels as PNG keeps them, red first (0xaabbggrr read little-endian), as a8r8g8b8.
__m128i RgbaToArgb(__m128i rgba) {
  const __m128i alphaGreen = _mm_and_si128(rgba, _mm_set1_epi32(int(0xff00ff00)));
  const __m128i blueRed = _mm_and_si128(rgba, _mm_set1_epi32(0x00ff00ff));
  return _mm_or_si128(alphaGreen,
                      _mm_or_si128(_mm_slli_epi32(blueRed, 16), _mm_srli_epi32(blueRed, 16)));
}

// Four a8r8g8b8 pixels with each colour channel times the pixel's alpha / 255, rounded; fully
// opaque ones, most of the game's pixels, need no arithmetic.
__m128i PremultiplyFour(__m128i pixels) {
  const __m128i alphas = _mm_or_si128(pixels, _mm_set1_epi32(0x00ffffff));
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(-1))) == 0xffff) return pixels;
  const __m128i zero = _mm_setzero_si128();
  // Alpha times 255 / 255 leaves each pixel's own alpha as it was.
  const __m128i alphaKept = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
  const __m128i low = _mm_unpacklo_epi8(pixels, zero);
  const __m128i high = _mm_unpackhi_epi8(pixels, zero);
  return _mm_packus_epi16(MultiplyWide(low, _mm_or_si128(BroadcastAlpha(low), alphaKept)),
                          MultiplyWide(high, _mm_or_si128(BroadcastAlpha(high), alphaKept)));
}

}  // namespace

void PremultiplyRgba(const uint8_t* rgba, int count, uint32_t* out) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + size_t(i) * 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), PremultiplyFour(RgbaToArgb(pixels)));
  }
  if (i == count) return;
  // The last one to three pixels go through the same steps, padded out to four.
  uint8_t padded[16] = {};
  uint32_t premultiplied[4];
  std::memcpy(padded, rgba + size_t(i) * 4, size_t(count - i) * 4);
  _mm_storeu_si128(
      reinterpret_cast<__m128i*>(premultiplied),
      PremultiplyFour(RgbaToArgb(_mm_loadu_si128(reinterpret_cast<__m128i*>(padded)))));
  std::memcpy(out + i, premultiplied, size_t(count - i) * sizeof(uint32_t));
}

}  // namespace kit
