// Files written whole or not at all keep the permissions a learner's files are expected to have.

#include "common/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/test_support.h"

namespace zm {
namespace {

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(AtomicFile, ANewFileIsReadableByAllAndAReplacedOneKeepsItsMode) {
  test::TempDir dir;
  // Whatever the process's umask, a new file is 0644 as an ordinary save makes it.
  const mode_t oldMask = ::umask(077);
  ASSERT_TRUE(WriteFileAtomically(dir / "new", "one"));
  ::umask(oldMask);
  EXPECT_EQ(ModeOf(dir / "new"), 0644);

  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(WriteFileAtomically(dir / "kept", "old"));
    ASSERT_EQ(::chmod((dir / "kept").c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomically(dir / "kept", "new"));
    EXPECT_EQ(ModeOf(dir / "kept"), mode);
    EXPECT_EQ(ReadWholeFile(dir / "kept"), "new");
  }
}

}  // namespace
}  // namespace zm
