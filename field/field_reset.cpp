#include "field/field_reset.h"

void ResetFieldForNewGame() {}

void ResetFieldForContinue() {}
