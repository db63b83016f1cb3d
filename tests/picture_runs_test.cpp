// Pictures kept as runs draw exactly what pixman draws from the same plain pixels.
#include <pixman.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/picture_runs.h"
#include "platform/pixel_arithmetic.h"
#include "platform/sampled_draw.h"

namespace {

constexpr int WIDTH = 41, HEIGHT = 19;
constexpr int CANVAS_WIDTH = 80, CANVAS_HEIGHT = 50;

uint32_t Next(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

uint32_t Premultiplied(uint32_t alpha, uint32_t rgb) {
  const auto scale = [&](int shift) {
    return ((rgb >> shift & 0xff) * alpha + 127) / 255 << shift;
  };
  return alpha << 24 | scale(16) | scale(8) | scale(0);
}

// Each row is cut into stretches of every kind runs know: transparent, one opaque colour, one
// translucent colour, opaque literals and translucent literals, of lengths from 1 to 24.
std::vector<uint32_t> MixedPicture() {
  std::vector<uint32_t> pixels;
  uint32_t state = 7;
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH;) {
      const int length = std::min(int(Next(state) % 24) + 1, WIDTH - x);
      const uint32_t kind = Next(state) % 5, colour = Next(state);
      for (int i = 0; i < length; ++i, ++x) {
        const uint32_t literal = Next(state);
        pixels.push_back(kind == 0   ? 0
                         : kind == 1 ? Premultiplied(255, colour)
                         : kind == 2 ? Premultiplied(colour >> 16 & 0xff, colour)
                         : kind == 3 ? Premultiplied(255, literal)
                                     : Premultiplied(literal >> 24 & 0xff, literal));
      }
    }
  }
  return pixels;
}

std::vector<uint32_t> Background() {
  std::vector<uint32_t> canvas(CANVAS_WIDTH * CANVAS_HEIGHT);
  uint32_t state = 3;
  for (uint32_t& pixel : canvas)
    pixel = 0xff000000 | Next(state);
  return canvas;
}

// The draw as pixman makes it from plain pixels, clipped to the canvas.
void PixmanDraw(std::vector<uint32_t>& pixels, bool transparent, int alpha,
                std::vector<uint32_t>& canvas, int x, int y) {
  pixman_image_t* target = pixman_image_create_bits(PIXMAN_x8r8g8b8, CANVAS_WIDTH, CANVAS_HEIGHT,
                                                    canvas.data(), CANVAS_WIDTH * 4);
  pixman_image_t* source = pixman_image_create_bits(transparent ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8,
                                                    WIDTH, HEIGHT, pixels.data(), WIDTH * 4);
  pixman_color_t fade{0, 0, 0, uint16_t(alpha * 257)};
  pixman_image_t* mask = alpha == 255 ? nullptr : pixman_image_create_solid_fill(&fade);
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + WIDTH, CANVAS_WIDTH), bottom = std::min(y + HEIGHT, CANVAS_HEIGHT);
  pixman_image_composite32(!transparent && alpha == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, source,
                           mask, target, left - x, top - y, 0, 0, left, top, right - left,
                           bottom - top);
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(source);
  pixman_image_unref(target);
}

void ExpectSameCanvas(const std::vector<uint32_t>& drawn, const std::vector<uint32_t>& expected) {
  for (size_t i = 0; i < drawn.size(); ++i) {
    ASSERT_EQ(drawn[i] & 0xffffff, expected[i] & 0xffffff)
        << "pixel " << i % CANVAS_WIDTH << "," << i / CANVAS_WIDTH;
  }
}

TEST(PictureRuns, DrawBitForBitWhatPixmanDrawsFromPlainPixels) {
  std::vector<uint32_t> pixels = MixedPicture();
  std::vector<uint32_t> scratch;
  const kit::PictureRuns runs = kit::EncodeRuns(pixels.data(), WIDTH, HEIGHT, WIDTH, scratch);
  std::vector<uint32_t> expanded(3, 0xdeadbeef);  // room already used, as the cache reuses it
  kit::ExpandRuns(runs, expanded);
  ASSERT_EQ(expanded, pixels);
  EXPECT_LT(runs.code.size() + runs.rowStart.size(), pixels.size()) << "runs save nothing";

  const struct {
    int x, y;
  } places[] = {{5, 7}, {-6, 3}, {CANVAS_WIDTH - 30, CANVAS_HEIGHT - 8}, {12, -11}};
  for (bool transparent : {true, false}) {
    for (int alpha : {255, 254, 128, 77, 1}) {
      for (auto [x, y] : places) {
        SCOPED_TRACE(testing::Message() << "transparent " << transparent << " alpha " << alpha
                                        << " at " << x << "," << y);
        std::vector<uint32_t> expected = Background(), drawn = Background();
        PixmanDraw(pixels, transparent, alpha, expected, x, y);
        const int left = std::max(x, 0), top = std::max(y, 0);
        kit::CompositeRuns(runs, transparent, alpha, drawn.data(), CANVAS_WIDTH, left, top,
                           std::min(x + WIDTH, CANVAS_WIDTH), std::min(y + HEIGHT, CANVAS_HEIGHT),
                           left - x, top - y);
        ExpectSameCanvas(drawn, expected);
      }
    }
  }
}

// A picture turned by `angle` and scaled by `scale` around canvas point (x, y), through pixman
// with its nearest filter: each canvas point mapped back into the picture.
kit::FixedAffine TurnedAround(double x, double y, double scale, double angle) {
  const double a = std::cos(angle) / scale, b = std::sin(angle) / scale;
  const double row[2][3] = {{a, b, -(a * x + b * y) + WIDTH / 2.0},
                            {-b, a, b * x - a * y + HEIGHT / 2.0}};
  kit::FixedAffine map{};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c)
      map.row[r][c] = pixman_double_to_fixed(row[r][c]);
  }
  return map;
}

void PixmanDrawTurned(std::vector<uint32_t>& pixels, const kit::FixedAffine& map, bool transparent,
                      int alpha, std::vector<uint32_t>& canvas) {
  pixman_image_t* target = pixman_image_create_bits(PIXMAN_x8r8g8b8, CANVAS_WIDTH, CANVAS_HEIGHT,
                                                    canvas.data(), CANVAS_WIDTH * 4);
  pixman_image_t* source = pixman_image_create_bits(transparent ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8,
                                                    WIDTH, HEIGHT, pixels.data(), WIDTH * 4);
  pixman_transform_t transform = {{{map.row[0][0], map.row[0][1], map.row[0][2]},
                                   {map.row[1][0], map.row[1][1], map.row[1][2]},
                                   {0, 0, pixman_fixed_1}}};
  pixman_image_set_transform(source, &transform);
  pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
  pixman_color_t fade{0, 0, 0, uint16_t(alpha * 257)};
  pixman_image_t* mask = alpha == 255 ? nullptr : pixman_image_create_solid_fill(&fade);
  pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target, 0, 0, 0, 0, 0, 0, CANVAS_WIDTH,
                           CANVAS_HEIGHT);
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(source);
  pixman_image_unref(target);
}

// Turned and scaled draws sample the plain pixels themselves rather than through pixman's general
// path, which is several times slower; they must still pick exactly the pixels pixman picks. Those
// neither turned nor scaled are drawn from the runs, moved by whole pixels: the same pixels again,
// whether the centre falls on a pixel's edge (odd sizes around whole points) or not.
TEST(PictureRuns, TurnedDrawsPickThePixelsPixmanPicks) {
  std::vector<uint32_t> pixels = MixedPicture();
  std::vector<uint32_t> scratch;
  const kit::PictureRuns runs = kit::EncodeRuns(pixels.data(), WIDTH, HEIGHT, WIDTH, scratch);
  for (double angle : {0.0, 0.0349, 0.5, 1.3, 3.0, -2.2, M_PI / 2}) {
    for (double scale : {0.4, 0.62, 1.0, 1.5, 2.0}) {
      for (bool transparent : {true, false}) {
        for (int alpha : {255, 128}) {
          for (auto [x, y] : {std::pair{20.0, 15.0}, std::pair{3.0, 41.0}, std::pair{20.5, 9.5}}) {
            SCOPED_TRACE(testing::Message()
                         << "angle " << angle << " scale " << scale << " transparent "
                         << transparent << " alpha " << alpha << " around " << x << "," << y);
            const kit::FixedAffine map = TurnedAround(x, y, scale, angle);
            std::vector<uint32_t> expected = Background(), drawn = Background();
            PixmanDrawTurned(pixels, map, transparent, alpha, expected);
            kit::CompositeSampled(pixels.data(), WIDTH, HEIGHT, map, transparent, alpha,
                                  drawn.data(), CANVAS_WIDTH, 0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
            ExpectSameCanvas(drawn, expected);

            const auto corner = kit::UnturnedCorner(map);
            ASSERT_EQ(corner.has_value(), angle == 0.0 && scale == 1.0);
            if (!corner) continue;
            const auto [left, top] = *corner;
            drawn = Background();
            kit::CompositeRuns(
                runs, transparent, alpha, drawn.data(), CANVAS_WIDTH, std::max(left, 0),
                std::max(top, 0), std::min(left + WIDTH, CANVAS_WIDTH),
                std::min(top + HEIGHT, CANVAS_HEIGHT), std::max(-left, 0), std::max(-top, 0));
            ExpectSameCanvas(drawn, expected);
          }
        }
      }
    }
  }
}

TEST(PictureRuns, PremultiplyEveryChannelUnderEveryAlphaRounded) {
  std::vector<uint8_t> rgba;
  std::vector<uint32_t> expected;
  for (uint32_t alpha = 0; alpha < 256; ++alpha) {
    for (uint32_t channel = 0; channel < 256; ++channel) {
      const uint32_t red = channel, green = 255 - channel, blue = channel / 2;
      rgba.insert(rgba.end(), {uint8_t(red), uint8_t(green), uint8_t(blue), uint8_t(alpha)});
      expected.push_back(Premultiplied(alpha, red << 16 | green << 8 | blue));
    }
  }
  // In stretches of one to seven pixels, so that the last few of a row, done on their own, are
  // covered as well as the four done at once.
  std::vector<uint32_t> premultiplied(expected.size());
  size_t stretch = 1;
  for (size_t at = 0; at < expected.size(); at += stretch, stretch = stretch % 7 + 1) {
    stretch = std::min(stretch, expected.size() - at);
    kit::PremultiplyRgba(&rgba[at * 4], int(stretch), &premultiplied[at]);
  }
  EXPECT_EQ(premultiplied, expected);
}

}  // namespace
