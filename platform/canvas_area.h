// Where the window build shows the 640 x 480 canvas inside its window or on a full screen.
#pragma once

struct CanvasArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const CanvasArea&) const = default;
};

enum class ShowMode { Window, FullScreen };

// Centred in an output of `outputWidth` x `outputHeight` pixels. In a window the canvas keeps the
// largest whole multiple that fits, so each of its pixels stays an even square; on a full screen
// it grows to the screen's height (or width) at 4:3, so no screen shows a small picture in a
// wide black frame. An output smaller than the canvas shows it shrunk to fit in both modes; an
// empty one (a minimized window) shows nothing.
CanvasArea CanvasAreaIn(int outputWidth, int outputHeight, ShowMode mode);
