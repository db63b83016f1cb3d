// Pixel arithmetic done exactly as pixman does it, in plain integers and in SSE2 four pixels at a
// time, so that a picture the kit draws itself is the same, bit for bit, as one pixman draws.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kit {
// Each file that draws keeps its own copy, as when they shared one file: with internal linkage the
// compiler inlines them into the draws' loops, which the draws' speed depends on.
namespace {

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

// x * a / 255 rounded, for every 8-bit channel of x at once: pixman's own multiplication.
uint32_t MultiplyChannels(uint32_t x, uint32_t a) {
  uint32_t redBlue = (x & 0xff00ff) * a + 0x800080;
  redBlue = ((redBlue + (redBlue >> 8 & 0xff00ff)) >> 8) & 0xff00ff;
  uint32_t alphaGreen = (x >> 8 & 0xff00ff) * a + 0x800080;
  alphaGreen = (alphaGreen + (alphaGreen >> 8 & 0xff00ff)) & 0xff00ff00;
  return redBlue | alphaGreen;
}

// Saturating addition of every channel, as pixman adds them.
uint32_t AddChannels(uint32_t x, uint32_t y) {
  uint32_t redBlue = (x & 0xff00ff) + (y & 0xff00ff);
  redBlue |= 0x1000100 - (redBlue >> 8 & 0x10001);
  uint32_t alphaGreen = (x >> 8 & 0xff00ff) + (y >> 8 & 0xff00ff);
  alphaGreen |= 0x1000100 - (alphaGreen >> 8 & 0x10001);
  return (redBlue & 0xff00ff) | (alphaGreen & 0xff00ff) << 8;
}

// A premultiplied pixel over the canvas pixel.
uint32_t Over(uint32_t source, uint32_t canvas) {
  return AddChannels(source, MultiplyChannels(canvas, 255 - Alpha(source)));
}

// x * a / 255 rounded for eight 16-bit channels at once, as ((x * a + 128) * 257) >> 16: pixman's
// SSE2 steps, equal to MultiplyChannels for every 8-bit x and a.
__m128i MultiplyWide(__m128i x, __m128i a) {
  return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)),
                         _mm_set1_epi16(0x0101));
}

// Each pixel's alpha in all four of its 16-bit channels.
__m128i BroadcastAlpha(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}

// One row's stretch [from, to) of the picture onto `target`, the canvas pixel under `from`.
struct RowDraw {
  bool transparent;
  uint32_t alpha;

  // A picture pixel as it lands: faded, and opaque when drawn without transparency.
  uint32_t Source(uint32_t pixel) const {
    if (!transparent) pixel |= 0xff000000;
    return alpha == 255 ? pixel : MultiplyChannels(pixel, alpha);
  }

  void Put(uint32_t pixel, uint32_t& target) const {
    const uint32_t source = Source(pixel);
    target = Alpha(source) == 255 ? source : Over(source, target);
  }

  void Clear(uint32_t* target, int count) const {
    if (transparent) return;
    for (int i = 0; i < count; ++i)
      Put(0, target[i]);
  }

  void Fill(uint32_t pixel, uint32_t* target, int count) const {
    const uint32_t source = Source(pixel);
    if (Alpha(source) == 255) {
      std::fill(target, target + count, source);
      return;
    }
    const uint32_t keep = 255 - Alpha(source);
    for (int i = FillFours(source, target, count); i < count; ++i)
      target[i] = AddChannels(source, MultiplyChannels(target[i], keep));
  }

  // The translucent part of Fill, four pixels at a time, in BlendFours' steps. Returns how many
  // were done.
  static int FillFours(uint32_t source, uint32_t* target, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i sources = _mm_set1_epi32(int(source));
    const __m128i keep = _mm_set1_epi16(int16_t(255 - Alpha(source)));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
      const __m128i canvas = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
      const __m128i keptLow = MultiplyWide(_mm_unpacklo_epi8(canvas, zero), keep);
      const __m128i keptHigh = MultiplyWide(_mm_unpackhi_epi8(canvas, zero), keep);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i),
                       _mm_adds_epu8(_mm_packus_epi16(keptLow, keptHigh), sources));
    }
    return i;
  }

  void Copy(const uint32_t* pixels, bool solid, uint32_t* target, int count) const {
    if (alpha == 255 && (solid || !transparent)) {
      if (transparent) {
        memcpy(target, pixels, size_t(count) * sizeof(uint32_t));
      } else {
        for (int i = 0; i < count; ++i)
          target[i] = pixels[i] | 0xff000000;
      }
      return;
    }
    const int blended = BlendFours(pixels, target, count);
    for (int i = blended; i < count; ++i)
      Put(pixels[i], target[i]);
  }

  // Put for four pixels at a time in SSE2, in the same steps as pixman's own SSE2 code: each
  // channel widened to 16 bits, x * a / 255 as ((x * a + 128) * 257) >> 16, which equals the
  // scalar form for every 8-bit x and a, and a saturating add.
  void PutFour(__m128i source, uint32_t* target) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(0xff);
    if (!transparent) source = _mm_or_si128(source, _mm_set1_epi32(int(0xff000000)));
    __m128i sourceLow = _mm_unpacklo_epi8(source, zero);
    __m128i sourceHigh = _mm_unpackhi_epi8(source, zero);
    if (alpha != 255) {
      const __m128i fade = _mm_set1_epi16(int16_t(alpha));
      sourceLow = MultiplyWide(sourceLow, fade);
      sourceHigh = MultiplyWide(sourceHigh, fade);
    }
    const __m128i canvas = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target));
    const __m128i keptLow = MultiplyWide(_mm_unpacklo_epi8(canvas, zero),
                                         _mm_xor_si128(BroadcastAlpha(sourceLow), full));
    const __m128i keptHigh = MultiplyWide(_mm_unpackhi_epi8(canvas, zero),
                                          _mm_xor_si128(BroadcastAlpha(sourceHigh), full));
    const __m128i result =
        _mm_adds_epu8(_mm_packus_epi16(keptLow, keptHigh), _mm_packus_epi16(sourceLow, sourceHigh));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), result);
  }

  // Put for the pixels four at a time; returns how many were done.
  int BlendFours(const uint32_t* pixels, uint32_t* target, int count) const {
    int i = 0;
    for (; i + 4 <= count; i += 4)
      PutFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i)), target + i);
    return i;
  }

  // A row the canvas does not clip, run after run without bounds to keep.
  void WholeRow(const uint32_t* code, uint32_t* target, int width) const;

  // Put for pixels of which many are fully transparent or fully opaque, as a turned sprite's
  // are: four transparent ones leave the canvas as it is, four opaque ones unfaded replace it.
  void PutSparse(const uint32_t* pixels, uint32_t* target, int count) const {
    const __m128i opaque = _mm_set1_epi32(int(0xff000000));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
      const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(source, _mm_setzero_si128())) == 0xffff) continue;
      if (alpha == 255 &&
          _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(source, opaque), opaque)) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), source);
        continue;
      }
      PutFour(source, target + i);
    }
    for (; i < count; ++i) {
      if (pixels[i] != 0) Put(pixels[i], target[i]);
    }
  }
};

}  // namespace

// `count` pixels of 8-bit RGBA, as PNG keeps them, as premultiplied a8r8g8b8 into `out`: each
// colour channel times the pixel's alpha / 255, rounded to the nearest.
void PremultiplyRgba(const uint8_t* rgba, int count, uint32_t* out);

}  // namespace kit
