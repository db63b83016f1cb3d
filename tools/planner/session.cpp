/*
 * Drives the game frame by frame and records the input as it goes. Frames run through Play, which
 * opens a script line when the buttons change or a remark is waiting; InputScript turns those
 * lines into text. ReplayUntilRemark feeds such text back through Play and Remark, so the replayed
 * stretch is recorded again.
 */
#include "tools/planner/session.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/frame_count.h"
#include "platform/frame_state.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "platform/resources.h"
#include "shell/game_main.h"
#include "tools/headless/runner.h"

namespace {

struct ScriptLine {
  int frame;
  int padBits;
  std::vector<std::string> remarks;
};

std::vector<ScriptLine> script;
std::vector<std::string> pendingRemarks;
int heldBits = 0;

}  // namespace

bool StartSession(const std::string& dataDirectory, const std::string& workDirectory) {
  headless::Reset();
  if (!dataDirectory.empty()) kit::SetDataDirectory(dataDirectory);
  if (chdir(workDirectory.c_str()) != 0) return false;
  kit::SeedRandom(0);
  return StartUp() == 0;
}

void Play(int padBits, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Tap(4) at frame 10 with nothing held adds a line at 10 and another at 11. A waiting remark
    // forces a line even when the buttons stay the same.
    if (padBits != heldBits || !pendingRemarks.empty()) {
      script.push_back({NextFrame(), padBits, std::move(pendingRemarks)});
      pendingRemarks.clear();
      heldBits = padBits;
    }
    headless::Hold(padBits);
    RunFrame();
  }
}

void Tap(int padBits) {
  Play(padBits);
  Play(0);
}

int NextFrame() { return kit::CurrentFrame(); }

void Remark(const std::string& text) {
  fprintf(stderr, "frame %d: %s\n", NextFrame(), text.c_str());
  pendingRemarks.push_back(text);
}

bool ReplayUntilRemark(const std::string& scriptPath, const std::string& remark) {
  std::ifstream script(scriptPath);
  std::string line;
  bool inHeading = true;
  bool reached = false;
  std::vector<std::string> remarks;
  int held = 0;
  while (std::getline(script, line)) {
    if (line.rfind("# frames: ", 0) == 0) {
      inHeading = false;
    } else if (line.rfind("# ", 0) == 0) {
      if (inHeading) continue;
      reached = line.substr(2) == remark;
      if (!reached) remarks.push_back(line.substr(2));
    } else {
      std::string error;
      auto change = ParseInputScript(line, error);
      if (!change) return false;
      // Buttons are held until the next line's frame: after a line at 10, reading one at 13 plays
      // frames 10 to 12.
      if (change->empty()) continue;
      // A remark belongs to the line after it: the frames before that line are played first.
      Play(held, change->front().frame - NextFrame());
      // Stops before this line's own buttons are taken up, so the next frame to run is this
      // line's.
      if (reached) return true;
      for (const std::string& text : remarks)
        Remark(text);
      remarks.clear();
      held = change->front().padBits;
    }
  }
  return false;
}

std::string InputScript(const std::string& heading) {
  // NextFrame is one past the last frame played. ReplayUntilRemark takes this line as the
  // heading's end.
  std::string text = heading + "# frames: " + std::to_string(NextFrame() - 1) + "\n";
  for (const ScriptLine& line : script) {
    for (const std::string& remark : line.remarks)
      text += "# " + remark + "\n";
    text += std::to_string(line.frame) + " " + FormatButtons(line.padBits) + "\n";
  }
  return text;
}
