// Screenshots the player takes with F12: the canvas as shown, at 640 x 480 whatever the window's
// scale, into a folder of the player's pictures.
#include <sys/time.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/canvas.h"
#include "platform/kit.h"
#include "platform/screenshots.h"

namespace kit {
namespace {

// The base-directory convention ignores relative paths: they would land wherever the game
// happens to run.
bool IsAbsoluteFolder(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::optional<std::filesystem::path> ScreenshotFolder(const char* picturesDirectory,
                                                      const char* home) {
  if (IsAbsoluteFolder(picturesDirectory))
    return std::filesystem::path(picturesDirectory) / "Velmora";
  if (IsAbsoluteFolder(home)) return std::filesystem::path(home) / "Pictures" / "Velmora";
  return std::nullopt;
}

std::string ScreenshotFileName(const std::tm& localTime, int milliseconds) {
  char name[64];
  snprintf(name, sizeof name, "velmora-%04d-%02d-%02d_%02d-%02d-%02d-%03d.png",
           localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour,
           localTime.tm_min, localTime.tm_sec, milliseconds);
  return name;
}

void SaveScreenshot() {
  const auto folder = ScreenshotFolder(getenv("XDG_PICTURES_DIR"), getenv("HOME"));
  if (!folder) {
    LogLine("cannot save a screenshot: neither XDG_PICTURES_DIR nor HOME names a folder");
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  if (error) {
    LogLine("cannot save a screenshot in %s: %s", folder->c_str(), error.message().c_str());
    return;
  }
  timeval now{};
  gettimeofday(&now, nullptr);
  std::tm localTime{};
  localtime_r(&now.tv_sec, &localTime);
  const auto path = *folder / ScreenshotFileName(localTime, static_cast<int>(now.tv_usec / 1000));
  if (!SaveCanvasPng(path.string())) {
    LogLine("cannot save the screenshot %s: %s", path.c_str(), strerror(errno));
  }
}

}  // namespace kit
