// The game running in the planner's own process on the headless kit, one frame at a time, with
// every button change written down as a line of the runner's input script.
#pragma once

#include <string>

// Starts the game as the runner would (same seed and clock), reading the save file from and
// writing it to `workDirectory`; false when the game could not start.
bool StartSession(const std::string& dataDirectory, const std::string& workDirectory);

// Runs `frames` frames holding `padBits`.
void Play(int padBits, int frames = 1);
// Runs frames holding nothing until `done` holds after a frame, at most `limit` frames; false
// when the limit was reached first.
template <typename Done>
bool WaitUntil(Done done, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (done()) return true;
    Play(0);
  }
  return done();
}
// Presses `padBits` for one frame and lets go for one, so that every press is a fresh one.
void Tap(int padBits);

// The frame the next Play runs, counted from 1 as the input script counts them.
int NextFrame();
// A comment line written before the next button change, and told on the error output as the
// planner's progress.
void Remark(const std::string& text);
// Plays the input of a script this planner wrote, with its remarks, up to the input line that
// follows the remark `remark`; false when the script cannot be read or has no such remark.
bool ReplayUntilRemark(const std::string& scriptPath, const std::string& remark);

// Everything played so far, as an input script headed by `heading` (comment lines) and a
// "# frames: N" line giving how many frames were played.
std::string InputScript(const std::string& heading);
