// What the two content tools share: writing the files they are asked for under a folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace content {

using FileMaker = std::function<std::vector<uint8_t>(std::string_view file)>;

// TOOL OUT_DIR [FILE...]: writes `make(file)` to OUT_DIR/file for each named file (each must be
// one of `files`), or for all of `files` when none is named. Returns the exit status: 0, 1 when
// a file cannot be made or written, 2 for bad arguments.
int WriteFiles(const char* tool, int argc, char** argv, const std::vector<std::string_view>& files,
               const FileMaker& make);

}  // namespace content
