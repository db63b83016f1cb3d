// Erize on the field: tile-by-tile steps, her picture, the camera, and her drawing.
#pragma once

void UpdateFieldPlayer();
