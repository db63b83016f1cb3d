#include "tests/kit_fixture.h"

#include <gtest/gtest.h>
#include <spng.h>
#include <unistd.h>

#include <sys/wait.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

TestPicture SolidPicture(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  TestPicture picture{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    picture.rgba.insert(picture.rgba.end(), {r, g, b, a});
  return picture;
}

std::vector<uint8_t> EncodePng(const TestPicture& picture) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr header{};
  header.width = picture.width;
  header.height = picture.height;
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_ihdr(ctx, &header);
  int error = spng_encode_image(ctx, picture.rgba.data(), picture.rgba.size(), SPNG_FMT_PNG,
                                SPNG_ENCODE_FINALIZE);
  size_t size = 0;
  auto* png = static_cast<uint8_t*>(spng_get_png_buffer(ctx, &size, &error));
  std::vector<uint8_t> bytes(png, png + size);
  free(png);
  spng_ctx_free(ctx);
  EXPECT_EQ(error, 0);
  return bytes;
}

TempFolder::TempFolder() {
  static int made = 0;
  path_ = std::filesystem::temp_directory_path() /
          ("velmora-test-" + std::to_string(getpid()) + "-" + std::to_string(++made));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteArchive(const std::filesystem::path& directory, const std::string& folder,
                  const std::vector<archive::Entry>& entries, const std::string& key) {
  auto bytes = archive::Pack(entries, key);
  ASSERT_TRUE(bytes);
  std::ofstream file(directory / (folder + ".vm"), std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
}

void StartFreshKit(const std::filesystem::path& dataDirectory, const std::string& key) {
  headless::Reset();
  kit::SetDataDirectory(dataDirectory.string());
  SetDXArchiveExtension("vm");
  SetDXArchiveKeyString(key.c_str());
  ASSERT_EQ(DxLib_Init(), 0);
}

TraceCapture::TraceCapture() {
  out_ = open_memstream(&buffer_, &size_);
  kit::TraceTo(out_, 1, INT_MAX);
}

TraceCapture::~TraceCapture() {
  kit::TraceTo(nullptr, 1, 0);
  fclose(out_);
  free(buffer_);
}

std::vector<std::string> TraceCapture::Calls() {
  fflush(out_);
  std::stringstream text(std::string(buffer_, size_));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    if (line.rfind("frame ", 0) != 0) lines.push_back(line);
  }
  return lines;
}

int RunHeadlessProgram(const std::string& arguments) {
  std::string command = std::string(VELMORA_DATA_DIR) + "/velmora-headless " + arguments;
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, int> ReadStateDump(const std::filesystem::path& file) {
  std::map<std::string, int> values;
  std::ifstream in(file);
  std::string name;
  int value;
  while (in >> name >> value)
    values[name] = value;
  return values;
}
