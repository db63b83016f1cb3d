// The kit's log: a few lines on the error output, or where the tests point it.
#include <cstdarg>
#include <cstdio>

#include "platform/kit.h"
#include "platform/log.h"

namespace kit {
namespace {

FILE* logOut = nullptr;

}  // namespace

void LogTo(FILE* out) { logOut = out; }

}  // namespace kit

// The kit never writes a log file: its few lines go to the error output, where a player who
// started the game from a terminal sees them.
int SetOutApplicationLogValidFlag(int) { return 0; }

int LogLine(const char* format, ...) {
  FILE* out = kit::logOut ? kit::logOut : stderr;
  fputs("velmora: ", out);
  va_list arguments;
  va_start(arguments, format);
  vfprintf(out, format, arguments);
  va_end(arguments);
  fputc('\n', out);
  fflush(out);
  return 0;
}
