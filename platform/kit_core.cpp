// The kit operations that are the same in every build: start-up settings, the frame count,
// blending state, random numbers, and the calls that pass straight to the backend.

#include <malloc.h>

#include <algorithm>
#include <string>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/canvas_size.h"
#include "platform/frame_state.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/sounds.h"
#include "platform/trace.h"

namespace kit {
namespace {

constexpr int LARGE_BUFFER_BYTES = 256 * 1024;

std::string windowTitle = "Velmora";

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

}  // namespace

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

int SetMainWindowText(const char* text) {
  kit::windowTitle = text ? text : "";
  return 0;
}

// Always windowed at 640 x 480: the window build scales that picture, so nothing to record.
int ChangeWindowMode(int) { return 0; }
int SetGraphMode(int width, int height, int, int) {
  return width == kit::CANVAS_WIDTH && height == kit::CANVAS_HEIGHT ? 0 : -1;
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
