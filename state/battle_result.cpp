/*
 * Holds the life value that outlasts the battle, 0 at start-up.
 */
#include "state/battle_result.h"

int32_t crleoLife;
