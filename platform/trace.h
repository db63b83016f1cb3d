// The call trace: one line per draw, blend-mode change and sound call, in call order, each
// frame opened by "frame N".
#pragma once

#include <cstdio>

namespace kit {

// Off while `out` is null.
void TraceTo(FILE* out, int firstFrame, int lastFrame);
bool Tracing();
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kit
