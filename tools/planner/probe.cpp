/*
 * Runs a callback in a forked child and brings its int back through a pipe, so whatever the
 * callback changes in memory ends with the child.
 */
#include "tools/planner/probe.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The copy may cross a save point: it writes its save file where the real run never reads.
void LeaveWorkFolder() {
  std::filesystem::path scratch = std::filesystem::temp_directory_path() / "velmora-planner-probe";
  std::filesystem::create_directories(scratch);
  if (chdir(scratch.c_str()) != 0) _exit(1);
}

}  // namespace

int Probe(const std::function<int()>& playAhead, int failed) {
  int channel[2];
  if (pipe(channel) != 0) return failed;
  pid_t copy = fork();
  if (copy < 0) {
    close(channel[0]);
    close(channel[1]);
    return failed;
  }
  if (copy == 0) {
    close(channel[0]);
    LeaveWorkFolder();
    int result = playAhead();
    bool sent = write(channel[1], &result, sizeof result) == sizeof result;
    _exit(sent ? 0 : 1);
  }
  // The parent gives up its write end before reading; otherwise a child that died without writing
  // would leave the read waiting instead of returning `failed`.
  close(channel[1]);
  int result = failed;
  if (read(channel[0], &result, sizeof result) != sizeof result) result = failed;
  close(channel[0]);
  waitpid(copy, nullptr, 0);
  return result;
}
