// One copy of the game per data folder, and no lock left behind by a copy
// that died.
#include "engine/storage/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TempFolder.h"

namespace engine {
namespace {

TEST(DataFolderLockTest, ASecondCopyIsRefusedUntilTheFirstLetsGo) {
  test::TempFolder folder;
  std::string error;
  auto first = DataFolderLock::Acquire(folder.path(), error);
  ASSERT_NE(first, nullptr) << error;
  // Both attempts come from one process, so the lock must also hold between two owners within it.
  EXPECT_EQ(DataFolderLock::Acquire(folder.path(), error), nullptr);
  EXPECT_NE(error.find("Another copy of the game is already running"), std::string::npos) << error;
  EXPECT_NE(error.find(folder.path().string()), std::string::npos) << error;

  first.reset();
  // The lock taken here is a temporary and is released at the end of the statement.
  EXPECT_NE(DataFolderLock::Acquire(folder.path(), error), nullptr) << error;
}

TEST(DataFolderLockTest, ACopyThatIsKilledLeavesNoLockBehind) {
  test::TempFolder folder;
  // The child reports through this pipe once it has tried the lock; otherwise the parent might try
  // first.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    std::string error;
    auto lock = DataFolderLock::Acquire(folder.path(), error);
    const char held = lock ? 'y' : 'n';
    if (write(ready[1], &held, 1) != 1) _exit(2);
    pause();  // until killed
    _exit(0);
  }
  // With its own write end closed, the parent's read ends if the child dies silently, instead of
  // waiting for ever.
  close(ready[1]);
  char held = 0;
  const bool answered = read(ready[0], &held, 1) == 1;
  close(ready[0]);
  std::string error;
  const bool refused = !DataFolderLock::Acquire(folder.path(), error);
  // The child is killed before any check that could leave the test, or it would stay paused.
  kill(child, SIGKILL);
  int status = 0;
  // Waiting makes sure the child is gone, and its lock with it, before the next attempt.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(answered && held == 'y');
  EXPECT_TRUE(refused);
  EXPECT_NE(DataFolderLock::Acquire(folder.path(), error), nullptr) << error;
  // The file outlives its owner, so its presence alone does not mean the folder is locked.
  EXPECT_TRUE(std::filesystem::exists(folder / DataFolderLock::FILE_NAME));
}

TEST(DataFolderLockTest, AMissingFolderIsMade) {
  test::TempFolder folder;
  std::string error;
  EXPECT_NE(DataFolderLock::Acquire(folder / "a" / "b", error), nullptr) << error;
}

}  // namespace
}  // namespace engine
