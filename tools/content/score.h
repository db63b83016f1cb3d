// The music's score format, one text file per track under tools/content/scores/. The voices are
// General MIDI instruments:
//
//   # A comment runs from a token starting with '#' to the end of the line.
//   tempo 120                  quarter notes per minute, once, before the first voice
//   loop                       the track repeats seamlessly (the default: it plays once and
//                              rings out); before the first voice
//   reverb 40                  how much of every voice goes to the hall, 0..127 (default 40)
//   ringout 4                  seconds a track that plays once sounds on after its last note,
//                              for the release and the hall to die away, 0..10 (default 4)
//   voice strings              a new voice: a General MIDI instrument by name (see
//   voice 49 volume 0.8 pan -0.5   INSTRUMENTS in score.cpp) or by its number 1..128, then
//                              optionally its volume 0..1 (default 0.8) and its place from
//                              -1 (left) to 1 (right)
//   voice drums                a percussion voice: its notes are drum names (kick, snare,
//                              hat, crash, ... see DRUMS in score.cpp) instead of pitches
//   mf c5/4 e5/8 f#5/8. bb4/2 r/4 | a4/1 | c4:e4:g4/2+8 | ff kick:crash/4
//   repeat 3                   the lines up to the matching 'end' play three times; repeats
//   ...                        nest, and stay inside one voice
//   end
//
// A note is a pitch name (c to b, then '#' or 'b' for sharp or flat, then the octave; a4 is
// 440 Hz) or 'r' for a rest, then '/' and its length as a fraction of a whole note (1, 2, 4,
// 8, 16, 32, 64); a trailing '.' makes it half as long again and '+' ties on more lengths
// (c4/2+8 lasts five eighths). Pitches joined by ':' sound together as a chord. The dynamics
// ppp pp p mp mf f ff fff set how hard the following notes of the voice are played (mf until
// the first). '|' marks a bar line and is ignored.
// The voices sound together; the track lasts as long as its longest voice.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace content {

// Each voice plays on a synth channel of its own.
constexpr size_t MAX_SCORE_VOICES = 32;

struct ScoreNote {
  std::vector<int> keys;  // MIDI key numbers (60 is middle C); none for a rest
  double beats;
  int velocity;  // 1..127
};

struct ScoreVoice {
  bool percussion;
  int program;  // General MIDI program, 0..127 (ignored for percussion)
  double volume;
  double pan;
  std::vector<ScoreNote> notes;
};

struct Score {
  double tempo;
  bool loops;
  int reverb;
  double ringOutSeconds;
  std::vector<ScoreVoice> voices;
};

// Throws std::runtime_error naming the line of the first mistake.
Score ParseScore(std::string_view text);

// The length of the music itself, without the ring-out of a track that plays once.
double ScoreSeconds(const Score& score);

}  // namespace content
