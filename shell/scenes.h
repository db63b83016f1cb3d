// The frame loop's dispatch to the current scene.
#pragma once

#include "state/state_values.h"

// Runs the handlers of the current scene for one frame.
void DispatchScene();

// The scene number, the loop's counters and the latches by name, for the state dump.
extern const StateTable shellStateValues;
