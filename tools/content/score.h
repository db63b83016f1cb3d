// The music's score format, one text file per track under tools/content/scores/:
//
//   # A comment runs from a token starting with '#' to the end of the line.
//   tempo 120                  quarter notes per minute
//   voice square 0.25          a new voice: its wave (sine, triangle, square, saw, noise) and
//                              its volume (0..1); the notes that follow belong to it
//   c5/4 e5/8 f#5/8. bb4/2 r/4 | a4/1
//
// A note is a pitch name (c to b, then '#' or 'b' for sharp or flat, then the octave; a4 is
// 440 Hz) or 'r' for a rest, then '/' and its length as a fraction of a whole note (1, 2, 4,
// 8, 16, 32); a trailing '.' makes it half as long again. '|' marks a bar line and is ignored.
// The voices sound together; the track lasts as long as its longest voice and loops whole.
#pragma once

#include <string_view>
#include <vector>

#include "tools/content/synth.h"

namespace content {

struct ScoreNote {
  double hz;  // 0 for a rest
  double beats;
};

struct ScoreVoice {
  Wave wave;
  double volume;
  std::vector<ScoreNote> notes;
};

struct Score {
  double tempo;
  std::vector<ScoreVoice> voices;
};

// Throws std::runtime_error naming the line of the first mistake.
Score ParseScore(std::string_view text);

double ScoreSeconds(const Score& score);

Pcm RenderScore(const Score& score);

}  // namespace content
