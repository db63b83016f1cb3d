// What the kit asks of the operating system, where systems differ: a replace over a file that is
// there, and paths with letters beyond ASCII. Built into the native tests and, alone, for Windows.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/kit.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, named with "Zoë" as a player's folder may
// be, and removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    const std::string name = "velmora-Zoë-" + std::to_string(std::random_device()());
    path_ = kit::os::TextOf(fs::temp_directory_path()) + "/" + name;
    fs::create_directories(kit::os::PathOf(path_));
  }
  ~ScratchFolder() {
    std::error_code error;
    fs::remove_all(kit::os::PathOf(path_), error);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string ReadThrough(const std::string& path) {
  uint64_t size = 0;
  std::string problem;
  const kit::os::FileHandle file = kit::os::OpenForReading(path, &size, &problem);
  if (file == kit::os::NO_FILE) return "(cannot be read: " + problem + ")";
  std::string bytes(size, '\0');
  const bool read = kit::os::ReadAt(file, 0, bytes.data(), bytes.size());
  kit::os::CloseFile(file);
  return read ? bytes : "(read failed)";
}

int Replace(const std::string& path, const std::string& bytes) {
  return ReplaceFileDurably(path.c_str(), bytes.data(), bytes.size());
}

TEST(System, ReplacesAFileThatIsThereAndLeavesNoDraft) {
  const ScratchFolder folder;
  const std::string save = folder.path() + "/eeefff.vm";
  ASSERT_EQ(Replace(save, "first save"), 0);
  ASSERT_EQ(Replace(save, "second,\nlonger save\n"), 0);
  EXPECT_EQ(ReadThrough(save), "second,\nlonger save\n");
  EXPECT_FALSE(fs::exists(kit::os::PathOf(save + ".part")));
}

TEST(System, ReadsAtAnyPositionAndRefusesPastTheEnd) {
  const ScratchFolder folder;
  const std::string path = folder.path() + "/archive.vm";
  ASSERT_EQ(Replace(path, "0123456789"), 0);
  uint64_t size = 0;
  std::string problem;
  const kit::os::FileHandle file = kit::os::OpenForReading(path, &size, &problem);
  ASSERT_NE(file, kit::os::NO_FILE) << problem;
  EXPECT_EQ(size, 10u);
  char piece[4] = {};
  EXPECT_TRUE(kit::os::ReadAt(file, 6, piece, 4));
  EXPECT_EQ(std::string(piece, 4), "6789");
  EXPECT_TRUE(kit::os::ReadAt(file, 2, piece, 3));
  EXPECT_EQ(std::string(piece, 3), "234");
  EXPECT_FALSE(kit::os::ReadAt(file, 8, piece, 4));
  kit::os::CloseFile(file);
}

TEST(System, RefusesToReadAFolderOrNothing) {
  const ScratchFolder folder;
  for (const std::string& path : {folder.path(), folder.path() + "/missing.vm"}) {
    uint64_t size = 0;
    std::string problem;
    EXPECT_EQ(kit::os::OpenForReading(path, &size, &problem), kit::os::NO_FILE) << path;
    EXPECT_FALSE(problem.empty()) << path;
  }
}

// The save is written by a name relative to the working folder, so a player's data folder
// spelt beyond ASCII must be entered and written in.
TEST(System, EntersAndWritesInAFolderSpeltBeyondAscii) {
  const ScratchFolder folder;
  const std::string data = folder.path() + "/Données de Zoë ✿";
  ASSERT_TRUE(fs::create_directory(kit::os::PathOf(data)));
  const fs::path started = fs::current_path();
  ASSERT_TRUE(kit::os::EnterFolder(data));
  const int replaced = Replace("eeefff.vm", "saved");
  FILE* written = kit::os::OpenFile("notes.txt", "wb");
  fs::current_path(started);
  ASSERT_EQ(replaced, 0);
  ASSERT_NE(written, nullptr);
  fputs("a\nb\n", written);
  fclose(written);
  EXPECT_EQ(ReadThrough(data + "/eeefff.vm"), "saved");
  // Written in binary, so line ends stay one byte on every system.
  EXPECT_EQ(ReadThrough(data + "/notes.txt"), "a\nb\n");
  EXPECT_FALSE(kit::os::EnterFolder(folder.path() + "/missing"));
}

TEST(System, KnowsTheProgramsOwnFolder) {
  const std::string folder = kit::os::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::is_directory(kit::os::PathOf(folder))) << folder;
}

}  // namespace
