// Any bytes as a PNG sheet, cut by the game's loader into a grid taken from the first five
// bytes (signed, so sizes below one are tried too). The sheet reaches the loader the way the
// game's do: packed in an archive in the data folder. Every frame of an accepted sheet is drawn.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/resources.h"

namespace {

constexpr char kKey[] = "Fuzz42";
constexpr size_t kGridBytes = 5;
std::string dataFolder;

bool WriteArchive(const std::vector<uint8_t>& bytes) {
  FILE* file = fopen((dataFolder + "/sheets.vm").c_str(), "wb");
  if (!file) return false;
  bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/velmora-fuzz-picture-XXXXXX";
  if (!mkdtemp(folder)) abort();
  dataFolder = folder;
  SetDXArchiveKeyString(kKey);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kGridBytes) return 0;
  const auto grid = [data](int at) { return int(int8_t(data[at])); };
  auto archive =
      archive::Pack({{"sheet.png", std::vector<uint8_t>(data + kGridBytes, data + size)}}, kKey);
  if (!archive || !WriteArchive(*archive)) abort();
  kit::SetDataDirectory(dataFolder);
  kit::ForgetPictures();

  const int frameCount = grid(0);
  std::vector<int> handles(std::max(frameCount, 0));
  if (LoadDivGraph("sheets/sheet.png", frameCount, grid(1), grid(2), grid(3), grid(4),
                   handles.data()) != 0) {
    return 0;
  }
  for (int handle : handles)
    DrawGraph(0, 0, handle, TRUE);
  return 0;
}
