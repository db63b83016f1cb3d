// Composers make one sound each. Each sound has its own composer, so a placeholder can be
// swapped for a better one without touching the others.
#pragma once

#include <functional>
#include <string_view>

#include "tools/content/pcm.h"

namespace content {

using Composer = std::function<Pcm()>;

// The composer of a catalogue sound ("cccddd/vm_boss_bgm.mp3"); nullptr for any other name.
const Composer* ComposerFor(std::string_view soundFile);

}  // namespace content
