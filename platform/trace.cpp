#include <cstdarg>

#include "platform/frame_count.h"
#include "platform/trace.h"

namespace kit {
namespace {

FILE* traceOut = nullptr;
int traceFirst = 1;
int traceLast = 0;

}  // namespace

void TraceTo(FILE* out, int firstFrame, int lastFrame) {
  traceOut = out;
  traceFirst = firstFrame;
  traceLast = lastFrame;
}

bool Tracing() {
  int frame = CurrentFrame();
  return traceOut && frame >= traceFirst && frame <= traceLast;
}

void Trace(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  vfprintf(traceOut, format, arguments);
  va_end(arguments);
  fputc('\n', traceOut);
}

}  // namespace kit
