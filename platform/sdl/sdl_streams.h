// MP3 sounds of the window build, read and decoded while they play instead of all at load: the
// music would otherwise fill hundreds of megabytes with samples and hold the start for seconds.
// Mixed into the output by SDL_mixer's music hook, beside the short sounds on its channels.
#pragma once

#include "platform/kit_internal.h"

namespace sdl_streams {

// Hooks the streams into the opened output of `rate` samples a second, 16-bit stereo.
void Start(int rate);
// Stops and frees every stream and unhooks them.
void Stop();

// Takes the sound as stream `id` when `file` is an MP3 at the output's rate, with `voices` plays
// at once; false leaves it to the caller (any other format, or an MP3 that is not one). The file
// is read from its archive as it plays.
bool Load(int id, const kit::Resource& file, int voices);
bool IsStream(int id);
// As for the channels: a new play starts from the top on a free voice, or cuts the oldest.
void Play(int id, bool loop);
void Halt(int id);
void SetVolume(int id, int mixerVolume);  // 0..MIX_MAX_VOLUME, also for plays already running

}  // namespace sdl_streams
