// The kit operations that are the same in every build: start-up settings, the frame loop, and
// the calls that pass straight to the backend.

#include <algorithm>
#include <string>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/canvas_size.h"
#include "platform/frame_count.h"
#include "platform/frame_state.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/sounds.h"
#include "platform/system.h"

namespace kit {
namespace {

constexpr int LARGE_BUFFER_BYTES = 256 * 1024;

std::string windowTitle = "Velmora";

}  // namespace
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
  // on several threads.
  kit::os::ReturnLargeBuffersAtOnce(kit::LARGE_BUFFER_BYTES);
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

unsigned int GetColor(int red, int green, int blue) {
  auto channel = [](int value) { return static_cast<unsigned>(std::clamp(value, 0, 255)); };
  return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

int GetJoypadInputState(int inputType) {
  return inputType == DX_INPUT_KEY_PAD1 ? backend::PadBits() : 0;
}

int GetNowCount() { return backend::NowMs(); }
