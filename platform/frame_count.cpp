/*
 * Holds the one frame number, which starts and restarts at 1.
 */
#include "platform/frame_count.h"

namespace kit {
namespace {

int frameNumber = 1;

}  // namespace

int CurrentFrame() { return frameNumber; }

void EndFrame() { ++frameNumber; }

void ResetFrameCount() { frameNumber = 1; }

}  // namespace kit
