// Screenshots (F12 in the window build) go to the Velmora folder among the player's pictures.
#pragma once

#include <ctime>
#include <string>

namespace kit {

// Named by local date and time to the millisecond, so no screenshot replaces another.
std::string ScreenshotFileName(const std::tm& localTime, int milliseconds);
// Saves the canvas as it was last shown; a failure is one log line and nothing else.
void SaveScreenshot();

}  // namespace kit
