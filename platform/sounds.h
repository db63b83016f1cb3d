// The sound handles the kit gives out, as the backend and the trace know them.
#pragma once

#include <string>

namespace kit {

// The backend's number of a sound handle; -1 for a handle that was never given out.
int SoundIndex(int handle);
std::string SoundName(int handle);
void ForgetSounds();

}  // namespace kit
