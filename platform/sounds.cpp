// Sound handles: the checks and the trace shared by both builds; playback is the backend's.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/resources.h"
#include "platform/sounds.h"
#include "platform/trace.h"

namespace kit {
namespace {

// Sound handles live in their own range so that a picture handle passed by mistake is refused.
constexpr int FIRST_SOUND_HANDLE = 0x100000;

// Indexed by the backend's id, which is the handle less FIRST_SOUND_HANDLE; removing a single
// entry would shift every later handle.
std::vector<std::string> soundNames;

}  // namespace

int SoundIndex(int handle) {
  // With three sounds loaded, 0x100002 gives 2, while 0x100003 and a small number such as 5 give
  // -1.
  int id = handle - FIRST_SOUND_HANDLE;
  return id >= 0 && size_t(id) < soundNames.size() ? id : -1;
}

std::string SoundName(int handle) {
  int id = SoundIndex(handle);
  return id < 0 ? "none" : soundNames[id];
}

// Ids start from 0 again afterwards, so a handle kept from before is refused only until a new
// sound takes its number.
void ForgetSounds() { soundNames.clear(); }

}  // namespace kit

int LoadSoundMem(const char* file, int bufferCount, int) {
  using namespace kit;
  std::optional<Resource> resource = OpenResource(file);
  if (!resource) return -1;
  std::string name = file;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  name = name.substr(name.rfind('/') + 1);
  int id = int(soundNames.size());
  if (!backend::SoundLoad(id, name.c_str(), *resource, std::clamp(bufferCount, 1, 8))) {
    return -1;
  }
  // Added only once the backend has accepted the sound, so a failed load uses up no id and the
  // next one tries the same number.
  soundNames.push_back(name);
  return FIRST_SOUND_HANDLE + id;
}

int PlaySoundMem(int handle, int playType, int topPositionFlag) {
  using namespace kit;
  // Traced before the handle is checked, so a refused call shows up too, with the name "none".
  if (Tracing()) {
    Trace("PlaySoundMem %s %s %d", SoundName(handle).c_str(),
          playType == DX_PLAYTYPE_LOOP ? "loop" : "back", topPositionFlag ? 1 : 0);
  }
  int id = SoundIndex(handle);
  if (id < 0) return -1;
  // Any type other than DX_PLAYTYPE_LOOP plays without looping; topPositionFlag reaches only the
  // trace.
  backend::SoundPlay(id, playType == DX_PLAYTYPE_LOOP);
  return 0;
}

int StopSoundMem(int handle) {
  using namespace kit;
  if (Tracing()) Trace("StopSoundMem %s", SoundName(handle).c_str());
  int id = SoundIndex(handle);
  if (id < 0) return -1;
  backend::SoundStop(id);
  return 0;
}

int ChangeVolumeSoundMem(int volume, int handle) {
  using namespace kit;
  if (Tracing()) Trace("ChangeVolumeSoundMem %d %s", volume, SoundName(handle).c_str());
  int id = SoundIndex(handle);
  if (id < 0) return -1;
  backend::SoundSetVolume(id, std::clamp(volume, 0, 255));
  return 0;
}
