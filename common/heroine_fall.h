// The end of the heroine's life, on the field and in the battle alike: the revive item used when
// her life runs out, the revive animation over her, and the fall that ends on the game-over
// screen.
#pragma once

#include <cstdint>

// The death sequence: the collapse until here, then the final pose until the scene is left.
constexpr int32_t COLLAPSE_FRAMES = 200;
constexpr int32_t DEATH_FRAMES = 300;

// What differs between the two scenes she can fall in.
struct FallRules {
  uint32_t scene;          // a scene that has already handed over this frame hands over no more
  const int32_t* screenX;  // where she is drawn, top-left
  const int32_t* screenY;
  bool reviveChime;  // the field's revive is heard, the battle's is silent
  // The battle restores her life only to a maximum that heart containers can bring.
  bool reviveOnlyToRegularMaximum;
  void (*handOverToGameOver)();
};

// Last in the scene's frame: the life check, the revive animation while one runs, and the
// collapse, the final pose and at last the hand-over while she is dead.
void UpdateHeroineFall(const FallRules& rules);
