#include "common/key_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

#include "common/atomic_file.h"
#include "tests/support/test_support.h"

namespace zm {
namespace {

std::string SomeText(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(1 + gen() % 255);
  return s;
}

// The witness the stream must match: the generator seeded afresh and drawn once per key byte.
std::string StepByStep(std::string text) {
  ScramblerState state;
  SeedScrambler(state, kScramblerSeed);
  for (std::size_t i = 0; i < text.size(); i += 3) {
    text[i] = static_cast<char>(ScrambleByte(state, static_cast<std::uint8_t>(text[i])));
  }
  return text;
}

std::string Applied(KeyStream& stream, std::string text) {
  stream.Apply(text.data(), text.size());
  return text;
}

TEST(KeyStream, BeginsWithTheKeyBytesEveryExistingFileWasWrittenWith) {
  // Worked by hand from the generator's definition: state 36813, then (state * 69069 + 1)
  // mod 2^32, each draw 255 * state / (2^32 - 1) truncated, plus 1.
  KeyStream stream;
  const std::string mask = Applied(stream, std::string(18, '\0'));
  EXPECT_EQ(mask, std::string("\x97\0\0\x1d\0\0\xac\0\0\x07\0\0\x4d\0\0\xf1\0\0", 18));
}

TEST(KeyStream, GrowsForLongerTextsWithTheSameKeysAsTheGenerator) {
  KeyStream stream;
  // Each text longer than the ones before, across the steps in which the stream grows, and
  // then shorter ones again from the start of the stream.
  for (const std::size_t n :
       {0u, 1u, 2u, 3u, 4u, 1000u, 196608u, 196609u, 600001u, 2999999u, 5u, 196610u}) {
    const std::string plain = SomeText(n, static_cast<unsigned>(n));
    ASSERT_TRUE(Applied(stream, plain) == StepByStep(plain)) << n << " bytes";
    ASSERT_GE(stream.Length(), n);
  }
}

TEST(KeyStream, ReadersOnSeveralThreadsGetTheGeneratorsBytesWhileItGrows) {
  KeyStream stream;
  // Every thread asks for texts longer than any before it, so the stream grows under them.
  const std::vector<std::size_t> lengths = {10, 70000, 200000, 450000, 900001, 1300000};
  std::vector<std::string> plains;
  std::vector<std::string> expected;
  for (const std::size_t n : lengths) {
    plains.push_back(SomeText(n, static_cast<unsigned>(n)));
    expected.push_back(StepByStep(plains.back()));
  }
  std::vector<int> mismatches(6, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < mismatches.size(); ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t k = 0; k < lengths.size(); ++k) {
        // Each thread starts at a different length, so that growth and reads overlap.
        const std::size_t i = (k + t) % lengths.size();
        if (Applied(stream, plains[i]) != expected[i]) ++mismatches[t];
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(mismatches, std::vector<int>(6, 0));
}

TEST(ReadScrambled, AFileLongerThanAnyBeforeReadsOnSeveralThreadsAsTheGeneratorWrote) {
  test::TempDir dir;
  // Longer than any text this process has scrambled: the shared stream grows for it.
  const std::size_t n = SharedKeyStream().Length() + 3 * 65536 + 7;
  const std::string plain = SomeText(n, 17);
  ASSERT_TRUE(WriteFileAtomically(dir / "long", StepByStep(plain)));

  std::vector<int> wrong(4, 0);
  std::vector<std::thread> readers;
  for (std::size_t t = 0; t < wrong.size(); ++t) {
    readers.emplace_back([&, t] {
      ScramblerState state;
      if (ReadScrambled(state, dir / "long") != plain) ++wrong[t];
    });
  }
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));

  ScramblerState state;
  ASSERT_TRUE(WriteScrambled(state, dir / "again", plain));
  EXPECT_TRUE(ReadWholeFile(dir / "again") == StepByStep(plain));
}

}  // namespace
}  // namespace zm
