// Screenshots the player takes with F12: the canvas as shown, at 640 x 480 whatever the window's
// scale, into the Velmora folder among the player's pictures.
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/canvas.h"
#include "platform/kit.h"
#include "platform/screenshots.h"
#include "platform/system.h"

namespace kit {

std::string ScreenshotFileName(const std::tm& localTime, int milliseconds) {
  char name[64];
  snprintf(name, sizeof name, "velmora-%04d-%02d-%02d_%02d-%02d-%02d-%03d.png",
           localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour,
           localTime.tm_min, localTime.tm_sec, milliseconds);
  return name;
}

void SaveScreenshot() {
  const std::optional<std::string> folder = os::PlayerPicturesFolder();
  if (!folder) {
    LogLine("cannot save a screenshot: the system names no folder for the player's pictures");
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(os::PathOf(*folder), error);
  if (error) {
    LogLine("cannot save a screenshot in %s: %s", folder->c_str(), error.message().c_str());
    return;
  }
  const os::LocalTime now = os::LocalTimeNow();
  const std::string path = *folder + "/" + ScreenshotFileName(now.calendar, now.milliseconds);
  if (!SaveCanvasPng(path)) {
    LogLine("cannot save the screenshot %s: %s", path.c_str(), strerror(errno));
  }
}

}  // namespace kit
