#include "platform/picture_runs.h"

#include <emmintrin.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/large_pages.h"

namespace kit {
namespace {

// A run header: its kind in the top two bits, its length in pixels below.
enum RunKind : uint32_t {
  CLEAR = 0,         // fully transparent; no pixels follow
  FILL = 1,          // one colour; that one pixel follows
  SOLID_PIXELS = 2,  // literal pixels, every one opaque
  PIXELS = 3,        // literal pixels, some not opaque
};
constexpr int KIND_SHIFT = 30;
constexpr uint32_t LENGTH_MASK = (1u << KIND_SHIFT) - 1;
// Shorter stretches of one colour are cheaper kept among the literal pixels around them: every
// run costs a branch the processor cannot foresee, and on a painted portrait, whose flat patches
// are a few pixels wide, runs of four pixels or more made it draw three times slower.
constexpr int SHORTEST_FILL = 16;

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

bool SameRun(const uint32_t* row, int at, int length) {
  return std::all_of(row + at + 1, row + at + length,
                     [&](uint32_t pixel) { return pixel == row[at]; });
}

int ClearLength(const uint32_t* row, int at, int width) {
  int end = at;
  while (end < width && Alpha(row[end]) == 0)
    ++end;
  return end - at;
}

int FillLength(const uint32_t* row, int at, int width) {
  int end = at + 1;
  while (end < width && row[end] == row[at])
    ++end;
  return end - at;
}

// Literal pixels run on until a transparent pixel or a stretch worth filling begins. The stretch
// of one colour the scan is in is followed as it goes, so each pixel is looked at once.
int LiteralLength(const uint32_t* row, int at, int width) {
  int sameFrom = at;
  for (int end = at; end < width; ++end) {
    if (Alpha(row[end]) == 0) return std::max(end - at, 1);
    if (row[end] != row[sameFrom]) {
      sameFrom = end;
    } else if (end - sameFrom + 1 == SHORTEST_FILL) {
      return std::max(sameFrom - at, 1);
    }
  }
  return width - at;
}

void EncodeRow(const uint32_t* row, int width, std::vector<uint32_t>& code) {
  for (int at = 0; at < width;) {
    if (Alpha(row[at]) == 0) {
      const int length = ClearLength(row, at, width);
      code.push_back(CLEAR << KIND_SHIFT | uint32_t(length));
      at += length;
    } else if (at + SHORTEST_FILL <= width && SameRun(row, at, SHORTEST_FILL)) {
      const int length = FillLength(row, at, width);
      code.push_back(FILL << KIND_SHIFT | uint32_t(length));
      code.push_back(row[at]);
      at += length;
    } else {
      const int length = LiteralLength(row, at, width);
      const bool solid = std::all_of(row + at, row + at + length,
                                     [](uint32_t pixel) { return Alpha(pixel) == 255; });
      code.push_back((solid ? SOLID_PIXELS : PIXELS) << KIND_SHIFT | uint32_t(length));
      code.insert(code.end(), row + at, row + at + length);
      at += length;
    }
  }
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
  void WholeRow(const uint32_t* code, uint32_t* target, int width) const {
    for (int x = 0; x < width;) {
      const uint32_t header = *code++;
      const int length = int(header & LENGTH_MASK);
      switch (header >> KIND_SHIFT) {
        case CLEAR:
          Clear(target + x, length);
          break;
        case FILL:
          Fill(*code++, target + x, length);
          break;
        default:
          Copy(code, header >> KIND_SHIFT == SOLID_PIXELS, target + x, length);
          code += length;
      }
      x += length;
    }
  }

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

// One coordinate of a canvas pixel centre mapped into the picture, rounded as pixman rounds it:
// whole and fractional parts of the point multiplied apart, the fractional sum rounded to 16.16.
int64_t MapCentre(const int32_t (&row)[3], int64_t u, int64_t v) {
  const int64_t whole = row[0] * (u >> 16) + row[1] * (v >> 16) + row[2];
  const int64_t fraction = row[0] * (u & 0xffff) + row[1] * (v & 0xffff);
  return whole + ((fraction + 0x8000) >> 16);
}

int64_t FloorDivide(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
int64_t CeilDivide(int64_t a, int64_t b) { return -FloorDivide(-a, b); }

// Narrows [first, last) to the steps i at which start + i * step lies within [0, highest].
void KeepSteps(int64_t start, int64_t step, int64_t highest, int& first, int& last) {
  int64_t low = first, high = last;
  if (step == 0) {
    if (start < 0 || start > highest) high = low;
  } else if (step > 0) {
    low = std::max(low, CeilDivide(-start, step));
    high = std::min(high, FloorDivide(highest - start, step) + 1);
  } else {
    low = std::max(low, CeilDivide(highest - start, step));
    high = std::min(high, FloorDivide(-start, step) + 1);
  }
  if (low >= high) {
    last = first;
    return;
  }
  first = int(low);
  last = int(high);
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

namespace {

// The runs of a thread's pictures go into its own block until it is full; what is left of a
// block is never touched, so it takes no memory. A generation count tells a thread that its
// block was given back.
constexpr size_t RUN_BLOCK_BYTES = 32 << 20;

struct RunBlocks {
  std::mutex lock;
  std::vector<std::pair<void*, size_t>> mapped;
  std::atomic<uint64_t> generation{0};
};
RunBlocks runBlocks;

struct RunCursor {
  uint64_t generation = 0;
  uint8_t* at = nullptr;
  size_t left = 0;
};
thread_local RunCursor runCursor;

uint8_t* MapRunBlock(size_t bytes) {
  void* block = MapLargePages(bytes);
  const std::lock_guard hold(runBlocks.lock);
  runBlocks.mapped.emplace_back(block, bytes);
  return static_cast<uint8_t*>(block);
}

}  // namespace

void* TakeRunRoom(size_t bytes) {
  constexpr size_t ALIGNMENT = 16;
  bytes = (bytes + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
  // More than a quarter of a block, more than any picture's runs take, gets a block of its own.
  if (bytes > RUN_BLOCK_BYTES / 4) return MapRunBlock(RoundUpToLargePages(bytes));
  RunCursor& cursor = runCursor;
  const uint64_t generation = runBlocks.generation.load(std::memory_order_acquire);
  if (cursor.generation != generation || cursor.left < bytes) {
    cursor = {generation, MapRunBlock(RUN_BLOCK_BYTES), RUN_BLOCK_BYTES};
  }
  void* taken = cursor.at;
  cursor.at += bytes;
  cursor.left -= bytes;
  return taken;
}

void ForgetRunRoom() {
  const std::lock_guard hold(runBlocks.lock);
  runBlocks.generation.fetch_add(1, std::memory_order_acq_rel);
  for (const auto& [block, bytes] : runBlocks.mapped)
    UnmapLargePages(block, bytes);
  runBlocks.mapped.clear();
}

PictureRuns EncodeRuns(const uint32_t* pixels, int width, int height, int stride,
                       std::vector<uint32_t>& scratch) {
  PictureRuns runs;
  runs.width = width;
  runs.height = height;
  runs.rowStart.reserve(height);
  scratch.clear();
  for (int y = 0; y < height; ++y) {
    runs.rowStart.push_back(uint32_t(scratch.size()));
    EncodeRow(pixels + size_t(y) * stride, width, scratch);
  }
  runs.code.assign(scratch.begin(), scratch.end());
  return runs;
}

void ExpandRuns(const PictureRuns& runs, std::vector<uint32_t>& pixels) {
  pixels.resize(size_t(runs.width) * runs.height);
  for (int y = 0; y < runs.height; ++y) {
    const uint32_t* code = runs.code.data() + runs.rowStart[y];
    uint32_t* row = pixels.data() + size_t(y) * runs.width;
    for (int x = 0; x < runs.width;) {
      const uint32_t kind = *code >> KIND_SHIFT;
      const int length = int(*code++ & LENGTH_MASK);
      if (kind == CLEAR) {
        std::fill(row + x, row + x + length, 0);
      } else if (kind == FILL) {
        std::fill(row + x, row + x + length, *code++);
      } else {
        std::copy(code, code + length, row + x);
        code += length;
      }
      x += length;
    }
  }
}

std::optional<std::pair<int, int>> UnturnedCorner(const FixedAffine& map) {
  constexpr int32_t ONE = 1 << 16;
  if (map.row[0][0] != ONE || map.row[0][1] != 0 || map.row[1][0] != 0 || map.row[1][1] != ONE)
    return std::nullopt;
  // Canvas column u's centre lands on picture column u + shift, the edge counted as for sampling.
  const auto shift = [](int32_t offset) { return int((int64_t(offset) + 0x7fff) >> 16); };
  return std::pair{-shift(map.row[0][2]), -shift(map.row[1][2])};
}

void CompositeSampled(const uint32_t* pixels, int width, int height, const FixedAffine& map,
                      bool transparent, int alpha, uint32_t* canvas, int canvasStride, int left,
                      int top, int right, int bottom) {
  // The picked pixels are gathered a stretch of the row at a time, an opaque picture's made
  // opaque, and blended as a transparent picture's.
  const RowDraw draw{true, uint32_t(alpha)};
  const uint32_t opaque = transparent ? 0 : 0xff000000;
  constexpr int STRETCH = 1024;
  uint32_t picked[STRETCH];
  // Scaled up but not turned, neighbouring rows read the same line of the picture at the same
  // columns: what one picked, the next reuses.
  const bool sameColumnsEveryRow = map.row[0][1] == 0;
  const uint32_t* pickedLine = nullptr;
  int pickedFrom = 0;
  constexpr int64_t HALF = 0x8000;
  const int64_t stepX = map.row[0][0], stepY = map.row[1][0];
  for (int y = top; y < bottom; ++y) {
    const int64_t u = int64_t(left) << 16 | HALF, v = int64_t(y) << 16 | HALF;
    // Along the row the point moves by the first column; a point exactly on a pixel's edge
    // belongs to the pixel before it.
    const int64_t startX = MapCentre(map.row[0], u, v) - 1;
    const int64_t startY = MapCentre(map.row[1], u, v) - 1;
    // Only the stretch of the row whose points fall inside the picture is drawn.
    int first = 0, last = right - left;
    KeepSteps(startX, stepX, (int64_t(width) << 16) - 1, first, last);
    KeepSteps(startY, stepY, (int64_t(height) << 16) - 1, first, last);
    uint32_t* target = canvas + size_t(y) * canvasStride + left;
    for (int from = first; from < last; from += STRETCH) {
      const int count = std::min(STRETCH, last - from);
      int64_t pictureX = startX + from * stepX, pictureY = startY + from * stepY;
      if (stepY == 0) {
        // Not turned: the whole stretch lies on one line of the picture.
        const uint32_t* line = pixels + (pictureY >> 16) * width;
        if (!sameColumnsEveryRow || line != pickedLine || from != pickedFrom) {
          for (int i = 0; i < count; ++i, pictureX += stepX)
            picked[i] = line[pictureX >> 16] | opaque;
          pickedLine = line;
          pickedFrom = from;
        }
      } else {
        for (int i = 0; i < count; ++i, pictureX += stepX, pictureY += stepY)
          picked[i] = pixels[(pictureY >> 16) * width + (pictureX >> 16)] | opaque;
      }
      draw.PutSparse(picked, target + from, count);
    }
  }
}

void CompositeRuns(const PictureRuns& runs, bool transparent, int alpha, uint32_t* canvas,
                   int canvasStride, int left, int top, int right, int bottom, int sourceX,
                   int sourceY) {
  const RowDraw draw{transparent, uint32_t(alpha)};
  const int from = sourceX, to = sourceX + (right - left);
  for (int y = top; y < bottom; ++y) {
    const uint32_t* code = runs.code.data() + runs.rowStart[sourceY + y - top];
    uint32_t* target = canvas + size_t(y) * canvasStride + left - sourceX;
    if (from == 0 && to == runs.width) {
      draw.WholeRow(code, target, runs.width);
      continue;
    }
    for (int x = 0; x < to;) {
      const uint32_t kind = *code >> KIND_SHIFT;
      const int length = int(*code++ & LENGTH_MASK);
      const int start = std::max(x, from), end = std::min(x + length, to);
      if (start < end) {
        if (kind == CLEAR) {
          draw.Clear(target + start, end - start);
        } else if (kind == FILL) {
          draw.Fill(*code, target + start, end - start);
        } else {
          draw.Copy(code + (start - x), kind == SOLID_PIXELS, target + start, end - start);
        }
      }
      code += kind == CLEAR ? 0 : kind == FILL ? 1 : length;
      x += length;
    }
  }
}

}  // namespace kit
