/*
 * Builds the inputs tests need (encoded pictures, packed archives, temporary folders), starts the
 * kit inside the test process, and captures what it traces or logs. It can also run the headless
 * runner as a child process and gather its exit status, state dump and error output. An in-process
 * test writes its archives first, then starts the kit on their folder, then opens a capture. The
 * kit's trace and log targets are shared by the whole process, and a capture's destructor turns
 * its target off.
 */
#include "tests/kit_fixture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <spng.h>
#include <unistd.h>

#include <sys/wait.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/trace.h"

TestPicture SolidPicture(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  TestPicture picture{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    picture.rgba.insert(picture.rgba.end(), {r, g, b, a});
  return picture;
}

namespace {

std::vector<uint8_t> EncodeSamples(int width, int height, uint8_t colourType,
                                   const std::vector<uint8_t>& samples,
                                   std::optional<int> filterChoice) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  if (filterChoice) spng_set_option(ctx, SPNG_FILTER_CHOICE, *filterChoice);
  spng_ihdr header{};
  header.width = uint32_t(width);
  header.height = uint32_t(height);
  header.bit_depth = 8;
  header.color_type = colourType;
  spng_set_ihdr(ctx, &header);
  int error =
      spng_encode_image(ctx, samples.data(), samples.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  size_t size = 0;
  // The encoder hands this buffer over to the caller, so it is copied into the vector and then
  // freed here, apart from the context.
  auto* png = static_cast<uint8_t*>(spng_get_png_buffer(ctx, &size, &error));
  std::vector<uint8_t> bytes(png, png + size);
  free(png);
  spng_ctx_free(ctx);
  // EXPECT and not ASSERT, since ASSERT needs a function that returns void.
  EXPECT_EQ(error, 0);
  return bytes;
}

}  // namespace

std::vector<uint8_t> EncodePng(const TestPicture& picture, std::optional<int> filterChoice) {
  return EncodeSamples(picture.width, picture.height, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, picture.rgba,
                       filterChoice);
}

std::vector<uint8_t> EncodeGreyPng(int width, int height, uint8_t grey) {
  return EncodeSamples(width, height, SPNG_COLOR_TYPE_GRAYSCALE,
                       std::vector<uint8_t>(size_t(width) * height, grey), {});
}

TempFolder::TempFolder() {
  // The process id keeps test processes running side by side apart, and the count keeps folders
  // within one process apart: process 4242 makes velmora-test-4242-1, then velmora-test-4242-2.
  static int made = 0;
  path_ = std::filesystem::temp_directory_path() /
          ("velmora-test-" + std::to_string(getpid()) + "-" + std::to_string(++made));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without throwing; an exception leaving a
  // destructor would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteArchive(const std::filesystem::path& directory, const std::string& folder,
                  const std::vector<archive::Entry>& entries, const std::string& key) {
  auto bytes = archive::Pack(entries, key);
  // Returns from this function only; the calling test goes on after the failure.
  ASSERT_TRUE(bytes);
  std::ofstream file(directory / (folder + ".vm"), std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
}

void StartFreshKit(const std::filesystem::path& dataDirectory, const std::string& key) {
  // Comes first so that it cannot undo the settings below, which are in place before DxLib_Init.
  // The extension matches the files WriteArchive makes.
  headless::Reset();
  kit::SetDataDirectory(dataDirectory.string());
  SetDXArchiveExtension("vm");
  SetDXArchiveKeyString(key.c_str());
  ASSERT_EQ(DxLib_Init(), 0);
}

TraceCapture::TraceCapture() {
  // The stream keeps the addresses of buffer_ and size_ and updates them on a flush or close, so
  // the object must stay where it is.
  out_ = open_memstream(&buffer_, &size_);
  kit::TraceTo(out_, 1, INT_MAX);
}

TraceCapture::~TraceCapture() {
  // The kit lets go of the stream before it is closed, and the buffer is freed last because
  // closing still writes to it.
  kit::TraceTo(nullptr, 1, 0);
  fclose(out_);
  free(buffer_);
}

std::vector<std::string> TraceCapture::Calls() {
  // Brings buffer_ and size_ up to date. Nothing is consumed, so a second call returns the earlier
  // lines again.
  fflush(out_);
  std::stringstream text(std::string(buffer_, size_));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    if (line.rfind("frame ", 0) != 0) lines.push_back(line);
  }
  return lines;
}

LogCapture::LogCapture() {
  out_ = open_memstream(&buffer_, &size_);
  kit::LogTo(out_);
}

LogCapture::~LogCapture() {
  kit::LogTo(nullptr);
  fclose(out_);
  free(buffer_);
}

std::string LogCapture::Text() {
  fflush(out_);
  return std::string(buffer_, size_);
}

namespace {

// The build's own runner, or the command VELMORA_RUNNER names (words split at spaces, such as
// "node build/web/headless/velmora-headless.js"): the same replays then hold another platform's
// build of the runner to the native golden files.
std::vector<std::string> RunnerCommand() {
  const char* command = getenv("VELMORA_RUNNER");
  // An empty variable counts as unset.
  if (command == nullptr || *command == '\0') {
    return {std::string(VELMORA_DATA_DIR) + "/velmora-headless"};
  }
  std::vector<std::string> words;
  std::istringstream split(command);
  for (std::string word; split >> word;)
    words.push_back(word);
  return words;
}

}  // namespace

RunnerRun RunRunner(const std::vector<std::string>& arguments,
                    const std::filesystem::path& output) {
  TempFolder scratch;
  std::filesystem::path stateFile = scratch.path() / "state.txt";
  std::vector<std::string> words = RunnerCommand();
  words.insert(words.end(), arguments.begin(), arguments.end());
  words.insert(words.end(), {"--state", stateFile.string()});
  // These pointers lead into the strings of `words`, which must not change until the child is
  // started. The null at the end marks where the arguments stop.
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);

  // The runner's own error output is passed on to the test's, so that a sanitizer report from
  // inside a run is seen, not only its exit status.
  std::filesystem::path errorFile = scratch.path() / "errors.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!output.empty()) {
    // Opened without O_CREAT or O_TRUNC: the path must already exist, which suits a named pipe
    // read while the runner writes.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY, 0);
  }
  pid_t child;
  int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number and does not promise to set errno.
  if (error != 0) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": " << strerror(error);
    return {-1, {}, {}, {}};
  }
  int status = 0;
  // A signal can interrupt the wait; it is then taken up again.
  while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
  }

  // An exit with 3 gives 3; a child killed by a signal gives -1.
  RunnerRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, {}, {}};
  // If no dump was written the stream fails to open and the text stays empty. Both files are read
  // before `scratch` removes them on return.
  std::ifstream dump(stateFile);
  run.stateDump.assign(std::istreambuf_iterator<char>(dump), {});
  run.state = ParseStateDump(run.stateDump);
  std::ifstream errors(errorFile);
  run.errors.assign(std::istreambuf_iterator<char>(errors), {});
  fputs(run.errors.c_str(), stderr);
  return run;
}

std::map<std::string, int> ParseStateDump(const std::string& text) {
  // Decimals are kept whole here; a test that looks at one reads the text.
  std::map<std::string, int> state;
  std::istringstream lines(text);
  std::string name;
  double value;
  // Reading ends at the first pair that does not parse. The cast cuts toward zero, so 12.9 becomes
  // 12 and -0.5 becomes 0; a repeated name keeps its last value.
  while (lines >> name >> value)
    state[name] = static_cast<int>(value);
  return state;
}
