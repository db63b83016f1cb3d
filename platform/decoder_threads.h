// The threads that decode picture sheets in the background, each as soon as it is loaded.
#pragma once

#include "platform/picture_sheets.h"

namespace kit {

// From now on every sheet is decoded on one of a thread per core, in load order, as soon as it is
// loaded, while the game goes on.
void DecodePicturesInBackground();

// Hands a sheet just loaded to the decoders, when they run.
void PublishLoadedSheet(Sheet* sheet);
// Stops the decoders, once the sheets they are decoding are done, and forgets the sheets loaded.
void StopDecoderThreads();

}  // namespace kit
