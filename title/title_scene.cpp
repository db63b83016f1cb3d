#include "title/title_scene.h"

void UpdateTitleScene() {}
