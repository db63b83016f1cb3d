// The kit's shared parts as seen by each other and by the two backends. Game code never includes
// this header; the headless runner and the tests may.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kit {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

// The one canvas every draw goes into (x8r8g8b8, SCREEN_WIDTH x SCREEN_HEIGHT).
const uint32_t* CanvasPixels();
int CanvasStrideBytes();
uint32_t CanvasPixel(int x, int y);
void ClearCanvas();
// Writes the canvas as an RGB PNG; false when the file cannot be written, and then nothing is
// left at `path` but what was there before.
bool SaveCanvasPng(const std::string& path);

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
// The plain bytes of "folder/NAME" from "folder.<extension>"; nothing when unreadable.
std::optional<std::vector<uint8_t>> ReadResource(const char* path);
void ForgetOpenedArchives();

// Draws are composited into the canvas by default. Off, they are still checked and traced but
// leave the canvas alone, and pictures are never decoded: for runs that only look at the calls
// and the state, or at the canvas of a few frames.
void SetCompositing(bool on);
bool Compositing();
// Decodes every sheet not decoded yet on one thread per core, in load order, while the game runs.
// Loading another sheet stops them first.
void DecodePicturesInBackground();
// The same, returning when all are done.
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
