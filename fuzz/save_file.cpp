// Any bytes as the save file. A load is all or nothing: either every progress value comes from
// the file (and each is a flag), or the file is refused and none of them moves.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "state/progress.h"
#include "state/save_file.h"

namespace {

// Not a flag, so a value the load wrote can never be mistaken for one it left alone.
constexpr int32_t kUntouched = 7;

std::vector<int32_t*> ProgressValues() {
  std::vector<int32_t*> values;
  values.reserve(SAVE_PROGRESS_SLOTS);
  for (int slot = 0; slot < SAVE_PROGRESS_SLOTS; ++slot)
    values.push_back(ProgressSlot(slot));
  return values;
}

bool WriteSaveFile(const uint8_t* data, size_t size) {
  FILE* file = fopen("eeefff.vm", "wb");
  if (!file) return false;
  bool written = fwrite(data, 1, size, file) == size;
  return fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The save file is read from the working directory: give the target one of its own. Corpus
  // and artifact paths must then be absolute, as scripts/fuzz.sh gives them.
  char folder[] = "/tmp/velmora-fuzz-save-XXXXXX";
  if (!mkdtemp(folder) || chdir(folder) != 0) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!WriteSaveFile(data, size)) abort();
  const std::vector<int32_t*> values = ProgressValues();
  for (int32_t* value : values)
    *value = kUntouched;
  for (int32_t& slot : saveBuffer)
    slot = kUntouched;

  LoadGame();

  size_t untouched = 0;
  for (const int32_t* value : values) {
    if (*value == kUntouched) {
      ++untouched;
    } else if (*value != 0 && *value != 1) {
      abort();
    }
  }
  if (untouched != 0 && untouched != values.size()) abort();
  // A refused file leaves the record buffer as it was, too.
  if (untouched == values.size()) {
    for (int32_t slot : saveBuffer) {
      if (slot != kUntouched) abort();
    }
  }
  return 0;
}
