// The threads that decode picture sheets in the background, each as soon as it is loaded.
#pragma once

#include "platform/picture_sheets.h"

namespace kit {

// Hands a sheet just loaded to the decoders, when they run.
void PublishLoadedSheet(Sheet* sheet);
// Stops the decoders, once the sheets they are decoding are done, and forgets the sheets loaded.
void StopDecoderThreads();

}  // namespace kit
