#include "field/field_scene.h"

void UpdateFieldScene() {}
