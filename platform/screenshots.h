// Screenshots (F12 in the window build) go to $XDG_PICTURES_DIR/Velmora, else
// $HOME/Pictures/Velmora; nothing when neither names an absolute folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace kit {

// Both come as read from the environment, null when unset.
std::optional<std::filesystem::path> ScreenshotFolder(const char* picturesDirectory,
                                                      const char* home);
// Named by local date and time to the millisecond, so no screenshot replaces another.
std::string ScreenshotFileName(const std::tm& localTime, int milliseconds);
// Saves the canvas as it was last shown; a failure is one log line and nothing else.
void SaveScreenshot();

}  // namespace kit
