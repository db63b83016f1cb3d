// MP3 sounds of the window build, decoded while they play instead of all at load: the music
// would otherwise fill hundreds of megabytes with samples and hold the start for seconds.
#pragma once

#include <memory>

#include "platform/resources.h"
#include "platform/sdl/voice_mixer.h"

namespace mp3_source {

// A voice of `file`, decoded at `rate` samples a second as it plays and read from its archive
// as it goes; nothing when the file is no MP3 at that rate or its first samples do not decode.
std::unique_ptr<voice_mixer::Source> Open(const kit::Resource& file, int rate);

}  // namespace mp3_source
