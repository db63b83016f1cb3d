/*
 * Draws the story's three characters, and the teacup, bubble and sparkle that go with them, as
 * vector shapes on a cairo context. Each character function hands its styles and its own hair and
 * body functions to DrawCharacter, which paints from back to front, so later shapes hide the joins
 * of earlier ones. The Look picks eyes, brows, mouth, arms and tilt, while bodyLength decides
 * between a bust and a full figure. The head sits around the origin, with y growing downwards and
 * positive x on the viewer's right. Arm poses and held props share hand positions and must change
 * together.
 */
#include "tools/content/story_portraits.h"

#include <cmath>
#include <numbers>

#include "tools/content/vector_art.h"

namespace content::story {

namespace {

constexpr double OUTLINE_WIDTH = 3;
constexpr double DETAIL_WIDTH = 2;
constexpr double PI = std::numbers::pi;

struct Point {
  double x, y;
};

// What makes one face differ from another; everything else about faces is shared.
struct FaceStyle {
  Rgba irisLight, irisDeep, brow;
  double eyeX, eyeY, eyeRx, eyeRy;
  // mouthWidth is a half width: a laugh runs from -mouthWidth to +mouthWidth, so 20 gives a mouth
  // 40 units wide. The other mouths take a fraction of it.
  double mouthY, mouthWidth;
};

// The colours and proportions of a body; arms hang from the shoulders.
struct BodyStyle {
  Rgba sleeve;       // the arm's colour from shoulder to hand
  Rgba hand;         // skin, or a glove
  double shoulderX;  // half the shoulder width
  double armWidth;
};

// The caller builds the path and sets its colour or gradient first; this adds the shared dark
// edge.
void Outline(cairo_t* cr, double width = OUTLINE_WIDTH) {
  FillAndOutline(cr, palette::OUTLINE, width);
}

// Fills the current path with a light-from-the-top gradient spanning y0..y1, then outlines it.
void ShadeAndOutline(cairo_t* cr, double y0, Rgba light, double y1, Rgba deep) {
  SetLinearGradient(cr, 0, y0, light, 0, y1, deep);
  Outline(cr);
}

// A stroke drawn over a wider outline: sleeves, legs, ribbon tails.
void Tube(cairo_t* cr, Point from, Point bend, Point to, double width, Rgba colour) {
  cairo_move_to(cr, from.x, from.y);
  // Both control points are the bend, so the curve is pulled towards it without reaching it.
  // Halfway along it is an eighth of each end plus three quarters of the bend: a waving arm with x
  // 64, 108 and 98 passes through 8 + 81 + 12.25 = 101.25, not 108.
  cairo_curve_to(cr, bend.x, bend.y, bend.x, bend.y, to.x, to.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  StrokeOutlined(cr, colour, width, OUTLINE_WIDTH);
}

// cairo_stroke uses up the path. A shape that wants a dark edge under a coloured line therefore
// builds its path again before the second call.
void StrokeLine(cairo_t* cr, double width, Rgba colour, double alpha = 1.0) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  SetColour(cr, colour, alpha);
  cairo_stroke(cr);
}

// Runs `draw` turned by the head's tilt around the neck, so the face leans as one piece.
void Tilted(cairo_t* cr, double tilt, const std::function<void()>& draw) {
  cairo_save(cr);
  // The pivot is moved to the origin, turned and moved back, so the point (0, 50) stays still. A
  // positive tilt leans the head to the viewer's right: at 0.1 radians the crown, about 100 units
  // above the pivot, moves some 10 units sideways.
  cairo_translate(cr, 0, 50);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, 0, -50);
  draw();
  cairo_restore(cr);
}

// ---- Faces ----

// The upper lid's edge, arched like the top of the eye, its middle `lidY` high.
void LidCurve(cairo_t* cr, double cx, double lidY, double rx, double ry) {
  cairo_move_to(cr, cx - rx * 1.1, lidY + ry * 0.3);
  cairo_curve_to(cr, cx - rx * 0.5, lidY - ry * 0.35, cx + rx * 0.5, lidY - ry * 0.35,
                 cx + rx * 1.2, lidY + ry * 0.15);
}

// An eye with its lid lowered by `lidDrop` of its height (0 wide open); only what lies under
// the lid shows, so a half-shut eye keeps the soft arch of an open one.
void OpenEye(cairo_t* cr, const FaceStyle& face, double cx, double cy, double lidDrop) {
  const double rx = face.eyeRx, ry = face.eyeRy;
  // With Erize's eye, centred at y 8 and 17 high each way, a drop of 0 puts the lid at -9, the top
  // of the eye, and 0.5 puts it at 8, the middle.
  const double lidY = cy - ry + lidDrop * 2 * ry;
  cairo_save(cr);
  EllipsePath(cr, cx, cy, rx, ry);
  cairo_clip(cr);
  // A second clip narrows the first, so what follows is painted only where the eye's oval and the
  // area below the lid overlap. The two lower corners lie well under the eye, so its bottom is not
  // cut.
  LidCurve(cr, cx, lidY, rx, ry);
  cairo_line_to(cr, cx + rx * 1.2, cy + 2 * ry);
  cairo_line_to(cr, cx - rx * 1.1, cy + 2 * ry);
  cairo_close_path(cr);
  cairo_clip(cr);
  SetColour(cr, palette::WHITE);
  cairo_paint(cr);
  EllipsePath(cr, cx, cy + ry * 0.12, rx * 0.78, ry * 0.86);
  // The iris is dark under the lid and light at the bottom. It sits a little below the eye's
  // centre, so an open lid covers more white above it than below.
  SetLinearGradient(cr, 0, cy - ry, face.irisDeep, 0, cy + ry, face.irisLight);
  cairo_fill(cr);
  EllipsePath(cr, cx, cy + ry * 0.15, rx * 0.36, ry * 0.42);
  SetColour(cr, Mix(face.irisDeep, palette::OUTLINE, 0.6));
  cairo_fill(cr);
  // The two glints come last, to lie over the pupil. Their offsets ignore the side, so both eyes
  // catch the light from the same direction.
  EllipsePath(cr, cx - rx * 0.3, cy - ry * 0.28, rx * 0.26, ry * 0.24);
  SetColour(cr, palette::WHITE);
  cairo_fill(cr);
  EllipsePath(cr, cx + rx * 0.28, cy + ry * 0.42, rx * 0.13, ry * 0.12);
  cairo_fill(cr);
  cairo_restore(cr);
  // The clip has to be gone by now, because the lid line reaches past the oval, to 1.1 and 1.2
  // times its half width. The path is built again since clipping used up the first one.
  LidCurve(cr, cx, lidY, rx, ry);
  StrokeLine(cr, 4.2, palette::OUTLINE);
  cairo_move_to(cr, cx - rx * 0.5, cy + ry * 1.02);
  cairo_line_to(cr, cx + rx * 0.5, cy + ry * 1.02);
  StrokeLine(cr, 1.5, palette::OUTLINE, 0.5);
}

// `side` is -1 for the eye on the viewer's left, +1 for the other.
void Eye(cairo_t* cr, const FaceStyle& face, Eyes eyes, int side) {
  const double cx = side * face.eyeX, cy = face.eyeY;
  const double rx = face.eyeRx, ry = face.eyeRy;
  // A wink is one open eye on the viewer's left and one happy eye on the right. It is replaced
  // here, so the switch below works on the plain shapes.
  if (eyes == Eyes::Wink) eyes = side < 0 ? Eyes::Open : Eyes::Happy;
  switch (eyes) {
    case Eyes::Open:
      OpenEye(cr, face, cx, cy, 0);
      return;
    case Eyes::Half:
      OpenEye(cr, face, cx, cy, 0.5);
      return;
    case Eyes::Shut:
      // The control points lie below the ends, so the closed lid sags; in the happy eye they lie
      // above, and the line arches up instead.
      cairo_move_to(cr, cx - rx * 1.05, cy + ry * 0.15);
      cairo_curve_to(cr, cx - rx * 0.4, cy + ry * 0.75, cx + rx * 0.4, cy + ry * 0.75,
                     cx + rx * 1.1, cy + ry * 0.1);
      StrokeLine(cr, 3.8, palette::OUTLINE);
      return;
    case Eyes::Happy:
      cairo_move_to(cr, cx - rx, cy + ry * 0.45);
      cairo_curve_to(cr, cx - rx * 0.5, cy - ry * 0.6, cx + rx * 0.5, cy - ry * 0.6, cx + rx,
                     cy + ry * 0.45);
      StrokeLine(cr, 3.8, palette::OUTLINE);
      return;
    case Eyes::Squeeze:
      cairo_move_to(cr, cx - side * rx * 0.8, cy - ry * 0.55);
      cairo_line_to(cr, cx + side * rx * 0.7, cy + ry * 0.05);
      cairo_line_to(cr, cx - side * rx * 0.8, cy + ry * 0.6);
      StrokeLine(cr, 3.8, palette::OUTLINE);
      return;
    case Eyes::Wink:
      return;
  }
}

// Heights grow downwards, so adding to y lowers an end. For Erize the resting height is 8 - 17 - 9
// = -18; a fierce brow then runs from -12 near the nose to -23 at the temple. The side mirrors the
// x values, 9.9 to 31.9 for her, so both brows follow the same rule.
void Brow(cairo_t* cr, const FaceStyle& face, Brows brows, int side) {
  const double inner = side * face.eyeX * 0.45, outer = side * face.eyeX * 1.45;
  const double y = face.eyeY - face.eyeRy - 9;
  // Inner and outer heights: a fierce brow dips to the nose, a worried one rises.
  double innerY = y, outerY = y, arch = -3;
  switch (brows) {
    case Brows::Calm:
      break;
    case Brows::Raised:
      innerY = outerY = y - 7;
      arch = -6;
      break;
    case Brows::Fierce:
      innerY = y + 6;
      outerY = y - 5;
      arch = 0;
      break;
    case Brows::Worried:
      innerY = y - 7;
      outerY = y + 2;
      arch = -1;
      break;
  }
  cairo_move_to(cr, inner, innerY);
  // The controls sit at the thirds of the brow, moved by arch from its average height. The middle
  // of the curve moves by three quarters of that, so -6 lifts it 4.5 units.
  cairo_curve_to(cr, (2 * inner + outer) / 3, (innerY + outerY) / 2 + arch, (inner + 2 * outer) / 3,
                 (innerY + outerY) / 2 + arch, outer, outerY);
  StrokeLine(cr, 3.4, face.brow);
}

void DrawMouth(cairo_t* cr, const FaceStyle& face, Mouth mouth) {
  const double w = face.mouthWidth, y = face.mouthY;
  // `width` is half the mouth and `depth` is where the lower lip's control points lie. The lip
  // itself reaches three quarters of that: 9 units for a grin of 12 and 12.75 for a laugh of 17.
  auto openShape = [&](double width, double depth) {
    cairo_move_to(cr, -width, y);
    cairo_curve_to(cr, -width * 0.3, y + 2, width * 0.3, y + 2, width, y);
    cairo_curve_to(cr, width * 0.8, y + depth, -width * 0.8, y + depth, -width, y);
    cairo_close_path(cr);
    SetColour(cr, palette::RED_DARK);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    EllipsePath(cr, 0, y + depth * 0.85, width * 0.55, depth * 0.4);
    SetColour(cr, palette::PETAL_DARK);
    cairo_fill(cr);
    cairo_restore(cr);
    StrokeLine(cr, 2.2, palette::OUTLINE);
  };
  switch (mouth) {
    case Mouth::Smile:
      cairo_move_to(cr, -w * 0.55, y);
      cairo_curve_to(cr, -w * 0.2, y + 5, w * 0.2, y + 5, w * 0.55, y);
      StrokeLine(cr, 2.4, palette::OUTLINE);
      return;
    case Mouth::Grin:
      openShape(w * 0.75, 12);
      return;
    case Mouth::Laugh:
      openShape(w, 17);
      return;
    case Mouth::Talk:
      EllipsePath(cr, 0, y + 2, w * 0.32, 4.5);
      SetColour(cr, palette::RED_DARK);
      FillAndOutline(cr, palette::OUTLINE, 2.2);
      return;
    case Mouth::Open:
      EllipsePath(cr, 0, y + 4, w * 0.38, 8);
      SetColour(cr, palette::RED_DARK);
      FillAndOutline(cr, palette::OUTLINE, 2.2);
      return;
    case Mouth::Sip:
      EllipsePath(cr, 0, y + 2, 3.2, 3.2);
      SetColour(cr, palette::RED_DARK);
      FillAndOutline(cr, palette::OUTLINE, 2);
      return;
    case Mouth::Firm:
      cairo_move_to(cr, -w * 0.45, y + 2);
      cairo_curve_to(cr, -w * 0.15, y + 3, w * 0.15, y + 3, w * 0.45, y + 2);
      StrokeLine(cr, 2.6, palette::OUTLINE);
      return;
    case Mouth::Ouch:
      // The line starts low and alternates between y - 1 and y + 4 over four equal steps. With a
      // width of 20 the points are at x -12, -6, 0, 6 and 12, so the zigzag is symmetric and ends
      // low again.
      cairo_move_to(cr, -w * 0.6, y + 4);
      for (int step = 1; step <= 4; ++step) {
        cairo_line_to(cr, -w * 0.6 + step * w * 0.3, y + (step % 2 == 1 ? -1 : 4));
      }
      StrokeLine(cr, 2.4, palette::OUTLINE);
      return;
    case Mouth::Smirk:
      // Only the viewer's right corner rises, to y - 4, and it also reaches further out than the
      // left one.
      cairo_move_to(cr, -w * 0.5, y + 2);
      cairo_curve_to(cr, -w * 0.1, y + 5, w * 0.3, y + 3, w * 0.62, y - 4);
      StrokeLine(cr, 2.6, palette::OUTLINE);
      return;
  }
}

// The blush goes down first so the eyes stay clear of its tint. The brows are missing here on
// purpose of order: DrawCharacter adds them after the front hair, which would otherwise cover
// them.
void Face(cairo_t* cr, const FaceStyle& face, const Look& look) {
  if (look.blush) {
    for (int side : {-1, 1}) {
      EllipsePath(cr, side * (face.eyeX + 8), face.eyeY + face.eyeRy + 8, 11, 6);
      SetColour(cr, palette::PETAL, 0.55);
      cairo_fill(cr);
    }
  }
  for (int side : {-1, 1}) {
    Eye(cr, face, look.eyes, side);
  }
  // A small nose shadow, lit from the top left.
  cairo_move_to(cr, 2, face.eyeY + face.eyeRy + 2);
  cairo_line_to(cr, 0, face.eyeY + face.eyeRy + 6);
  StrokeLine(cr, 2, palette::SKIN_DARK);
  DrawMouth(cr, face, look.mouth);
  if (look.sweat) {
    // The drop has a fixed place by the temple, whatever the face style. The front hair is drawn
    // later and can cover part of it.
    cairo_move_to(cr, 56, -34);
    cairo_curve_to(cr, 66, -18, 66, -8, 56, -6);
    cairo_curve_to(cr, 46, -8, 46, -18, 56, -34);
    SetColour(cr, palette::SKY_LIGHT);
    FillAndOutline(cr, palette::SKY_DEEP, DETAIL_WIDTH);
  }
}

// The face's skin: a soft oval that narrows to the chin; `length` is how far the chin reaches.
void HeadShape(cairo_t* cr, double halfWidth, double length) {
  cairo_move_to(cr, -halfWidth, -10);
  // The crown's control points are at -64 but the curve stops at a quarter of -10 plus three
  // quarters of -64, which is -50.5. Hair has to reach above that height to cover the scalp.
  cairo_curve_to(cr, -halfWidth, -64, halfWidth, -64, halfWidth, -10);
  cairo_curve_to(cr, halfWidth, 26, halfWidth * 0.4, length - 2, 0, length);
  cairo_curve_to(cr, -halfWidth * 0.4, length - 2, -halfWidth, 26, -halfWidth, -10);
  cairo_close_path(cr);
  SetRadialGradient(cr, -halfWidth * 0.3, -10, halfWidth * 1.5, palette::SKIN_LIGHT, palette::SKIN);
  Outline(cr);
}

void Neck(cairo_t* cr, double halfWidth, double from, double to) {
  cairo_rectangle(cr, -halfWidth, from, 2 * halfWidth, to - from);
  // The neck is darkest at the top, as if shaded by the chin. The bodies draw it before the head,
  // which then hides its upper end.
  SetLinearGradient(cr, 0, from, palette::SKIN_DARK, 0, to, palette::SKIN);
  Outline(cr, DETAIL_WIDTH);
}

// A mitten of a hand with its thumb turned towards the body's middle, so it reads as a hand
// and not a ball.
void Hand(cairo_t* cr, Point at, double radius, Rgba colour) {
  // Hands on the viewer's right point the thumb left and the others point it right; a hand at
  // exactly x 0 counts as one of the others. The palm is painted after the thumb and hides where
  // they join.
  const double inward = at.x > 0 ? -1 : 1;
  EllipsePath(cr, at.x + inward * radius * 0.85, at.y - radius * 0.35, radius * 0.42, radius * 0.5);
  SetColour(cr, colour);
  Outline(cr, DETAIL_WIDTH);
  EllipsePath(cr, at.x, at.y, radius, radius);
  SetColour(cr, colour);
  Outline(cr, DETAIL_WIDTH + 0.5);
}

// ---- Arms ----

struct ArmShape {
  // When this is false, Arm returns before it reads the two points.
  bool shown;
  Point elbow, hand;
};
struct ArmPair {
  ArmShape viewerLeft, viewerRight;
};

// Elbow and hand places for shoulders 64 units from the middle; wider shoulders move them out.
ArmPair ArmPose(Arms arms) {
  // Points are in the figure's own coordinates and not relative to the shoulder. The wand, wind-up
  // and cup poses are matched by fixed positions in DrawProps, so moving a hand here means moving
  // its prop there.
  const ArmShape hidden{false, {}, {}};
  const ArmShape down{true, {-66, 180}, {-58, 262}};
  const ArmShape downRight{true, {66, 180}, {58, 262}};
  switch (arms) {
    case Arms::None:
      return {hidden, hidden};
    case Arms::Down:
      return {down, downRight};
    case Arms::Wave:
      return {down, {true, {108, 130}, {98, 26}}};
    case Arms::Cup:
      return {{true, {-86, 188}, {-24, 168}}, {true, {86, 188}, {24, 168}}};
    case Arms::Sip:
      return {{true, {-84, 170}, {-20, 68}}, {true, {84, 170}, {20, 68}}};
    case Arms::Wand:
      return {down, {true, {112, 120}, {104, 20}}};
    case Arms::Point:
      return {down, {true, {112, 112}, {148, 70}}};
    case Arms::Up:
      return {{true, {-120, 70}, {-134, -20}}, {true, {120, 70}, {134, -20}}};
    case Arms::WindUp:
      return {down, {true, {112, 70}, {100, -26}}};
    case Arms::Throw:
      return {{true, {-116, 112}, {-160, 72}}, downRight};
    case Arms::Chin:
      return {{true, {-76, 196}, {-4, 176}}, {true, {76, 170}, {24, 70}}};
    case Arms::Clasp:
      return {{true, {-78, 176}, {-8, 196}}, {true, {78, 176}, {8, 196}}};
    case Arms::Bow:
      return {{true, {-128, 118}, {-176, 76}}, {true, {64, 172}, {4, 150}}};
  }
  // Reached only by a value that is none of the listed poses; it draws no arms.
  return {hidden, hidden};
}

void Arm(cairo_t* cr, const BodyStyle& body, const ArmShape& arm, int side) {
  if (!arm.shown) return;
  // Poses are laid out for a half shoulder width of 64. Crleo's 80 moves his elbows and hands out
  // by 16 * 0.6 = 9.6 units, while Shiruco's 58 draws hers in by 3.6.
  const double widen = side * (body.shoulderX - 64) * 0.6;
  const Point shoulder{side * body.shoulderX, 100};
  const Point elbow{arm.elbow.x + widen, arm.elbow.y};
  const Point hand{arm.hand.x + widen, arm.hand.y};
  Tube(cr, shoulder, elbow, hand, body.armWidth, body.sleeve);
  // The radius is 0.62 of the arm's width, so a 19-unit arm gets a hand about 23.6 across, a
  // little wider than the sleeve, whose round end it covers.
  Hand(cr, hand, body.armWidth * 0.62, body.hand);
}

void DrawArms(cairo_t* cr, const BodyStyle& body, Arms arms) {
  const ArmPair pair = ArmPose(arms);
  // The viewer's right arm is painted second and lies on top where the two cross or meet.
  Arm(cr, body, pair.viewerLeft, -1);
  Arm(cr, body, pair.viewerRight, 1);
}

// What the hands hold, drawn over them.
void DrawProps(cairo_t* cr, const BodyStyle& body, Arms arms) {
  // This is Arm's shift for the viewer's right side. The wand and the ball add it to the hand
  // positions of ArmPose, (104, 20) and (100, -26), so they stay in the hand for any shoulder
  // width. The cup is centred between both hands and needs no shift.
  const double widen = (body.shoulderX - 64) * 0.6;
  switch (arms) {
    case Arms::Cup:
      DrawTeacup(cr, 0, 150, 52);
      return;
    case Arms::Sip:
      DrawTeacup(cr, 0, 54, 52);
      return;
    case Arms::Wand: {
      const Point hand{104 + widen, 20};
      cairo_move_to(cr, hand.x, hand.y + 10);
      cairo_line_to(cr, hand.x + 6, hand.y - 46);
      StrokeLine(cr, 5, palette::OUTLINE);
      cairo_move_to(cr, hand.x, hand.y + 10);
      cairo_line_to(cr, hand.x + 6, hand.y - 46);
      StrokeLine(cr, 2.5, palette::GOLD);
      EllipsePath(cr, hand.x + 8, hand.y - 64, 16, 18);
      StrokeLine(cr, 6, palette::OUTLINE);
      EllipsePath(cr, hand.x + 8, hand.y - 64, 16, 18);
      StrokeLine(cr, 3, palette::PETAL);
      // The hand is painted a second time, over the stick, so that it seems to hold it.
      Hand(cr, hand, body.armWidth * 0.62, body.hand);
      return;
    }
    case Arms::WindUp: {
      // A ball of green light, about to be thrown.
      const Point hand{100 + widen, -26};
      // The glow fades to nothing at radius 40, the same radius as the circle that is filled, so
      // no rim shows.
      SetRadialGradient(cr, hand.x, hand.y - 14, 40, palette::Faded(palette::LEAF_LIGHT, 0.9),
                        palette::Faded(palette::LEAF_LIGHT, 0));
      cairo_arc(cr, hand.x, hand.y - 14, 40, 0, 2 * PI);
      cairo_fill(cr);
      EllipsePath(cr, hand.x, hand.y - 16, 17, 17);
      SetRadialGradient(cr, hand.x - 5, hand.y - 22, 20, palette::WHITE, palette::MINT);
      Outline(cr);
      // As with the wand, the hand is repeated so it lies in front of what it holds.
      Hand(cr, hand, body.armWidth * 0.62, body.hand);
      return;
    }
    default:
      return;
  }
}

// ---- Clothes shared by the three: a torso, and below the waist a skirt or trousers ----

// The torso from the shoulders to `bottom`, as a path.
void TorsoPath(cairo_t* cr, double shoulderX, double bottom) {
  // The outline starts at a neck opening 32 units wide, goes down the viewer's left side and comes
  // back up as its mirror image. The shoulders bulge 6 units past shoulderX, and the hem is 0.8 of
  // it: 49.6 for Erize, close to the skirt's fixed half waist of 50. The control points at 170 and
  // 200 do not move with `bottom`.
  cairo_move_to(cr, -16, 62);
  cairo_curve_to(cr, -shoulderX * 0.7, 66, -shoulderX - 6, 74, -shoulderX - 6, 110);
  cairo_curve_to(cr, -shoulderX * 0.8, 170, -shoulderX * 0.74, 200, -shoulderX * 0.8, bottom);
  cairo_line_to(cr, shoulderX * 0.8, bottom);
  cairo_curve_to(cr, shoulderX * 0.74, 200, shoulderX * 0.8, 170, shoulderX + 6, 110);
  cairo_curve_to(cr, shoulderX + 6, 74, shoulderX * 0.7, 66, 16, 62);
  cairo_close_path(cr);
}

void Legs(cairo_t* cr, double top, double bottom, Rgba legs, Rgba shoes) {
  for (int side : {-1, 1}) {
    // The leg stops 20 units above `bottom` and the shoe is painted over its end. The shoe's
    // centre is 12 up and its half height is 12, so the soles rest at `bottom` exactly.
    Tube(cr, {side * 24.0, top}, {side * 22.0, (top + bottom) / 2}, {side * 20.0, bottom - 20}, 22,
         legs);
    EllipsePath(cr, side * 24.0, bottom - 12, 20, 12);
    SetLinearGradient(cr, 0, bottom - 24, Mix(shoes, palette::WHITE, 0.3), 0, bottom, shoes);
    Outline(cr);
  }
}

void Skirt(cairo_t* cr, double top, double bottom, double flare, Rgba light, Rgba deep) {
  // The waist is always 100 units across; `flare` is half the hem. The hem's control points are 12
  // below `bottom`, so its middle sags by 9.
  cairo_move_to(cr, -50, top);
  cairo_curve_to(cr, -70, top + 60, -flare, bottom - 40, -flare, bottom);
  cairo_curve_to(cr, -flare * 0.5, bottom + 12, flare * 0.5, bottom + 12, flare, bottom);
  cairo_curve_to(cr, flare, bottom - 40, 70, top + 60, 50, top);
  cairo_close_path(cr);
  SetLinearGradient(cr, -flare, top, light, flare, bottom, deep);
  Outline(cr);
  // Folds, so the skirt reads as cloth and not a cone.
  for (double x : {-0.45, 0.0, 0.45}) {
    // A fold keeps its share of the width from waist to hem. At -0.45 with a flare of 118 it runs
    // from x -22.5 to -53.1, so the folds fan out with the cloth.
    cairo_move_to(cr, x * 50, top + 20);
    cairo_line_to(cr, x * flare, bottom - 4);
    StrokeLine(cr, 2, deep, 0.6);
  }
}

// ---- Erize ----

const FaceStyle ERIZE_FACE{
    palette::BLUE_LIGHT, palette::BLUE_DEEP, palette::HONEY_DARK, 22, 8, 14, 17, 36, 20};
// The sleeve colour is skin, which makes the arms bare; the puffs at the shoulders belong to
// ErizeBody. The 62 is written again in that function's TorsoPath call, and the two must agree or
// the arms leave the shoulders.
const BodyStyle ERIZE_BODY{palette::SKIN, palette::SKIN_LIGHT, 62, 19};

void ErizeBackHair(cairo_t* cr) {
  // The ponytail swings behind her right shoulder: her one unmistakable shape.
  cairo_move_to(cr, 30, -62);
  // Positive x hangs the tail on the viewer's right. It is part of the tilted back hair, so it
  // swings with the head while the body stays still.
  cairo_curve_to(cr, 100, -82, 118, 10, 92, 74);
  cairo_curve_to(cr, 82, 112, 98, 142, 80, 170);
  cairo_curve_to(cr, 68, 136, 54, 104, 62, 64);
  cairo_curve_to(cr, 68, 20, 52, -18, 18, -42);
  cairo_close_path(cr);
  ShadeAndOutline(cr, -70, palette::HONEY_LIGHT, 170, palette::HONEY_DARK);
  // The hair behind the head is painted after the tail and covers its root.
  cairo_move_to(cr, -60, -6);
  cairo_curve_to(cr, -66, -86, 66, -86, 60, -6);
  cairo_line_to(cr, 60, 46);
  cairo_curve_to(cr, 40, 56, -40, 56, -60, 46);
  cairo_close_path(cr);
  SetColour(cr, Mix(palette::HONEY, palette::HONEY_DARK, 0.5));
  Outline(cr);
}

void ErizeFrontHair(cairo_t* cr) {
  // The side locks go first so the fringe hides their upper ends.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 54, -24);
    cairo_curve_to(cr, side * 68, 10, side * 64, 46, side * 54, 66);
    cairo_curve_to(cr, side * 50, 40, side * 44, 14, side * 42, -8);
    cairo_close_path(cr);
    ShadeAndOutline(cr, -20, palette::HONEY, 66, palette::HONEY_DARK);
  }
  // The path rises over the crown from left to right and returns along the forehead as a row of
  // points. The tip at (30, 6) hangs over the viewer's right eye, whose top is at -9, so these
  // numbers depend on the eye's place in ERIZE_FACE.
  cairo_move_to(cr, -60, 18);
  cairo_curve_to(cr, -74, -72, -20, -80, 0, -78);
  cairo_curve_to(cr, 30, -80, 74, -68, 60, 18);
  cairo_curve_to(cr, 56, -2, 50, -14, 44, -20);
  cairo_curve_to(cr, 40, -8, 36, 0, 30, 6);
  cairo_curve_to(cr, 28, -10, 24, -20, 16, -26);
  cairo_curve_to(cr, 12, -14, 6, -8, -2, -4);
  cairo_curve_to(cr, -4, -16, -10, -24, -16, -28);
  cairo_curve_to(cr, -22, -16, -30, -8, -38, -2);
  cairo_curve_to(cr, -40, -14, -44, -20, -48, -22);
  cairo_curve_to(cr, -54, -10, -58, 4, -60, 18);
  cairo_close_path(cr);
  ShadeAndOutline(cr, -78, palette::HONEY_LIGHT, 10, palette::HONEY);
  cairo_move_to(cr, -40, -50);
  cairo_curve_to(cr, -30, -62, -14, -66, 0, -66);
  StrokeLine(cr, 5, palette::WHITE, 0.55);
  // Her blue bow at the ponytail's root.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 46, -60);
    // One curve leaves the knot and returns to it, making a loop that reaches 21 units sideways.
    // The round knot is painted last, over the spot where both loops meet.
    cairo_curve_to(cr, 46 + side * 26, -84, 46 + side * 30, -44, 46, -60);
    cairo_close_path(cr);
    ShadeAndOutline(cr, -80, palette::BLUE_LIGHT, -44, palette::BLUE_DARK);
  }
  EllipsePath(cr, 46, -60, 6, 6);
  SetColour(cr, palette::BLUE);
  Outline(cr, DETAIL_WIDTH);
}

void ErizeBody(cairo_t* cr, double bodyLength) {
  const bool fullFigure = bodyLength >= FULL_FIGURE;
  if (fullFigure) {
    // Legs, then skirt, then torso: the skirt's hem at 372 hides the tops of the legs at 340, and
    // the torso down to 200 overlaps the waist at 180. No gap can open between them.
    Legs(cr, 340, bodyLength, palette::SKIN, palette::BLUE_DEEP);
    Skirt(cr, 180, 372, 118, palette::BLUE_LIGHT, palette::BLUE_DARK);
    cairo_move_to(cr, -112, 366);
    // The white band follows the skirt's hem a few units inside it, so a change to the skirt's 372
    // or 118 needs a matching change here.
    cairo_curve_to(cr, -56, 382, 56, 382, 112, 366);
    StrokeLine(cr, 6, palette::WHITE);
  }
  // A bust has no skirt to meet, so its torso runs 10 units beyond bodyLength instead.
  TorsoPath(cr, 62, fullFigure ? 200 : bodyLength + 10);
  ShadeAndOutline(cr, 60, palette::BLUE_LIGHT, 260, palette::BLUE_DARK);
  Neck(cr, 13, 30, 70);
  // The white sailor collar, edged in her blue.
  for (int side : {-1, 1}) {
    // The two halves of the collar meet at (0, 100) and leave a V in which the neck shows. The
    // gold disc at (0, 104) then covers the meeting point.
    cairo_move_to(cr, side * 20, 62);
    cairo_line_to(cr, side * 60, 80);
    cairo_curve_to(cr, side * 54, 100, side * 40, 116, side * 30, 122);
    cairo_line_to(cr, 0, 100);
    cairo_close_path(cr);
    SetColour(cr, palette::WHITE);
    Outline(cr, DETAIL_WIDTH + 0.5);
    cairo_move_to(cr, side * 52, 86);
    cairo_curve_to(cr, side * 46, 100, side * 38, 108, side * 30, 112);
    StrokeLine(cr, 3, palette::BLUE);
  }
  EllipsePath(cr, 0, 104, 8, 8);
  SetRadialGradient(cr, -3, 101, 9, palette::GOLD_LIGHT, palette::GOLD_DARK);
  Outline(cr, DETAIL_WIDTH);
  for (int side : {-1, 1}) {
    EllipsePath(cr, side * 64, 94, 22, 19);
    // The bright spot is 8 units left of the centre on both shoulders, so the light has one
    // direction. The arms are drawn later and lie over these puffs.
    SetRadialGradient(cr, side * 64 - 8, 86, 26, palette::BLUE_LIGHT, palette::BLUE);
    Outline(cr);
  }
}

// ---- Shiruco ----

const FaceStyle SHIRUCO_FACE{palette::LEAF,
                             palette::LEAF_DEEP,
                             Mix(palette::MINT, palette::SKY_DEEP, 0.6),
                             21,
                             10,
                             12,
                             13,
                             36,
                             18};
// Cream sleeves continue the blouse of ShirucoBody, whose torso repeats the 58.
const BodyStyle SHIRUCO_BODY{palette::CREAM, palette::SKIN_LIGHT, 58, 21};
// Each channel keeps 55% of the mint and takes 45% of the other colour. Mix runs at start-up,
// before any drawing from main.
const Rgba MINT_LIGHT = Mix(palette::MINT, palette::WHITE, 0.45);
const Rgba MINT_DEEP = Mix(palette::MINT, palette::SKY_DEEP, 0.45);

void ShirucoBackHair(cairo_t* cr) {
  cairo_move_to(cr, -64, -5);
  cairo_curve_to(cr, -70, -86, 70, -86, 64, -5);
  cairo_curve_to(cr, 66, 24, 64, 42, 54, 52);
  cairo_line_to(cr, -54, 52);
  cairo_curve_to(cr, -64, 42, -66, 24, -64, -5);
  cairo_close_path(cr);
  SetColour(cr, MINT_DEEP);
  Outline(cr);
}

void ShirucoFrontHair(cairo_t* cr) {
  // A round bob with a blunt fringe: nothing like Erize's long swinging tail.
  cairo_move_to(cr, -66, 44);
  cairo_curve_to(cr, -80, -76, 80, -76, 66, 44);
  cairo_curve_to(cr, 60, 52, 50, 52, 44, 46);
  cairo_curve_to(cr, 48, 22, 46, 2, 42, -14);
  // The fringe's lower edge is at about -10 in the middle, just above the eyes, which begin at 10
  // - 13 = -3. Her calm brows rest at -12 and so fall on the hair.
  cairo_curve_to(cr, 20, -9, -20, -9, -42, -14);
  cairo_curve_to(cr, -46, 2, -48, 22, -44, 46);
  cairo_curve_to(cr, -50, 52, -60, 52, -66, 44);
  cairo_close_path(cr);
  ShadeAndOutline(cr, -74, MINT_LIGHT, 50, MINT_DEEP);
  cairo_move_to(cr, -34, -50);
  cairo_curve_to(cr, -18, -60, 10, -62, 30, -54);
  StrokeLine(cr, 5, palette::WHITE, 0.6);
  // The big leaf-green ribbon, tilted on the left of her head.
  cairo_save(cr);
  // The ribbon is drawn around its knot as the origin, then turned about 20 degrees anticlockwise.
  // Tails, loops and knot are painted in that order, so the knot hides all the ends.
  cairo_translate(cr, -36, -62);
  cairo_rotate(cr, -0.35);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, side * 16, 14, side * 14, 24, side * 24, 34);
    cairo_line_to(cr, side * 12, 36);
    cairo_curve_to(cr, side * 6, 24, side * 4, 14, 0, 0);
    cairo_close_path(cr);
    SetColour(cr, palette::LEAF_DARK);
    Outline(cr, DETAIL_WIDTH);
  }
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, side * 46, -40, side * 58, 26, 0, 0);
    cairo_close_path(cr);
    ShadeAndOutline(cr, -30, palette::LEAF_LIGHT, 24, palette::LEAF_DARK);
  }
  EllipsePath(cr, 0, 0, 9, 8);
  SetColour(cr, palette::LEAF_DARK);
  Outline(cr, DETAIL_WIDTH);
  // The brows follow this function, and without the restore they would be drawn moved and turned
  // with the ribbon.
  cairo_restore(cr);
}

void ShirucoBody(cairo_t* cr, double bodyLength) {
  const bool fullFigure = bodyLength >= FULL_FIGURE;
  if (fullFigure) {
    Legs(cr, 330, bodyLength, palette::CREAM_LIGHT, palette::WOOD_DARK);
    // The skirt's hem at 350 covers the tops of the legs, which start at 330.
    Skirt(cr, 190, 350, 96, palette::LEAF, palette::LEAF_DEEP);
  }
  TorsoPath(cr, 58, fullFigure ? 210 : bodyLength + 10);
  ShadeAndOutline(cr, 60, palette::CREAM_LIGHT, 260, palette::CREAM_DARK);
  // A leaf-green pinafore over the cream blouse.
  cairo_move_to(cr, -36, 120);
  cairo_line_to(cr, -30, 80);
  cairo_line_to(cr, -20, 80);
  cairo_line_to(cr, -18, 116);
  cairo_line_to(cr, 18, 116);
  cairo_line_to(cr, 20, 80);
  cairo_line_to(cr, 30, 80);
  cairo_line_to(cr, 36, 120);
  // The bib ends where the torso ends and is 100 units wide there, the same as the skirt's waist.
  // In a full figure it overlaps the skirt by 20 units, and the two greens read as one garment.
  cairo_line_to(cr, 50, fullFigure ? 210 : bodyLength + 10);
  cairo_line_to(cr, -50, fullFigure ? 210 : bodyLength + 10);
  cairo_close_path(cr);
  ShadeAndOutline(cr, 80, palette::LEAF, 300, palette::LEAF_DEEP);
  EllipsePath(cr, 0, 150, 9, 6);
  SetColour(cr, palette::LEAF_LIGHT);
  Outline(cr, DETAIL_WIDTH);
  Neck(cr, 12, 30, 70);
  for (int side : {-1, 1}) {
    // The halves of the collar share the line x = 0 and lie over the base of the neck. The pink
    // disc hides the lower end of that line.
    cairo_move_to(cr, 0, 68);
    cairo_curve_to(cr, side * 20, 62, side * 40, 70, side * 36, 84);
    cairo_curve_to(cr, side * 30, 94, side * 10, 94, 0, 80);
    cairo_close_path(cr);
    SetColour(cr, palette::WHITE);
    Outline(cr, DETAIL_WIDTH + 0.5);
  }
  EllipsePath(cr, 0, 82, 7, 6);
  SetColour(cr, palette::PETAL);
  Outline(cr, DETAIL_WIDTH);
}

// ---- Crleo ----

const FaceStyle CRLEO_FACE{
    palette::VIOLET_LIGHT, palette::VIOLET_DEEP, palette::NIGHT_DEEP, 20, 6, 12, 10, 42, 20};
// The white hands are gloves. With 80 as half the shoulder width his poses spread wider than those
// of the other two, and CrleoBody's torso repeats the number.
const BodyStyle CRLEO_BODY{palette::NIGHT_DARK, palette::WHITE, 80, 22};

void CrleoCollar(cairo_t* cr) {
  // The grand standing collar behind his head: half of his presence.
  for (int side : {-1, 1}) {
    // This runs as the `behind` step, outside the tilt, so the collar stays with the shoulders
    // when his head leans.
    cairo_move_to(cr, side * 30, 76);
    cairo_curve_to(cr, side * 120, 40, side * 130, -40, side * 96, -96);
    cairo_curve_to(cr, side * 82, -40, side * 60, 10, side * 18, 50);
    cairo_close_path(cr);
    SetLinearGradient(cr, side * 120, -90, palette::VIOLET, 0, 60, palette::VIOLET_DEEP);
    Outline(cr);
    // The outer edge is traced again, from the tip down, so that gold runs along it and not along
    // the inner edge.
    cairo_move_to(cr, side * 96, -96);
    cairo_curve_to(cr, side * 130, -40, side * 120, 40, side * 30, 76);
    StrokeLine(cr, 3, palette::GOLD);
  }
}

void CrleoBackHair(cairo_t* cr) {
  cairo_move_to(cr, -52, 10);
  cairo_curve_to(cr, -62, -84, 62, -84, 52, 10);
  cairo_line_to(cr, 56, 30);
  cairo_line_to(cr, 40, 24);
  cairo_line_to(cr, 30, 40);
  cairo_line_to(cr, -30, 40);
  cairo_line_to(cr, -40, 24);
  cairo_line_to(cr, -56, 30);
  cairo_close_path(cr);
  SetColour(cr, palette::NIGHT_DEEP);
  Outline(cr);
}

void CrleoFrontHair(cairo_t* cr) {
  // The hair on the scalp comes first and the quiff is laid over it. The quiff peaks near y -111,
  // some 60 units above the scalp, so he needs more room above the head than the face suggests.
  cairo_move_to(cr, -50, 20);
  cairo_curve_to(cr, -66, -74, 60, -90, 50, 12);
  cairo_curve_to(cr, 44, -10, 36, -28, 20, -36);
  cairo_curve_to(cr, 0, -42, -16, -40, -26, -32);
  cairo_curve_to(cr, -34, -22, -30, -14, -36, -8);
  cairo_curve_to(cr, -44, 0, -56, -8, -50, -18);
  cairo_curve_to(cr, -50, -4, -50, 10, -50, 20);
  cairo_close_path(cr);
  ShadeAndOutline(cr, -80, palette::VIOLET_DARK, 20, palette::NIGHT_DARK);
  cairo_move_to(cr, -30, -52);
  cairo_curve_to(cr, -16, -64, 10, -66, 30, -56);
  StrokeLine(cr, 4, palette::VIOLET_LIGHT, 0.7);
  // A towering swept-up quiff rising from his brow: grand, and a little too much.
  cairo_move_to(cr, -46, -24);
  cairo_curve_to(cr, -74, -100, 10, -132, 62, -96);
  cairo_curve_to(cr, 74, -86, 66, -70, 54, -74);
  cairo_curve_to(cr, 40, -94, 4, -92, 0, -38);
  cairo_curve_to(cr, -16, -44, -30, -36, -46, -24);
  cairo_close_path(cr);
  ShadeAndOutline(cr, -130, palette::VIOLET, -30, palette::NIGHT_DARK);
  cairo_move_to(cr, -44, -60);
  cairo_curve_to(cr, -38, -100, 10, -116, 46, -100);
  StrokeLine(cr, 4, palette::VIOLET_LIGHT, 0.7);
}

void CrleoMonocle(cairo_t* cr) {
  // The lens takes its centre from his face style and follows the eye if that moves. Its radius of
  // 18 leaves a margin around an eye of 12 by 10.
  const double cx = CRLEO_FACE.eyeX, cy = CRLEO_FACE.eyeY;
  EllipsePath(cr, cx, cy, 18, 18);
  SetColour(cr, palette::WHITE, 0.18);
  cairo_fill(cr);
  EllipsePath(cr, cx, cy, 18, 18);
  StrokeLine(cr, 6, palette::OUTLINE);
  EllipsePath(cr, cx, cy, 18, 18);
  StrokeLine(cr, 3, palette::GOLD);
  // The chain hangs from the rim to (60, 126). It is drawn with the head, so it leans with the
  // tilt and not with the body.
  cairo_move_to(cr, cx + 16, cy + 10);
  cairo_curve_to(cr, cx + 34, cy + 60, cx + 20, cy + 90, cx + 40, cy + 120);
  constexpr double CHAIN_LINKS[] = {3, 3};
  // Round caps add 1.25 at both ends of a dash, so the 3-unit gaps shrink to about 0.5 and the
  // dashes look like links. The pattern stays on the context until changed, hence the reset after
  // the stroke.
  cairo_set_dash(cr, CHAIN_LINKS, 2, 0);
  StrokeLine(cr, 2.5, palette::GOLD_DARK);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void CrleoBody(cairo_t* cr, double bodyLength) {
  const bool fullFigure = bodyLength >= FULL_FIGURE;
  // In a full figure the cape stops 30 units above the soles, leaving the shoes in view; in a bust
  // it ends level with the torso.
  const double bottom = fullFigure ? bodyLength - 30 : bodyLength + 10;
  // The cape falls behind him, lined in red.
  cairo_move_to(cr, -78, 84);
  cairo_curve_to(cr, -130, 150, -140, 250, -150, bottom);
  cairo_line_to(cr, 150, bottom);
  cairo_curve_to(cr, 140, 250, 130, 150, 78, 84);
  cairo_close_path(cr);
  SetLinearGradient(cr, -150, 0, palette::RED_DARK, 150, 0, palette::VIOLET_DEEP);
  Outline(cr);
  if (fullFigure) {
    Legs(cr, 300, bodyLength, palette::NIGHT_DEEP, palette::OUTLINE);
  }
  // The torso reaches 320 and covers the tops of the legs, which start at 300. He has no skirt to
  // do it.
  TorsoPath(cr, 80, fullFigure ? 320 : bodyLength + 10);
  ShadeAndOutline(cr, 60, palette::NIGHT_LIGHT, 280, palette::NIGHT_DARK);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 16, 66);
    cairo_line_to(cr, side * 46, 80);
    cairo_line_to(cr, side * 30, 130);
    cairo_line_to(cr, side * 8, 180);
    cairo_close_path(cr);
    SetColour(cr, palette::VIOLET_DEEP);
    Outline(cr, DETAIL_WIDTH + 0.5);
    // Gold epaulettes with a fringe.
    EllipsePath(cr, side * 76, 88, 24, 12);
    SetLinearGradient(cr, 0, 76, palette::GOLD_LIGHT, 0, 100, palette::GOLD_DARK);
    Outline(cr, DETAIL_WIDTH + 0.5);
    for (int strand = -2; strand <= 2; ++strand) {
      // The strands spread as they fall: the outer ones start 16 units from the middle of the
      // epaulette and end 18 from it.
      cairo_move_to(cr, side * (76 + strand * 8), 98);
      cairo_line_to(cr, side * (76 + strand * 9), 112);
      StrokeLine(cr, 2.5, palette::GOLD_DARK);
    }
  }
  for (double y : {196.0, 232.0, 268.0}) {
    // The heights increase, so the first button below the hem ends the loop. A bust of length 200
    // has its bottom at 210 and shows only the button at 196.
    if (y > bottom) break;
    EllipsePath(cr, 0, y, 6, 6);
    SetColour(cr, palette::GOLD);
    Outline(cr, DETAIL_WIDTH);
  }
  Neck(cr, 12, 36, 72);
  // A frilled white jabot with a red jewel.
  for (int frill = 0; frill < 3; ++frill) {
    // The frills start at 76, 92 and 108, and their half widths shrink from 16 to 14 to 12, so the
    // jabot tapers. The jewel is painted afterwards, over the top frill.
    const double y = 76 + frill * 16;
    cairo_move_to(cr, -16 + frill * 2, y);
    cairo_curve_to(cr, -22, y + 14, 22, y + 14, 16 - frill * 2, y);
    cairo_curve_to(cr, 8, y + 6, -8, y + 6, -16 + frill * 2, y);
    cairo_close_path(cr);
    SetColour(cr, palette::WHITE);
    Outline(cr, DETAIL_WIDTH);
  }
  EllipsePath(cr, 0, 76, 7, 7);
  SetRadialGradient(cr, -2, 73, 8, palette::RED_LIGHT, palette::RED_DARK);
  Outline(cr, DETAIL_WIDTH);
}

// The order every character is drawn in: what is behind the body, the body, the head, the arms.
struct CharacterParts {
  // The functions behind and overFace may be null; the other three are called without a test.
  // Entries are filled in by position, so a new field changes all three character functions.
  const FaceStyle& face;
  const BodyStyle& body;
  void (*behind)(cairo_t*);
  void (*backHair)(cairo_t*);
  void (*bodyShape)(cairo_t*, double);
  double headHalfWidth, chin;
  void (*frontHair)(cairo_t*);
  void (*overFace)(cairo_t*);
};

void DrawCharacter(cairo_t* cr, const CharacterParts& parts, const Look& look, double bodyLength) {
  cairo_save(cr);
  if (parts.behind != nullptr) parts.behind(cr);
  // The head is tilted in two passes because the body has to lie between the back hair and the
  // face. Both use the same angle and pivot, so the halves still fit together.
  Tilted(cr, look.tilt, [&] { parts.backHair(cr); });
  parts.bodyShape(cr, bodyLength);
  Tilted(cr, look.tilt, [&] {
    HeadShape(cr, parts.headHalfWidth, parts.chin);
    Face(cr, parts.face, look);
    parts.frontHair(cr);
    // Brows show through the fringe, or half of every expression would be hidden.
    for (int side : {-1, 1}) {
      Brow(cr, parts.face, look.brows, side);
    }
    if (parts.overFace != nullptr) parts.overFace(cr);
  });
  // Arms come after the head so that a hand at the chin or a cup at the mouth lies in front of the
  // face. They are not tilted, and neither is what they hold.
  DrawArms(cr, parts.body, look.arms);
  DrawProps(cr, parts.body, look.arms);
  cairo_restore(cr);
}

}  // namespace

Rgba Mix(Rgba from, Rgba to, double amount) {
  auto channel = [amount](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * amount));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
          channel(from.a, to.a)};
}

// Moving before scaling keeps x and y in the caller's units. The scale applies to whatever `draw`
// does, line widths included.
void AtPoint(cairo_t* cr, double x, double y, double scale, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  draw();
  cairo_restore(cr);
}

// The 50 and 56 are half the head's width and the height of the chin. She has nothing behind the
// body and nothing over the face, hence the two nulls.
void DrawErize(cairo_t* cr, const Look& look, double bodyLength) {
  DrawCharacter(
      cr,
      {ERIZE_FACE, ERIZE_BODY, nullptr, ErizeBackHair, ErizeBody, 50, 56, ErizeFrontHair, nullptr},
      look, bodyLength);
}

void DrawShiruco(cairo_t* cr, const Look& look, double bodyLength) {
  DrawCharacter(cr,
                {SHIRUCO_FACE, SHIRUCO_BODY, nullptr, ShirucoBackHair, ShirucoBody, 50, 54,
                 ShirucoFrontHair, nullptr},
                look, bodyLength);
}

// His head is narrower and longer than the others', 45 by 64, and he is the one who fills both
// optional steps, with the collar and the monocle.
void DrawCrleo(cairo_t* cr, const Look& look, double bodyLength) {
  DrawCharacter(cr,
                {CRLEO_FACE, CRLEO_BODY, CrleoCollar, CrleoBackHair, CrleoBody, 45, 64,
                 CrleoFrontHair, CrleoMonocle},
                look, bodyLength);
}

void DrawTeacup(cairo_t* cr, double x, double y, double size) {
  // The cup is designed with a rim 52 units across, from -26 to 26, so `size` is the width of the
  // rim; 26 halves everything, outlines too. The saucer and handle add to that width.
  const double s = size / 52;
  AtPoint(cr, x, y, s, [&] {
    EllipsePath(cr, 0, 22, 36, 8);
    SetColour(cr, palette::WHITE);
    Outline(cr, DETAIL_WIDTH);
    // The handle is a whole ring, stroked dark and then white. The bowl is painted next and covers
    // its inner side.
    EllipsePath(cr, 30, 4, 9, 8);
    StrokeLine(cr, 7, palette::OUTLINE);
    EllipsePath(cr, 30, 4, 9, 8);
    StrokeLine(cr, 3.5, palette::WHITE);
    cairo_move_to(cr, -26, -12);
    cairo_curve_to(cr, -26, 18, -14, 22, 0, 22);
    cairo_curve_to(cr, 14, 22, 26, 18, 26, -12);
    cairo_close_path(cr);
    SetLinearGradient(cr, -26, 0, palette::WHITE, 26, 0, palette::CREAM_DARK);
    Outline(cr, DETAIL_WIDTH + 0.5);
    cairo_move_to(cr, -25, 0);
    cairo_curve_to(cr, -10, 4, 10, 4, 25, 0);
    StrokeLine(cr, 4, palette::PETAL);
    // The drink's surface spans the full rim and hides the straight top edge of the bowl.
    EllipsePath(cr, 0, -12, 26, 6);
    SetColour(cr, palette::WOOD_LIGHT);
    Outline(cr, DETAIL_WIDTH);
  });
}

void DrawBubble(cairo_t* cr, double x, double y, double radius) {
  EllipsePath(cr, x, y, radius, radius);
  // The light centre is moved up and to the left, towards the glint, and the colour grows denser
  // near the rim, which makes the disc look hollow.
  SetRadialGradient(cr, x - radius * 0.3, y - radius * 0.3, radius * 1.3,
                    palette::Faded(palette::WHITE, 0.15), palette::Faded(palette::SKY, 0.55));
  cairo_fill_preserve(cr);
  // The fill kept the path, so the rim needs no second ellipse. Its width is 0.08 of the radius
  // but at least 1.5: radius 10 gets 1.5 and radius 30 gets 2.4.
  StrokeLine(cr, std::max(1.5, radius * 0.08), palette::SKY_DEEP, 0.8);
  EllipsePath(cr, x - radius * 0.38, y - radius * 0.38, radius * 0.22, radius * 0.14);
  SetColour(cr, palette::WHITE, 0.9);
  cairo_fill(cr);
}

void DrawSparkle(cairo_t* cr, double x, double y, double size, Rgba colour) {
  cairo_move_to(cr, x, y - size);
  // Both controls of a side lie close to the centre, so the side bends inwards and leaves four
  // sharp tips. Its middle is 0.215 of `size` from each axis: with 50 the tips reach 50 and the
  // waist only 10.75.
  cairo_curve_to(cr, x + size * 0.12, y - size * 0.12, x + size * 0.12, y - size * 0.12, x + size,
                 y);
  cairo_curve_to(cr, x + size * 0.12, y + size * 0.12, x + size * 0.12, y + size * 0.12, x,
                 y + size);
  cairo_curve_to(cr, x - size * 0.12, y + size * 0.12, x - size * 0.12, y + size * 0.12, x - size,
                 y);
  cairo_curve_to(cr, x - size * 0.12, y - size * 0.12, x - size * 0.12, y - size * 0.12, x,
                 y - size);
  cairo_close_path(cr);
  SetColour(cr, colour);
  // The outline thins with the star but stops at 1, which happens below a size of 12.5.
  FillAndOutline(cr, palette::OUTLINE, std::max(1.0, size * 0.08));
}

}  // namespace content::story
