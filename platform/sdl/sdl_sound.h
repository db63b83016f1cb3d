// The audio output behind the window build's sounds, opened and closed with the window.
#pragma once

namespace sdl_sound {

// Starts opening the audio output, which goes on behind the caller. On a machine without sound
// hardware it opens a silent one instead, so the game runs all the same.
void StartAudio();
// Carries out the sound calls that waited for the output, if it has opened meanwhile.
void FinishOpening();
// Waits until the output is open and the calls that waited for it are carried out.
void AwaitAudio();
// Stops and frees every sound and closes the output; shuts SDL down when nothing else of it runs.
void StopAudio();

// While the game waits in the background, its sounds fade out and each play holds its place;
// resumed, they fade in again from there.
void PauseSounds();
void ResumeSounds();

}  // namespace sdl_sound
