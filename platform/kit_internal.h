// The kit's shared parts as seen by each other and by the two backends. Game code never includes
// this header; the headless runner and the tests may.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive.h"

namespace kit {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

// The one canvas every draw goes into (x8r8g8b8, SCREEN_WIDTH x SCREEN_HEIGHT).
const uint32_t* CanvasPixels();
int CanvasStrideBytes();
uint32_t CanvasPixel(int x, int y);
void ClearCanvas();
// Writes the canvas as an RGB PNG through ReplaceFileDurably; false when the file cannot be
// written, and then nothing is left at `path` but what was there before.
bool SaveCanvasPng(const std::string& path);

// The steps ReplaceFileDurably takes with the operating system, in this order.
enum class ReplaceStep { CREATE_DRAFT, WRITE_DRAFT, FLUSH_DRAFT, RENAME_DRAFT, FLUSH_FOLDER };
// Called before each step; an error number it returns fails that step instead, as a failing disk
// would. For tests of what each failure leaves behind; unset, every step runs.
void SetReplaceStepHook(std::function<int(ReplaceStep)> hook);

// Screenshots (F12 in the window build) go to $XDG_PICTURES_DIR/Velmora, else
// $HOME/Pictures/Velmora; nothing when neither names an absolute folder. Both come as read from
// the environment, null when unset.
std::optional<std::filesystem::path> ScreenshotFolder(const char* picturesDirectory,
                                                      const char* home);
// Named by local date and time to the millisecond, so no screenshot replaces another.
std::string ScreenshotFileName(const std::tm& localTime, int milliseconds);
// Saves the canvas as it was last shown; a failure is one log line and nothing else.
void SaveScreenshot();

// The folders archives are looked for in, in this order: beside the executable (a build
// folder), the share folder of the tree it is installed in (bin/../share/velmora), and the
// working directory. An unknown executable folder leaves only the working directory.
std::vector<std::string> ArchiveFolders(const std::string& executableDirectory,
                                        const std::string& workingDirectory);
// Where archives are looked for when set: only there, instead of the folders above.
void SetDataDirectory(std::string directory);

// A file inside an archive, read piece by piece as it is needed: a sheet when it is decoded, a
// tune while it plays. It keeps its archive open, so it stays readable after the kit lets go of
// its list of opened archives.
class Resource {
 public:
  Resource(std::shared_ptr<const archive::Reader> archive, archive::Part part)
      : archive_(std::move(archive)), part_(part) {}
  uint64_t Size() const { return part_.size; }
  // `count` bytes from `offset`; false when they lie outside the file or can no longer be read.
  bool Read(uint64_t offset, void* out, size_t count) const;
  std::optional<std::vector<uint8_t>> ReadAll() const;

 private:
  std::shared_ptr<const archive::Reader> archive_;
  archive::Part part_;
};

// A read position in a resource, for decoders that pull their bytes as they go.
struct ResourceCursor {
  const Resource* file;
  uint64_t position = 0;
  // Up to `wanted` bytes from the position on, fewer at the end; how many were read.
  size_t Take(void* out, size_t wanted);
};

// "folder/NAME" from "folder.<extension>", read through once and found to match its checksum;
// nothing when absent, unreadable or damaged.
std::optional<Resource> OpenResource(const char* path);
void ForgetOpenedArchives();

// Draws are composited into the canvas by default. Off, they are still checked and traced but
// leave the canvas alone, and pictures are never decoded: for runs that only look at the calls
// and the state, or at the canvas of a few frames.
void SetCompositing(bool on);
bool Compositing();
// From now on every sheet is decoded on one of a thread per core, in load order, as soon as it is
// loaded, while the game goes on.
void DecodePicturesInBackground();
// The same, returning when every sheet loaded so far is decoded.
void DecodeAllPictures();
// How many times a draw found its sheet not yet decoded and waited for it.
int PictureDecodeWaits();
// The sheet file name and frame number behind a handle, as the trace prints it ("none" for 0).
std::string PictureName(int handle);
void ForgetPictures();

// The backend's number of a sound handle; -1 for a handle that was never given out.
int SoundIndex(int handle);
std::string SoundName(int handle);
void ForgetSounds();

// The call trace: one line per draw, blend-mode change and sound call, in call order, each
// frame opened by "frame N". Off while `out` is null.
void TraceTo(FILE* out, int firstFrame, int lastFrame);
bool Tracing();
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Where LogLine writes; null (the default) means the error output.
void LogTo(FILE* out);

// Frames are counted from 1; ScreenFlip ends one.
int CurrentFrame();
void BeginFrame();
void EndFrame();

// Blending state, read by the canvas.
int DrawAlpha();  // 0..255 for every following draw
void ResetDrawState();

void SeedRandom(uint32_t seed);

}  // namespace kit
