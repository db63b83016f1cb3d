// The kit operations that are the same in every build: start-up settings, archives, the frame
// count, blending state, random numbers, and the calls that pass straight to the backend.

#include <malloc.h>

#include <algorithm>
#include <cstdarg>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/archive.h"
#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/canvas_size.h"
#include "platform/frame_state.h"
#include "platform/kit.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/sounds.h"
#include "platform/trace.h"

namespace kit {
namespace {

constexpr int LARGE_BUFFER_BYTES = 256 * 1024;

std::string windowTitle = "Velmora";
std::string archiveExtension = "vm";
std::string archiveKey;
std::string dataDirectory;
std::map<std::string, std::shared_ptr<const archive::Reader>> openedArchives;
FILE* logOut = nullptr;

int frameNumber = 1;
int blendMode = DX_BLENDMODE_NOBLEND;
int blendParam = 255;

// A small permuted congruential generator: fast, and the same sequence on every machine.
uint64_t randomState = 0;

uint32_t NextRandom() {
  uint64_t old = randomState;
  randomState = old * 6364136223846793005ULL + 1442695040888963407ULL;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

std::string ExecutableDirectory() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.parent_path().string();
}

std::string WorkingDirectory() {
  std::error_code error;
  auto path = std::filesystem::current_path(error);
  return error ? std::string(".") : path.string();
}

std::vector<std::string> ArchiveSearchFolders() {
  if (!dataDirectory.empty()) return {dataDirectory};
  return ArchiveFolders(ExecutableDirectory(), WorkingDirectory());
}

std::string JoinedFolders(const std::vector<std::string>& folders) {
  std::string joined;
  for (const std::string& folder : folders)
    joined += (joined.empty() ? "" : ", ") + folder;
  return joined;
}

// The archive in the first folder that holds it. A fault is logged naming the file, or every
// folder searched: the archive is looked for only once, so this is the player's one clue why the
// game would not start.
std::shared_ptr<const archive::Reader> OpenFirstFound(const std::string& file) {
  const std::vector<std::string> folders = ArchiveSearchFolders();
  for (const std::string& folder : folders) {
    const std::string candidate = folder + "/" + file;
    std::error_code error;
    if (!std::filesystem::exists(candidate, error)) continue;
    auto reader = std::make_shared<archive::Reader>();
    std::string problem;
    if (reader->Open(candidate, archiveKey, &problem)) return reader;
    LogLine("cannot open the archive %s: %s", candidate.c_str(), problem.c_str());
    return nullptr;
  }
  LogLine("the archive %s is in none of these folders: %s", file.c_str(),
          JoinedFolders(folders).c_str());
  return nullptr;
}

std::shared_ptr<const archive::Reader> OpenArchive(const std::string& folder) {
  auto found = openedArchives.find(folder);
  if (found != openedArchives.end()) return found->second;
  return openedArchives[folder] = OpenFirstFound(folder + "." + archiveExtension);
}

}  // namespace

std::vector<std::string> ArchiveFolders(const std::string& executableDirectory,
                                        const std::string& workingDirectory) {
  if (executableDirectory.empty()) return {workingDirectory};
  const std::filesystem::path beside(executableDirectory);
  const std::string installedData = (beside.parent_path() / "share" / "velmora").string();
  return {executableDirectory, installedData, workingDirectory};
}

void SetDataDirectory(std::string directory) {
  dataDirectory = std::move(directory);
  ForgetOpenedArchives();
}

void ForgetOpenedArchives() { openedArchives.clear(); }

void LogTo(FILE* out) { logOut = out; }

bool Resource::Read(uint64_t offset, void* out, size_t count) const {
  return archive_->ReadPart(part_, offset, static_cast<uint8_t*>(out), count);
}

std::optional<std::vector<uint8_t>> Resource::ReadAll() const {
  std::vector<uint8_t> bytes(part_.size);
  if (!Read(0, bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

size_t ResourceCursor::Take(void* out, size_t wanted) {
  if (position >= file->Size()) return 0;
  const size_t taken = size_t(std::min<uint64_t>(wanted, file->Size() - position));
  if (!file->Read(position, out, taken)) return 0;
  position += taken;
  return taken;
}

std::optional<Resource> OpenResource(const char* path) {
  std::string full = path ? path : "";
  size_t slash = full.find('/');
  if (slash == std::string::npos) return std::nullopt;
  std::string folder = full.substr(0, slash);
  std::string name = full.substr(slash + 1);
  // Folders name archives, so only plain names are accepted: a path can never leave the data
  // folders whatever it asks for.
  if (!archive::IsPlainName(folder) || !archive::IsPlainName(name)) return std::nullopt;
  std::shared_ptr<const archive::Reader> reader = OpenArchive(folder);
  if (!reader) return std::nullopt;
  std::optional<archive::Part> part = reader->Find(name);
  if (!part) return std::nullopt;
  return Resource(std::move(reader), *part);
}

int CurrentFrame() { return frameNumber; }

void BeginFrame() {
  if (Tracing()) Trace("frame %d", frameNumber);
}

void EndFrame() { ++frameNumber; }

int DrawAlpha() { return blendMode == DX_BLENDMODE_ALPHA ? blendParam : 255; }

void ResetDrawState() {
  blendMode = DX_BLENDMODE_NOBLEND;
  blendParam = 255;
  frameNumber = 1;
}

void SeedRandom(uint32_t seed) {
  randomState = 0;
  NextRandom();
  randomState += seed;
  NextRandom();
}

}  // namespace kit

// The kit never writes a log file: its few lines go to the error output, where a player who
// started the game from a terminal sees them.
int SetOutApplicationLogValidFlag(int) { return 0; }

int SetMainWindowText(const char* text) {
  kit::windowTitle = text ? text : "";
  return 0;
}

// Always windowed at 640 x 480: the window build scales that picture, so nothing to record.
int ChangeWindowMode(int) { return 0; }
int SetGraphMode(int width, int height, int, int) {
  return width == kit::CANVAS_WIDTH && height == kit::CANVAS_HEIGHT ? 0 : -1;
}

int SetDXArchiveExtension(const char* extension) {
  kit::archiveExtension = extension ? extension : "";
  kit::ForgetOpenedArchives();
  return 0;
}

int SetDXArchiveKeyString(const char* key) {
  kit::archiveKey = key ? key : "";
  kit::ForgetOpenedArchives();
  return 0;
}

int DxLib_Init() {
  // Decoding passes through large short-lived buffers (a band of a sheet, a frame's plain pixels)
  // on several threads. glibc would raise its mmap threshold past their size after the first one
  // is freed and carve the rest from heaps it keeps; fixed, they go back to the system at once.
  mallopt(M_MMAP_THRESHOLD, kit::LARGE_BUFFER_BYTES);
  kit::ForgetOpenedArchives();
  kit::ClearCanvas();
  return backend::Start(kit::windowTitle.c_str()) ? 0 : -1;
}

int DxLib_End() {
  backend::Stop();
  kit::ForgetSounds();
  kit::ForgetPictures();
  kit::ForgetOpenedArchives();
  return 0;
}

int SetDrawScreen(int screen) { return screen == DX_SCREEN_BACK ? 0 : -1; }

int ProcessMessage() {
  if (!backend::PumpEvents()) return -1;
  kit::BeginFrame();
  return 0;
}

int CheckHitKey(int key) { return key == KEY_INPUT_ESCAPE && backend::EscapeHeld() ? 1 : 0; }

int ClearDrawScreen(const void*) {
  if (kit::Compositing()) kit::ClearCanvas();
  return 0;
}

int ScreenFlip() {
  backend::Present(kit::CanvasPixels(), kit::CanvasStrideBytes());
  // The game loads everything before its first frame. What it loaded keeps its archive open;
  // a later load would look for the archives again.
  if (kit::CurrentFrame() == 1) kit::ForgetOpenedArchives();
  kit::EndFrame();
  return 0;
}

int WaitKey() {
  backend::WaitForKey();
  return 0;
}

int SetDrawBlendMode(int mode, int param) {
  if (kit::Tracing()) {
    kit::Trace("SetDrawBlendMode %s %d", mode == DX_BLENDMODE_ALPHA ? "alpha" : "noblend", param);
  }
  kit::blendMode = mode == DX_BLENDMODE_ALPHA ? DX_BLENDMODE_ALPHA : DX_BLENDMODE_NOBLEND;
  kit::blendParam = std::clamp(param, 0, 255);
  return 0;
}

unsigned int GetColor(int red, int green, int blue) {
  auto channel = [](int value) { return static_cast<unsigned>(std::clamp(value, 0, 255)); };
  return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

int GetJoypadInputState(int inputType) {
  return inputType == DX_INPUT_KEY_PAD1 ? backend::PadBits() : 0;
}

int GetRand(int max) {
  if (max <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(kit::NextRandom()) * (uint64_t(max) + 1)) >> 32);
}

int SRand(int seed) {
  kit::SeedRandom(static_cast<uint32_t>(seed));
  return 0;
}

int GetNowCount() { return backend::NowMs(); }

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
