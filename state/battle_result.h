// What the battle leaves behind for the scenes after it.
#pragma once

#include <cstdint>

// Crleo's remaining life: full at the start of each battle, 0 or less once the heroine has brought
// him down, and left as the battle ended it. The ending reads it to unlock the bonus scene.
extern int32_t crleoLife;
