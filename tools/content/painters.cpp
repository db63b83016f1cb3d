#include "tools/content/painters.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "shell/asset_catalogue.h"
#include "tools/content/pixel_font.h"

namespace content {

void FrameCanvas::FillRect(int x, int y, int w, int h, Rgba colour) const {
  const int left = std::max(x, 0);
  const int right = std::min(x + w, width);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + h, height);
  for (int row = top; row < bottom; ++row) {
    uint8_t* pixel = pixels + row * stride + left * 4;
    for (int column = left; column < right; ++column, pixel += 4) {
      pixel[0] = colour.r;
      pixel[1] = colour.g;
      pixel[2] = colour.b;
      pixel[3] = colour.a;
    }
  }
}

FrameCanvas FrameCanvas::Inset(int by) const {
  const int insetWidth = std::max(width - 2 * by, 0);
  const int insetHeight = std::max(height - 2 * by, 0);
  return {pixels + by * stride + by * 4, insetWidth, insetHeight, stride};
}

namespace {

constexpr uint8_t PLACEHOLDER_INTERIOR_ALPHA = 128;
// Beyond this the label only gets blockier, not easier to read.
constexpr int MAX_LABEL_SCALE = 8;
constexpr int LINE_GAP = 1;

Rgba HueToColour(int hue) {
  // Saturation 70 %, value 90 %: bright enough to read the label on, never white.
  constexpr int value = 230;
  constexpr int low = 69;
  const int rising = low + (value - low) * (hue % 60) / 60;
  const int falling = value - (value - low) * (hue % 60) / 60;
  auto rgb = [](int r, int g, int b) {
    return Rgba{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
  };
  switch (hue / 60) {
    case 0:
      return rgb(value, rising, low);
    case 1:
      return rgb(falling, value, low);
    case 2:
      return rgb(low, value, rising);
    case 3:
      return rgb(low, falling, value);
    case 4:
      return rgb(rising, low, value);
    default:
      return rgb(value, low, falling);
  }
}

// Consecutive frames step 47 degrees round the hue circle, so neighbours never look alike, and
// each sheet starts somewhere else on it.
Rgba PlaceholderColour(int sheetIndex, int frame) {
  return HueToColour((sheetIndex * 97 + frame * 47) % 360);
}

struct LabelLayout {
  std::string lines[2];
  int lineCount;
  int scale;
};

int FittingScale(const FrameCanvas& area, int textWidth, int textHeight) {
  return std::min({area.width / textWidth, area.height / textHeight, MAX_LABEL_SCALE});
}

// One line when that reads at least as large; otherwise the frame number goes on a line of its
// own, which keeps it visible on narrow frames where the name gets clipped.
LabelLayout ChooseLabelLayout(const FrameInfo& info, const FrameCanvas& area) {
  const std::string name(info.sheetName);
  const std::string number = std::string("#").append(std::to_string(info.frame));
  const int oneLineScale = FittingScale(area, TextWidth(name + number), GLYPH_HEIGHT);
  const int twoLineScale =
      FittingScale(area, std::max(TextWidth(name), TextWidth(number)), 2 * GLYPH_HEIGHT + LINE_GAP);
  if (oneLineScale >= twoLineScale && oneLineScale > 0) {
    return {{name + number, ""}, 1, oneLineScale};
  }
  if (twoLineScale > 0 || area.height >= 2 * GLYPH_HEIGHT + LINE_GAP) {
    return {{name, number}, 2, std::max(twoLineScale, 1)};
  }
  return {{name + number, ""}, 1, 1};
}

void DrawText(const FrameCanvas& area, std::string_view text, int x, int y, int scale,
              Rgba colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const int glyphX = x + static_cast<int>(i) * GLYPH_ADVANCE * scale;
    for (int row = 0; row < GLYPH_HEIGHT; ++row) {
      for (int column = 0; column < GLYPH_WIDTH; ++column) {
        if (GlyphPixel(text[i], column, row)) {
          area.FillRect(glyphX + column * scale, y + row * scale, scale, scale, colour);
        }
      }
    }
  }
}

void DrawLabel(const FrameInfo& info, const FrameCanvas& area) {
  if (area.height < GLYPH_HEIGHT) {
    return;
  }
  const LabelLayout layout = ChooseLabelLayout(info, area);
  const int lineHeight = (GLYPH_HEIGHT + LINE_GAP) * layout.scale;
  const int blockHeight = layout.lineCount * lineHeight - LINE_GAP * layout.scale;
  const int shadowOffset = std::max(layout.scale / 3, 1);
  for (int line = 0; line < layout.lineCount; ++line) {
    const std::string& text = layout.lines[line];
    const int x = std::max((area.width - TextWidth(text) * layout.scale) / 2, 0);
    const int y = (area.height - blockHeight) / 2 + line * lineHeight;
    DrawText(area, text, x + shadowOffset, y + shadowOffset, layout.scale, {0, 0, 0, 255});
    DrawText(area, text, x, y, layout.scale, {255, 255, 255, 255});
  }
}

}  // namespace

void PaintPlaceholderFrame(const FrameInfo& info, const FrameCanvas& canvas) {
  const int border = std::min(canvas.width, canvas.height) >= 16 ? 2 : 1;
  Rgba colour = PlaceholderColour(info.sheetIndex, info.frame);
  canvas.FillRect(0, 0, canvas.width, canvas.height, colour);
  colour.a = PLACEHOLDER_INTERIOR_ALPHA;
  const FrameCanvas interior = canvas.Inset(border);
  interior.FillRect(0, 0, interior.width, interior.height, colour);
  DrawLabel(info, interior.Inset(1));
}

Painter PainterFor(std::string_view sheetFile) {
  static const std::unordered_map<std::string_view, Painter> painters = [] {
    std::unordered_map<std::string_view, Painter> table;
    for (auto group : {CharacterPainters, CreaturePainters, ThingPainters, TilePainters,
                       TitlePainters, StoryPainters, LetteringPainters}) {
      for (const SheetPainter& entry : group()) {
        table.emplace(entry.file, entry.painter);
      }
    }
    // Sheets still waiting for their artwork.
    for (const PictureSheet& sheet : pictureSheets) {
      table.emplace(sheet.file, PaintPlaceholderFrame);
    }
    return table;
  }();
  const auto found = painters.find(sheetFile);
  return found == painters.end() ? nullptr : found->second;
}

}  // namespace content
