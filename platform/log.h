// Where the kit's log lines go.
#pragma once

#include <cstdio>

namespace kit {

// Where LogLine writes; null (the default) means the error output.
void LogTo(FILE* out);

}  // namespace kit
