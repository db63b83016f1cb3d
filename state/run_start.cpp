/*
 * Holds how the last run began, 0 until one is continued.
 */
#include "state/run_start.h"

int32_t continuedRun;
