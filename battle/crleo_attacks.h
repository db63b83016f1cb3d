// Crleo's eight attacks, one after another on the battle's clock. Each frame an attack moves and
// draws Crleo, counts its own frame, and draws its opening animation over everything else.
#pragma once

#include <cstdint>

// The side panels of the last attack, drawn last.
extern int32_t sidePanelLeftImage;
extern int32_t sidePanelRightImage;

void UpdateCrleoAttack1();
void UpdateCrleoAttack2();
void UpdateCrleoAttack3();
void UpdateCrleoAttack4();
void UpdateCrleoAttack5();
void UpdateCrleoAttack6();
void UpdateCrleoAttack7();
void UpdateCrleoAttack8();
