// The window build of the kit: an SDL2 window that shows the canvas at the largest whole-number
// scale that fits, or filling the screen at full screen, the keyboard and the first game pad read
// as one pad, and the pacing that holds the game to 60 frames per second on any display.
#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/backend.h"
#include "platform/canvas_area.h"
#include "platform/canvas_size.h"
#include "platform/decoder_threads.h"
#include "platform/frame_pacer.h"
#include "platform/kit.h"
#include "platform/screenshots.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/window_icon.h"
#include "platform/sharp_scaler.h"
#include "platform/system.h"

namespace {

using Clock = std::chrono::steady_clock;

using kit::CANVAS_HEIGHT;
using kit::CANVAS_WIDTH;

// Of the stick's 32767: a stick resting slightly off centre must not walk the hero.
constexpr int STICK_DEAD_ZONE = 16000;
// An absolute sleep on the monotonic clock wakes within tens of microseconds on Linux; only the
// last sliver before a deadline is polled, so waiting costs next to no processor time.
constexpr int64_t POLL_BEFORE_DEADLINE_NS = 200'000;
// Held keys and buttons only change with events; the timeout merely bounds the wait.
constexpr int KEY_WAIT_TIMEOUT_MS = 100;
// The player's keys, not the game's: they save a screenshot or switch full screen on and off, and
// are never a press the game sees.
constexpr SDL_Scancode SCREENSHOT_KEY = SDL_SCANCODE_F12;
constexpr SDL_Scancode FULL_SCREEN_KEY = SDL_SCANCODE_F11;
// While the last frame waits for a key nothing moves; the title tells the player it has not hung.
// Plain ASCII: SDL converts an X11 title through the locale, and in the C locale the game runs in
// a title with any other character never reaches _NET_WM_NAME, the name most desktops show.
constexpr const char* WAITING_TITLE_SUFFIX = " - press any key to close";

struct KeyBinding {
  SDL_Scancode key;
  int bit;
};

// By position on the keyboard rather than by letter, so the controls sit in the same place on
// every layout.
constexpr KeyBinding KEY_BINDINGS[] = {
    {SDL_SCANCODE_DOWN, PAD_INPUT_DOWN},   {SDL_SCANCODE_LEFT, PAD_INPUT_LEFT},
    {SDL_SCANCODE_RIGHT, PAD_INPUT_RIGHT}, {SDL_SCANCODE_UP, PAD_INPUT_UP},
    {SDL_SCANCODE_Z, PAD_INPUT_1},         {SDL_SCANCODE_X, PAD_INPUT_2},
    {SDL_SCANCODE_C, PAD_INPUT_3},         {SDL_SCANCODE_A, PAD_INPUT_4},
    {SDL_SCANCODE_S, PAD_INPUT_5},         {SDL_SCANCODE_D, PAD_INPUT_6},
    {SDL_SCANCODE_Q, PAD_INPUT_7},         {SDL_SCANCODE_W, PAD_INPUT_8},
    {SDL_SCANCODE_SPACE, PAD_INPUT_10},
};

struct ButtonBinding {
  SDL_GameControllerButton button;
  int bit;
};

constexpr ButtonBinding BUTTON_BINDINGS[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_INPUT_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_INPUT_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_INPUT_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_INPUT_UP},
    {SDL_CONTROLLER_BUTTON_A, PAD_INPUT_1},
    {SDL_CONTROLLER_BUTTON_B, PAD_INPUT_2},
    {SDL_CONTROLLER_BUTTON_X, PAD_INPUT_3},
    {SDL_CONTROLLER_BUTTON_Y, PAD_INPUT_4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PAD_INPUT_5},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PAD_INPUT_6},
    {SDL_CONTROLLER_BUTTON_BACK, PAD_INPUT_7},
    {SDL_CONTROLLER_BUTTON_START, PAD_INPUT_10},
};

struct Session {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* shown = nullptr;  // the canvas at the size it is shown at
  int shownWidth = 0;
  int shownHeight = 0;
  // The canvas as the game last presented it, which stays untouched until the game's next frame
  // clears it: the renderer's back buffer does not survive a present, and a window resized while
  // the game waits for a key must show the frame again at its new size. None before the first.
  const uint32_t* lastFrame = nullptr;
  int lastFrameStride = 0;
  SharpScaler scaler;
  SDL_GameController* pad = nullptr;  // the game's pad 1
  Clock::time_point startTime;
  FramePacer pacer;
  SDL_Rect windowedBounds{};  // where the window was before going fullscreen
  bool quitRequested = false;
  bool focusLost = false;
  bool minimized = false;
  bool pressSeen = false;  // a key or button went down since WaitForKey last cleared this
};

Session session;

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

// The steady clock is the monotonic one, so its nanoseconds name the same instants.
void SleepUntil(int64_t instantNs) {
  const timespec until{static_cast<time_t>(instantNs / 1'000'000'000),
                       static_cast<long>(instantNs % 1'000'000'000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

void WaitUntil(int64_t deadlineNs) {
  if (deadlineNs - NowNs() > POLL_BEFORE_DEADLINE_NS)
    SleepUntil(deadlineNs - POLL_BEFORE_DEADLINE_NS);
  while (NowNs() < deadlineNs)
    std::this_thread::yield();
}

// Anything between the game's frames that is not a frame of its own (waiting for a key, sitting
// in the background) must not count as lag it then races to make up.
void RestartFramePacing() { session.pacer = FramePacer{}; }

bool WindowActive() { return !session.focusLost && !session.minimized; }

void OpenFirstController() {
  for (int device = 0; device < SDL_NumJoysticks() && !session.pad; ++device) {
    if (SDL_IsGameController(device)) {
      session.pad = SDL_GameControllerOpen(device);
    }
  }
}

void OnControllerAdded(int device) {
  if (!session.pad) {
    session.pad = SDL_GameControllerOpen(device);
  }
}

void OnControllerRemoved(SDL_JoystickID instance) {
  if (session.pad &&
      SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(session.pad)) == instance) {
    SDL_GameControllerClose(session.pad);
    session.pad = nullptr;
    OpenFirstController();
  }
}

bool IsPlayersKey(int scancode) {
  return scancode == SCREENSHOT_KEY || scancode == FULL_SCREEN_KEY;
}

bool IsFullscreenShortcut(const SDL_KeyboardEvent& key) {
  if (key.keysym.scancode == FULL_SCREEN_KEY) return true;
  return (key.keysym.mod & KMOD_ALT) &&
         (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER);
}

bool IsFullscreen() { return SDL_GetWindowFlags(session.window) & SDL_WINDOW_FULLSCREEN; }

// Full screen at the desktop's own resolution: no mode change, so switching is quick and the
// other windows keep their places.
void ToggleFullscreen() {
  SDL_Rect& windowed = session.windowedBounds;
  if (IsFullscreen()) {
    SDL_SetWindowFullscreen(session.window, 0);
    SDL_SetWindowSize(session.window, windowed.w, windowed.h);
    SDL_SetWindowPosition(session.window, windowed.x, windowed.y);
  } else {
    SDL_GetWindowPosition(session.window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(session.window, &windowed.w, &windowed.h);
    if (SDL_SetWindowFullscreen(session.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Cannot show the game full screen: %s",
                  SDL_GetError());
    }
  }
}

// A texture of the size the canvas is shown at, so that the scaler writes straight into it and
// the renderer only copies it into place.
bool FitShownTexture(int width, int height) {
  if (session.shown && session.shownWidth == width && session.shownHeight == height) return true;
  if (session.shown) SDL_DestroyTexture(session.shown);
  // The canvas's top byte is padding, as in this format, so no alpha is ever blended.
  session.shown = SDL_CreateTexture(session.renderer, SDL_PIXELFORMAT_XRGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, width, height);
  session.shownWidth = width;
  session.shownHeight = height;
  return session.shown != nullptr;
}

bool ScaleLastFrameTo(const CanvasArea& area) {
  if (!session.lastFrame || !FitShownTexture(area.width, area.height)) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(session.shown, nullptr, &pixels, &pitch) != 0) return false;
  session.scaler.Scale(
      {session.lastFrame, CANVAS_WIDTH, CANVAS_HEIGHT, size_t(session.lastFrameStride)},
      {static_cast<uint32_t*>(pixels), area.width, area.height, size_t(pitch)});
  SDL_UnlockTexture(session.shown);
  return true;
}

// Black bars above, below and beside the canvas. Only the bars: clearing the whole of a large
// screen every frame would cost about as much again as showing the canvas.
void ClearAround(const CanvasArea& area, int outputWidth, int outputHeight) {
  const int right = area.x + area.width;
  const int bottom = area.y + area.height;
  const SDL_Rect bars[] = {{0, 0, outputWidth, area.y},
                           {0, bottom, outputWidth, outputHeight - bottom},
                           {0, area.y, area.x, area.height},
                           {right, area.y, outputWidth - right, area.height}};
  SDL_SetRenderDrawColor(session.renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRects(session.renderer, bars, SDL_arraysize(bars));
}

// The place is worked out from the renderer's output size at every showing rather than kept in
// the renderer, so it follows every change of size, a refused switch to full screen included.
void ShowCanvas() {
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(session.renderer, &outputWidth, &outputHeight);
  const CanvasArea area = CanvasAreaIn(outputWidth, outputHeight,
                                       IsFullscreen() ? ShowMode::FullScreen : ShowMode::Window);
  if (area.width > 0 && ScaleLastFrameTo(area)) {
    ClearAround(area, outputWidth, outputHeight);
    const SDL_Rect place{area.x, area.y, area.width, area.height};
    SDL_RenderCopy(session.renderer, session.shown, nullptr, &place);
  } else {
    SDL_SetRenderDrawColor(session.renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(session.renderer);
  }
  SDL_RenderPresent(session.renderer);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      session.focusLost = true;
      break;
    // Some window managers report focus but no restore when a window comes back from the taskbar;
    // a focused window is never minimized.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      session.focusLost = false;
      session.minimized = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      session.minimized = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      session.minimized = false;
      break;
    // While the game waits for a key or sits in the background nothing else would repaint a window
    // that was uncovered or resized.
    case SDL_WINDOWEVENT_EXPOSED:
      ShowCanvas();
      break;
  }
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      session.quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.scancode == SCREENSHOT_KEY) {
        if (!event.key.repeat) {
          kit::SaveScreenshot();
        }
        break;
      }
      if (IsFullscreenShortcut(event.key)) {
        if (!event.key.repeat) {
          ToggleFullscreen();
        }
        break;
      }
      if (!event.key.repeat) {
        session.pressSeen = true;
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_MOUSEBUTTONDOWN:
      session.pressSeen = true;
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OnControllerAdded(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      OnControllerRemoved(event.cdevice.which);
      break;
  }
}

void HandlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    HandleEvent(event);
  }
}

void WaitForEvents(int timeoutMs) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeoutMs)) {
    HandleEvent(event);
    HandlePendingEvents();
  }
}

void WaitUntilActiveOrClosed() {
  SDL_Event event;
  while (!session.quitRequested && !WindowActive() && SDL_WaitEvent(&event)) {
    HandleEvent(event);
  }
}

bool AnyKeyHeld() {
  int keyCount = 0;
  const Uint8* keys = SDL_GetKeyboardState(&keyCount);
  for (int key = 0; key < keyCount; ++key) {
    if (keys[key] && !IsPlayersKey(key)) {
      return true;
    }
  }
  return false;
}

bool AnyPadButtonHeld() {
  if (!session.pad) {
    return false;
  }
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
    if (SDL_GameControllerGetButton(session.pad, static_cast<SDL_GameControllerButton>(button))) {
      return true;
    }
  }
  return false;
}

bool AnythingHeld() {
  return AnyKeyHeld() || AnyPadButtonHeld() || SDL_GetMouseState(nullptr, nullptr) != 0;
}

int KeyboardBits() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  int bits = 0;
  for (const KeyBinding& binding : KEY_BINDINGS) {
    if (keys[binding.key]) {
      bits |= binding.bit;
    }
  }
  return bits;
}

int StickBits(SDL_GameController* pad) {
  const int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  const int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);  // grows downwards
  int bits = 0;
  if (x < -STICK_DEAD_ZONE) {
    bits |= PAD_INPUT_LEFT;
  }
  if (x > STICK_DEAD_ZONE) {
    bits |= PAD_INPUT_RIGHT;
  }
  if (y < -STICK_DEAD_ZONE) {
    bits |= PAD_INPUT_UP;
  }
  if (y > STICK_DEAD_ZONE) {
    bits |= PAD_INPUT_DOWN;
  }
  return bits;
}

int PadButtonBits(SDL_GameController* pad) {
  int bits = 0;
  for (const ButtonBinding& binding : BUTTON_BINDINGS) {
    if (SDL_GameControllerGetButton(pad, binding.button)) {
      bits |= binding.bit;
    }
  }
  return bits;
}

// Without a display SDL falls back to drivers that draw nowhere. A game nobody can see would play
// on unseen, so it stops instead, unless such a driver was asked for by name.
bool DrawsWhereNobodySees() {
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
         !SDL_getenv("SDL_VIDEODRIVER");
}

// Saves go to the player's data folder where the system has one a game must go to itself; where
// it cannot be entered they stay in the folder the game was started in, and the log says so.
void EnterPlayerDataFolder() {
  const std::optional<std::string> folder = kit::os::PlayerDataFolder();
  if (folder && !kit::os::EnterFolder(*folder)) {
    LogLine("cannot enter the save folder %s; saves go to the folder the game started in",
            folder->c_str());
  }
}

bool OpenWindow(const char* title) {
  session.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    CANVAS_WIDTH, CANVAS_HEIGHT, SDL_WINDOW_RESIZABLE);
  if (!session.window) {
    return false;
  }
  SDL_SetWindowMinimumSize(session.window, CANVAS_WIDTH, CANVAS_HEIGHT);
  window_icon::SetOn(session.window);
  // No SDL_RENDERER_PRESENTVSYNC: the frame pacer keeps time, whatever the display's rate.
  session.renderer = SDL_CreateRenderer(session.window, -1, 0);
  if (!session.renderer) {
    return false;
  }
  ShowCanvas();
  return true;
}

void CloseWindow() {
  if (session.pad) {
    SDL_GameControllerClose(session.pad);
  }
  if (session.shown) {
    SDL_DestroyTexture(session.shown);
  }
  if (session.renderer) {
    SDL_DestroyRenderer(session.renderer);
  }
  if (session.window) {
    SDL_DestroyWindow(session.window);
  }
}

}  // namespace

namespace backend {

bool Start(const char* windowTitle) {
  EnterPlayerDataFolder();
  // Ctrl+C or a kill from the terminal should end the game the way closing its window does.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
  // A 640 x 480 canvas needs no graphics card: SDL's own renderer puts it in the window in well
  // under a millisecond, where OpenGL on a machine without one (a virtual display, a remote
  // session) emulates a card at a fifth of a core and loads a shader compiler to start. Plain
  // hints, so SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still choose.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot start SDL: %s", SDL_GetError());
    return false;
  }
  if (DrawsWhereNobodySees()) {
    LogLine(
        "no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY "
        "names one)");
    SDL_Quit();
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No game pads, keyboard only: %s", SDL_GetError());
  }
  if (!OpenWindow(windowTitle)) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot open the window: %s", SDL_GetError());
    CloseWindow();
    SDL_Quit();
    session = Session{};
    return false;
  }
  sdl_sound::StartAudio();
  // Pictures are decoded behind the game from the moment each is loaded, in the order the
  // scenes first need them, so the first frame never waits for the whole catalogue.
  kit::DecodePicturesInBackground();
  session.startTime = Clock::now();
  return true;
}

void Stop() {
  sdl_sound::StopAudio();
  CloseWindow();
  SDL_Quit();
  session = Session{};
}

bool PumpEvents() {
  HandlePendingEvents();
  if (!WindowActive()) {
    sdl_sound::PauseSounds();
    WaitUntilActiveOrClosed();
    sdl_sound::ResumeSounds();
    RestartFramePacing();
  }
  return !session.quitRequested;
}

bool EscapeHeld() { return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] != 0; }

int PadBits() {
  int bits = KeyboardBits();
  if (session.pad) {
    bits |= PadButtonBits(session.pad) | StickBits(session.pad);
  }
  return bits;
}

void Present(const uint32_t* pixels, int stride) {
  session.lastFrame = pixels;
  session.lastFrameStride = stride;
  ShowCanvas();
  sdl_sound::FinishOpening();
  WaitUntil(NextFrameDeadline(session.pacer, NowNs()));
}

void WaitForKey() {
  const std::string title = SDL_GetWindowTitle(session.window);
  SDL_SetWindowTitle(session.window, (title + WAITING_TITLE_SUFFIX).c_str());
  HandlePendingEvents();
  while (!session.quitRequested && AnythingHeld()) {
    WaitForEvents(KEY_WAIT_TIMEOUT_MS);
  }
  session.pressSeen = false;
  while (!session.quitRequested && !session.pressSeen) {
    WaitForEvents(KEY_WAIT_TIMEOUT_MS);
  }
  SDL_SetWindowTitle(session.window, title.c_str());
  RestartFramePacing();
}

int NowMs() {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - session.startTime)
          .count());
}

}  // namespace backend
