// The field's map of 60 x 45 tiles, its three areas, the camera, the layers drawn from the map
// and the heroine's collision test.
#pragma once

#include <cstdint>

#include "common/screen.h"

constexpr int FIELD_ROWS = 45;
constexpr int FIELD_COLUMNS = 60;
// Codes from here up block the heroine; enemies use their own thresholds.
constexpr int SOLID_TILE_MIN = 500;

// Tile codes by (row, column). Only the door cells and, on a continue with outfit G, the three
// cells around the warp are ever written.
extern int32_t fieldMap[FIELD_ROWS][FIELD_COLUMNS];

// The grounds have both flags 0; the office sets `inOffice`; the hall sets both.
extern int32_t inOffice;
extern int32_t inHall;

// The map pixel at the screen's top-left corner, and the heroine's place on the screen.
extern int32_t cameraX;
extern int32_t cameraY;
extern int32_t playerScreenX;
extern int32_t playerScreenY;

// A rectangle of map pixels, both ends included.
struct MapRegion {
  int32_t left, right, top, bottom;
};

// When a background fill is drawn.
constexpr int32_t ANYWHERE = 0;
constexpr int32_t OUTSIDE_HALL = 1;
constexpr int32_t IN_HALL = 2;

// A region covered with one tile picture under the map, where the map's own cells are empty.
struct BackgroundFill {
  MapRegion region;
  int32_t code;
  int32_t condition;
};
constexpr int BACKGROUND_FILL_COUNT = 16;
extern const BackgroundFill backgroundFills[BACKGROUND_FILL_COUNT];

// The background fills, then every tile picture.
void DrawFieldMap();
// Blackens the areas the heroine is not in, and the office around her lamp's light.
void DrawFieldDarkness();
// The four pictures that stand in front of the heroine and the darkness.
void DrawFieldForeground();
// 1 when the cell the heroine faces blocks her; she is on a tile whenever this is asked.
int IsFacingTileSolid();
// Keeps the heroine at the screen's (320, 240) except where that would show beyond the map.
void UpdateCamera();
