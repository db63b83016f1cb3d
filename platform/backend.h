// What a backend (the SDL window or the headless runner) supplies to the kit's shared code.
// One backend is linked into each program; the kit's public operations call these.
#pragma once

#include <cstdint>
#include <vector>

namespace kit {
class Resource;
}

namespace backend {

// Opens the window (or the headless session) and the audio device; false if the kit cannot start.
bool Start(const char* windowTitle);
void Stop();

// Handles pending window events. False once the window has been closed (or SIGINT/SIGTERM).
// While the window is inactive it keeps the program here until it is active again.
bool PumpEvents();

bool EscapeHeld();
// PAD_INPUT_* bits of the keyboard and the first game pad together.
int PadBits();

// Shows the 640 x 480 canvas (x8r8g8b8 pixels, `stride` bytes per row) and holds the loop to
// 60 frames per second.
void Present(const uint32_t* pixels, int stride);

// Waits until nothing is held, then until something is pressed; returns at once when closed.
void WaitForKey();

int NowMs();

// Sounds are numbered by the kit from 0. `file` is the MP3 or Ogg Vorbis file.
bool SoundLoad(int id, const char* name, const kit::Resource& file, int bufferCount);
void SoundPlay(int id, bool loop);  // from the top
void SoundStop(int id);
void SoundSetVolume(int id, int volume);  // 0..255, also for plays already running

}  // namespace backend
