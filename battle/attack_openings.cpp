/*
 * Draws one frame of an attack's opening entirely from that attack's frame counter, so no
 * animation state is kept between calls. A constant table picks the pictures and the paths.
 * Portrait and name plate share the counter: both arrive by frame 30 and hold until 100, then the
 * portrait fades away while the plate travels to its corner. The plate is drawn second and so lies
 * over the portrait.
 */
#include "battle/attack_openings.h"

#include <cstdint>

#include "battle/stage_clock.h"
#include "common/draw_helpers.h"
#include "platform/kit.h"
#include "state/asset_handles.h"

namespace {

// Where a portrait comes from and goes to; the zoomed one grows and shrinks in place instead.
enum PortraitWay { FROM_ABOVE, FROM_RIGHT, FROM_BELOW, TO_RIGHT, UP, DOWN, ZOOMED };
// The name plate leaves the middle for the top right corner: right then up, or up then right.
enum PlateRoute { RIGHT_THEN_UP, UP_THEN_RIGHT };
struct AttackOpening {
  int32_t portrait;
  PortraitWay entry, exit;
  int32_t namePlate;
  PlateRoute route;
};
// Indexed by attack number minus one. Portraits may repeat, and plates are not in attack order:
// attack 5 shows portrait 2 with plate 7.
constexpr AttackOpening attackOpenings[ATTACK_COUNT] = {
    {2, FROM_ABOVE, TO_RIGHT, 0, RIGHT_THEN_UP}, {0, FROM_RIGHT, UP, 1, UP_THEN_RIGHT},
    {1, FROM_ABOVE, DOWN, 2, UP_THEN_RIGHT},     {5, FROM_BELOW, UP, 3, UP_THEN_RIGHT},
    {2, FROM_ABOVE, TO_RIGHT, 7, RIGHT_THEN_UP}, {6, FROM_RIGHT, UP, 6, UP_THEN_RIGHT},
    {4, ZOOMED, ZOOMED, 4, UP_THEN_RIGHT},       {3, ZOOMED, ZOOMED, 5, UP_THEN_RIGHT},
};

// The offsets fit the caller's windows. Entries end on the resting place (320, 0) at t = 30, as
// 410 - 3 * 30 = 320; exits start from it at t = 100, as 3 * 100 + 20 = 320. Changing a window
// means changing these too.
void DrawPortraitAt(PortraitWay way, int t, int picture, int alpha) {
  switch (way) {
    case FROM_ABOVE:
      return DrawGraphFaded(320, 3 * t - 90, picture, alpha);
    case FROM_RIGHT:
      return DrawGraphFaded(410 - 3 * t, 0, picture, alpha);
    case FROM_BELOW:
      return DrawGraphFaded(320, 90 - 3 * t, picture, alpha);
    case TO_RIGHT:
      return DrawGraphFaded(3 * t + 20, 0, picture, alpha);
    case UP:
      return DrawGraphFaded(320, 300 - 3 * t, picture, alpha);
    case DOWN:
      return DrawGraphFaded(320, 3 * t - 300, picture, alpha);
    case ZOOMED:
      return;
  }
}

void DrawPortrait(const AttackOpening& opening, int t) {
  int picture = crleobomCgPic[opening.portrait];
  // Only `entry` is tested, so a zoomed row's `exit` is never read.
  if (opening.entry == ZOOMED) {
    if (t <= 30) DrawRotaGraphFaded(450, 220, 2 - 0.033 * t, picture, 8 * t);
    if (t >= 30 && t <= 100) DrawRotaGraph(450, 220, 1.0, 0.0, picture, TRUE);
    if (t >= 100 && t <= 150)
      DrawRotaGraphFaded(450, 220, 1 + 0.033 * (t - 100), picture, 855 - 6 * t);
    return;
  }
  if (t >= 0 && t <= 30) DrawPortraitAt(opening.entry, t, picture, 8 * t);
  if (t >= 30 && t <= 100) DrawGraph(320, 0, picture, TRUE);
  if (t >= 100 && t <= 150) DrawPortraitAt(opening.exit, t, picture, 855 - 6 * t);
}

// Once in its corner the plate stays there for the rest of the attack.
void DrawNamePlate(const AttackOpening& opening, int t) {
  int picture = hissatuwazaNamaePic[opening.namePlate];
  if (t <= 30) DrawRotaGraphFaded(450, 240, 2 - 0.046 * t, picture, 8 * t);
  if (t >= 30 && t <= 100) DrawRotaGraph(450, 240, 0.6, 0.0, picture, TRUE);
  if (opening.route == RIGHT_THEN_UP) {
    // x runs from 450 at t = 100 to 530 at t = 120, where the climb takes over.
    if (t >= 100 && t <= 120) DrawRotaGraph(4 * t + 50, 240, 0.6, 0.0, picture, TRUE);
    if (t >= 120 && t <= 169) {
      DrawRotaGraph(530, 240 - static_cast<int>((t - 120) * 4.5), 0.6, 0.0, picture, TRUE);
    }
  } else {
    if (t >= 100 && t <= 150) {
      // By t = 150 the plate has risen 225 pixels, to y = 15.
      DrawRotaGraph(450, 240 - static_cast<int>((t - 100) * 4.5), 0.6, 0.0, picture, TRUE);
    }
    if (t >= 150 && t <= 169) DrawRotaGraph(4 * t - 150, 15, 0.6, 0.0, picture, TRUE);
  }
  if (t >= 170) DrawRotaGraph(530, 15, 0.6, 0.0, picture, TRUE);
}

}  // namespace

void DrawAttackOpening(int attack) {
  // `attack` must lie in 1..8, since it is used as an index unchecked.
  const AttackOpening& opening = attackOpenings[attack - 1];
  int t = attackFrame[attack - 1];
  DrawPortrait(opening, t);
  DrawNamePlate(opening, t);
}
