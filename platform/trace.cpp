#include <cstdarg>
#include <cstdio>
#include <vector>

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

// Each line is formatted whole and written at once: a C library that writes formatted text to its
// stream a character at a time, as Windows' does, would spend minutes on a long replay's trace.
void Trace(const char* format, ...) {
  char line[256];
  va_list arguments;
  va_start(arguments, format);
  va_list again;
  va_copy(again, arguments);
  const int length = vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  if (length >= 0 && size_t(length) < sizeof line) {
    line[length] = '\n';
    fwrite(line, 1, size_t(length) + 1, traceOut);
  } else if (length >= 0) {
    std::vector<char> longLine(size_t(length) + 1);
    vsnprintf(longLine.data(), longLine.size(), format, again);
    longLine.back() = '\n';
    fwrite(longLine.data(), 1, longLine.size(), traceOut);
  }
  va_end(again);
}

}  // namespace kit
