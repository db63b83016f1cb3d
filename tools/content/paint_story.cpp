// Portraits, cut-ins, the ending's pictures and the bonus scene's characters with their lines.
#include <cairo.h>

#include "tools/content/painters.h"
#include "tools/content/story_portraits.h"
#include "tools/content/vector_art.h"

namespace content {

namespace {

using story::Arms;
using story::Brows;
using story::Eyes;
using story::Look;
using story::Mouth;

// ---- Conversation portraits: a bust standing on the bottom edge of a 216 x 400 cell ----

// The talks lay a blink over frame 0 (frames 1 and 2: half shut, shut); the other frames are
// expressions the script calls for: Erize set on fighting, then hurt by the last spell.
constexpr Look ERIZE_TALK[] = {
    {.arms = Arms::Down},
    {.eyes = Eyes::Half, .arms = Arms::Down},
    {.eyes = Eyes::Shut, .arms = Arms::Down},
    {.mouth = Mouth::Firm, .brows = Brows::Fierce, .arms = Arms::Down},
    {.eyes = Eyes::Squeeze, .mouth = Mouth::Ouch, .brows = Brows::Worried, .arms = Arms::Down,
     .sweat = true, .tilt = -0.08},
};
// Shiruco does not blink in the prologue; her second face is her worried one.
constexpr Look SHIRUCO_TALK[] = {
    {.arms = Arms::Down},
    {.mouth = Mouth::Talk, .brows = Brows::Worried, .arms = Arms::Down},
};
constexpr Look CRLEO_TALK[] = {
    {.mouth = Mouth::Smirk, .arms = Arms::Down},
    {.eyes = Eyes::Half, .mouth = Mouth::Smirk, .arms = Arms::Down},
    {.eyes = Eyes::Shut, .mouth = Mouth::Smirk, .arms = Arms::Down},
};

using CharacterDrawing = void (*)(cairo_t*, const Look&, double);

// A character whose head's centre is at (x, headY), its body reaching past the bottom edge.
void DrawStanding(cairo_t* cr, const FrameCanvas& canvas, CharacterDrawing character,
                  const Look& look, double x, double headY, double scale) {
  const double bodyLength = (canvas.height - headY) / scale + 10;
  story::AtPoint(cr, x, headY, scale, [&] { character(cr, look, bodyLength); });
}

void PaintErizeTalk(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawErize, ERIZE_TALK[info.frame], 96, 124, 1.1);
  });
}

void PaintShirucoTalk(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawShiruco, SHIRUCO_TALK[info.frame], 110, 132, 1.1);
  });
}

void PaintCrleoTalk(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawCrleo, CRLEO_TALK[info.frame], 108, 104, 0.95);
  });
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/erizekaiwa.png", &PaintErizeTalk},
    {"aaabbb/shirucokaiwa.png", &PaintShirucoTalk},
    {"aaabbb/crleokaiwa.png", &PaintCrleoTalk},
};

}  // namespace

std::span<const SheetPainter> StoryPainters() { return PAINTERS; }

}  // namespace content
