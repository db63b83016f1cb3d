// How the last run began, for the scene that closes on it.
#pragma once

#include <cstdint>

// 1 when the last run began from the title's continue entry; 0 when it began with the prologue,
// or none has begun since the program started. The field sets it; the bonus scene closes on a
// white screen after a continued run and on the third room after a new one.
extern int32_t continuedRun;
