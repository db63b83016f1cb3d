// Pictures, archives and a fresh headless kit, made on the spot for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive.h"

// Straight (not premultiplied) RGBA pixels, row by row.
struct TestPicture {
  int width;
  int height;
  std::vector<uint8_t> rgba;
};

TestPicture SolidPicture(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// Encoded as the content tool writes pictures, 8-bit RGBA and not interlaced, each row with the
// filter libspng picks among `filterChoice` (one of its SPNG_FILTER_CHOICE sets; all unless given).
std::vector<uint8_t> EncodePng(const TestPicture& picture, std::optional<int> filterChoice = {});
// An 8-bit grey PNG of one shade: a kind the content tool never writes.
std::vector<uint8_t> EncodeGreyPng(int width, int height, uint8_t grey);

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

constexpr const char* FIXTURE_KEY = "t3stK1";

// Writes `folder`.vm into `directory`, packed with `key`.
void WriteArchive(const std::filesystem::path& directory, const std::string& folder,
                  const std::vector<archive::Entry>& entries, const std::string& key = FIXTURE_KEY);

// Resets the headless kit, points it at `dataDirectory` with `key` and starts it.
void StartFreshKit(const std::filesystem::path& dataDirectory,
                   const std::string& key = FIXTURE_KEY);

// Collects the kit's call trace in memory while it lives.
class TraceCapture {
 public:
  TraceCapture();
  ~TraceCapture();
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  // Every line so far, without the "frame N" lines.
  std::vector<std::string> Calls();

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  FILE* out_ = nullptr;
};

// Collects the kit's log lines in memory while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::string Text();

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  FILE* out_ = nullptr;
};

// What a run of the velmora-headless program left: its exit status (-1 when it did not exit by
// itself) and its state dump, both by name ("playerX", "fieldItemTaken[3]", decimals cut to whole
// numbers) and as written. Both are empty when the run wrote no dump. `errors` is its error
// output.
struct RunnerRun {
  int status;
  std::map<std::string, int> state;
  std::string stateDump;
  std::string errors;
};

// Runs velmora-headless (or the runner VELMORA_RUNNER names) in a fresh process, as a replay
// would be, with these arguments and a state dump of its own. Its error output is kept and also
// joins the test's. Its standard output goes to `output` when one is given.
RunnerRun RunRunner(const std::vector<std::string>& arguments,
                    const std::filesystem::path& output = {});
// A state dump's values by name, decimals cut to whole numbers.
std::map<std::string, int> ParseStateDump(const std::string& text);
