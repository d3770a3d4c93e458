#include "common/scrambler.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "common/atomic_file.h"
#include "tests/support/test_support.h"

namespace zm {
namespace {

std::string SomeText(std::size_t n, unsigned seed = 7) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(1 + gen() % 255);  // no NUL
  return s;
}

class Scrambler : public testing::Test {
 protected:
  test::TempDir dir;
  ScramblerState state;
};

TEST_F(Scrambler, OnlyEveryThirdByteChanges) {
  const std::string plain = SomeText(3000);
  ASSERT_TRUE(WriteScrambled(state, dir / "f", plain));
  const std::string raw = *ReadWholeFile(dir / "f");
  ASSERT_EQ(raw.size(), plain.size());  // no header, no trailer
  std::size_t changed = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (i % 3 != 0) {
      ASSERT_EQ(raw[i], plain[i]) << "byte " << i;
    } else if (raw[i] != plain[i]) {
      ++changed;
    }
  }
  EXPECT_GT(changed, 900u);  // the keystream really scrambles
}

TEST_F(Scrambler, SamePrefixGivesSameScrambledPrefixWhateverCameBefore) {
  ASSERT_TRUE(WriteScrambled(state, dir / "a", "<doc>hello, same start A"));
  ASSERT_TRUE(ReadScrambled(state, dir / "a"));
  ScramblerDraw(state, 100);  // leave the generator somewhere else
  ASSERT_TRUE(WriteScrambled(state, dir / "b", "<doc>hello, same start B and more"));
  const std::string a = *ReadWholeFile(dir / "a");
  const std::string b = *ReadWholeFile(dir / "b");
  EXPECT_EQ(a.substr(0, 23), b.substr(0, 23));
  EXPECT_NE(a[23], b[23]);
}

TEST_F(Scrambler, RoundTripsBothWays) {
  const std::string plain = SomeText(100001, 3);
  ASSERT_TRUE(WriteScrambled(state, dir / "t", plain));
  EXPECT_TRUE(ReadScrambled(state, dir / "t") == plain);

  // A file made elsewhere whose plain text holds no NUL: reading it and writing the result
  // gives back the same file.
  std::string file = SomeText(5000, 11);
  ScrambleText(state, file);
  ASSERT_TRUE(WriteFileAtomically(dir / "raw", file));
  const auto text = ReadScrambled(state, dir / "raw");
  ASSERT_TRUE(text);
  ASSERT_TRUE(WriteScrambled(state, dir / "again", *text));
  EXPECT_TRUE(ReadWholeFile(dir / "again") == file);
}

TEST_F(Scrambler, EmptyAndMissingFiles) {
  ASSERT_TRUE(WriteScrambled(state, dir / "empty", ""));
  EXPECT_EQ(std::filesystem::file_size(dir / "empty"), 0u);
  EXPECT_EQ(ReadScrambled(state, dir / "empty"), std::string());
  EXPECT_EQ(ReadScrambled(state, dir / "missing"), std::nullopt);
}

TEST_F(Scrambler, NulEndsWhatIsWrittenButNotWhatIsRead) {
  const std::string withNul("ab\0cd", 5);
  ASSERT_TRUE(WriteScrambled(state, dir / "w", withNul));
  EXPECT_EQ(ReadScrambled(state, dir / "w"), "ab");

  std::string scrambled = withNul;
  ScrambleText(state, scrambled);
  ASSERT_TRUE(WriteFileAtomically(dir / "r", scrambled));
  EXPECT_EQ(ReadScrambled(state, dir / "r"), withNul);
}

TEST_F(Scrambler, ReadsFilesLargerThanAnyFixedBuffer) {
  const std::string plain = SomeText(2'500'000, 5);
  ASSERT_TRUE(WriteScrambled(state, dir / "big", plain));
  EXPECT_TRUE(ReadScrambled(state, dir / "big") == plain);
}

TEST_F(Scrambler, FailedWriteLeavesTheOldFileAndNoLitter) {
  // Renaming over a non-empty folder fails, as a full disk or a read-only folder would.
  std::filesystem::create_directories(dir / "target" / "inside");
  EXPECT_FALSE(WriteScrambled(state, dir / "target", "new content"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "target" / "inside"));
  EXPECT_FALSE(WriteScrambled(state, dir / "no" / "such" / "folder", "x"));

  ASSERT_TRUE(WriteScrambled(state, dir / "kept", "old"));
  std::size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 2u);  // "target" and "kept": no temporary file left behind
}

TEST_F(Scrambler, WriteRemovesTemporariesAKilledWriteOfTheSameFileLeft) {
  for (const char* name : {".doc.a1B2c3", ".doc.zzzzzz", ".doc.bak", ".other.a1B2c3", "doc.a1B2c3"})
    ASSERT_TRUE(WriteFileAtomically(dir / name, "x"));
  ASSERT_TRUE(WriteScrambled(state, dir / "doc", "new"));
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    names.insert(e.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"doc", ".doc.bak", ".other.a1B2c3", "doc.a1B2c3"}));
}

TEST(ScramblerDraw, StaysBelowItsBound) {
  ScramblerState state;
  SeedScrambler(state, kScramblerSeed);
  for (int i = 0; i < 100000; ++i) {
    const std::int32_t d = ScramblerDraw(state, kScramblerDrawBound);
    ASSERT_GE(d, 0);
    ASSERT_LT(d, kScramblerDrawBound);
    ASSERT_GE(state.value, 0);
    ASSERT_LE(state.value, 0xFFFFFFFFLL);
  }
}

}  // namespace
}  // namespace zm
