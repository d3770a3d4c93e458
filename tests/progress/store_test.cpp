// The progress store on disk: every answer a row as it was given, nothing written before the
// save, a store that cannot be read set aside with the document beside it untouched, and the
// schema the other rooms of the suite write to.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "progress/progress_store.h"
#include "progress/store_schema.h"
#include "tests/support/test_support.h"

namespace zm::progress {
namespace {

// Drives a ProgressStore through Open, Record and Save, in that order, and then reads the file
// back through a separate read-only Database or as raw bytes, so the checks see what reached the
// disk and not what the store holds in memory. StoreTest supplies a fresh temporary folder and a
// store that is not yet open; the damage tests prepare the file before opening it. Open and Save
// report trouble in two ways: State tells whether answers can be written, and a message, returned
// by Open or fetched with TakeMessage after a save, tells the learner what happened to the old
// file.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed before
// the function returns and the bytes are there for the next reader.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The typed code follows `right`: "a" matches the expected code, "b" does not, so the two columns
// never contradict each other.
Answer SomeAnswer(std::string item, bool right = true) {
  return {"2024-05-01T10:00:00.000",
          "一级简码",
          std::move(item),
          "a",
          right ? "a" : "b",
          right,
          false,
          800,
          kSourceTraining};
}

// The table name is joined into the text because SQL takes no bound parameter in its place, so
// pass literals only. The count comes over a connection of its own and sees committed rows only.
std::int64_t RowCount(const std::filesystem::path& file, const char* table) {
  Database db(file, Database::Mode::ReadOnly);
  return db.IntegerOf((std::string("SELECT count(*) FROM ") + table).c_str());
}

class StoreTest : public ::testing::Test {
 protected:
  // Returned by value, so a test may append to the result with += and the next call still gives
  // the plain name.
  std::filesystem::path StoreFile() const { return dir.path() / "user0.progress.sqlite3"; }
  // Declared before the store because members are destroyed in reverse order: the store goes
  // first, then the folder its file lies in.
  zm::test::TempDir dir;
  ProgressStore store;
};

TEST_F(StoreTest, LivesBesideTheDocumentItBelongsTo) {
  EXPECT_EQ(StorePathBeside("/home/l/.local/share/qinghe/users/user0.dat"),
            "/home/l/.local/share/qinghe/users/user0.progress.sqlite3");
}

TEST_F(StoreTest, KeepsEveryColumnOfAnAnswerAsGivenIncludingTextThatLooksLikeSql) {
  ASSERT_EQ(store.Open(StoreFile()), "");
  // Between them the two rows hold an ideographic space, SQL and double quotes, a newline, a
  // character of four UTF-8 bytes, an empty expected code and a time of zero, with both values of
  // `right` and `hinted`.
  const std::vector<Answer> given = {
      {"2024-05-01T10:00:00.125", "二字词　", "郑码", "fjmv", "fjmv", true, false, 1234,
       kSourceTest},
      {"2024-05-01T10:00:01.500", "x'); DROP TABLE answers; --", "\"q\",\n𠕒", "", "x", false, true,
       0, kSourceTraining},
  };
  for (const Answer& a : given) store.Record(a);
  // Nothing reaches the file before the save.
  EXPECT_EQ(RowCount(StoreFile(), "answers"), 0);
  EXPECT_EQ(store.PendingCount(), 2u);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.PendingCount(), 0u);

  Database db(StoreFile(), Database::Mode::ReadOnly);
  Statement rows = db.Prepare(
      "SELECT at, unit, item, expected, typed, right, hinted, ms, source FROM answers ORDER BY id");
  for (const Answer& a : given) {
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(0), a.at);
    EXPECT_EQ(rows.Text(1), a.unit);
    EXPECT_EQ(rows.Text(2), a.item);
    EXPECT_EQ(rows.Text(3), a.expected);
    // The second answer expects an empty code, which has to be stored as empty text; comparing the
    // text alone might not tell that from NULL.
    EXPECT_FALSE(rows.IsNull(3));
    EXPECT_EQ(rows.Text(4), a.typed);
    EXPECT_EQ(rows.Integer(5), a.right);
    EXPECT_EQ(rows.Integer(6), a.hinted);
    EXPECT_EQ(rows.Integer(7), a.ms);
    EXPECT_EQ(rows.Text(8), a.source);
  }
  // Exactly the two given rows, so the save wrote none twice.
  EXPECT_FALSE(rows.Step());
}

TEST_F(StoreTest, KeepsTypingRunsAndTheAnswersOfEarlierRuns) {
  ASSERT_EQ(store.Open(StoreFile()), "");
  store.Record(SomeAnswer("一"));
  store.Record(
      TypingRun{"2024-05-01T11:00:00.000", "静夜思", 20, 22, 60, 30000, 3, 1, 1, 2, 8, 55, true});
  ASSERT_TRUE(store.Save());
  // The first store is still open here, so this also shows that a second one can open the same
  // file, find the tables in place and add to them.
  ProgressStore again;
  ASSERT_EQ(again.Open(StoreFile()), "");
  again.Record(SomeAnswer("二"));
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(RowCount(StoreFile(), "answers"), 2);
  Database db(StoreFile(), Database::Mode::ReadOnly);
  Statement run = db.Prepare(
      "SELECT text_name, characters, typed_characters, keys, ms, backspaces, retyped, wrong,"
      " extra_candidates, word_characters, ideal_keys, estimated FROM typing_runs");
  ASSERT_TRUE(run.Step());
  EXPECT_EQ(run.Text(0), "静夜思");
  // In the order of the SELECT after text_name, hence column i + 1; the final 1 is `estimated`, a
  // true stored as an integer.
  const std::vector<std::int64_t> counts = {20, 22, 60, 30000, 3, 1, 1, 2, 8, 55, 1};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(run.Integer(i + 1), counts[i]) << "column " << i + 1;
}

TEST_F(StoreTest, IsInWalModeAtTheSchemaVersionOfThisRelease) {
  ASSERT_EQ(store.Open(StoreFile()), "");
  Database db(StoreFile(), Database::Mode::ReadOnly);
  // WAL mode is recorded in the database file itself, which is why a different connection can see
  // it.
  Statement mode = db.Prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode.Step());
  EXPECT_EQ(mode.Text(0), "wal");
  EXPECT_EQ(db.IntegerOf("PRAGMA user_version"), kSchemaVersion);
}

// The typing window writes its runs with these columns; a change to them needs a migration.
TEST_F(StoreTest, HasTheColumnsTheOtherRoomsWriteTo) {
  ASSERT_EQ(store.Open(StoreFile()), "");
  const std::vector<std::pair<const char*, std::string>> tables = {
      {"answers", "id at unit item expected typed right hinted ms source"},
      {"typing_runs",
       "id at text_name characters typed_characters keys ms backspaces retyped wrong "
       "extra_candidates word_characters ideal_keys estimated"},
  };
  Database db(StoreFile(), Database::Mode::ReadOnly);
  for (const auto& [table, columns] : tables) {
    Statement info = db.Prepare("SELECT name FROM pragma_table_info(?1)");
    info.Bind(1, std::string_view(table));
    std::string names;
    while (info.Step()) names += (names.empty() ? "" : " ") + std::string(info.Text(0));
    EXPECT_EQ(names, columns) << table;
  }
}

TEST_F(StoreTest, AnUnreadableStoreIsSetAsideAndANewOneStartedWithoutTouchingTheDocument) {
  const std::filesystem::path document = dir.path() / "user0.dat";
  WriteBytes(document, "the learner's document");
  const std::string garbage(8192, '\x5a');
  // One file is junk from its first byte; the other begins with the text SQLite files start with
  // and is junk after it.
  for (const std::string& bytes : {garbage, std::string("SQLite format 3") + garbage}) {
    WriteBytes(StoreFile(), bytes);
    ProgressStore damaged;
    const std::string message = damaged.Open(StoreFile());
    const std::filesystem::path aside = StoreFile().string() + ".damaged";
    SCOPED_TRACE(message);
    // Setting a file aside still ends in an open store, so a message from Open does not by itself
    // mean failure.
    ASSERT_EQ(damaged.State(), StoreState::Open);
    EXPECT_NE(message.find(aside.string()), std::string::npos);
    EXPECT_TRUE(FileBytes(aside) == bytes) << "the store set aside is not the damaged one";
    damaged.Record(SomeAnswer("口"));
    ASSERT_TRUE(damaged.Save());
    EXPECT_EQ(RowCount(StoreFile(), "answers"), 1);
    EXPECT_EQ(FileBytes(document), "the learner's document");
    // Frees the plain ".damaged" name for the next round, which would otherwise get a numbered
    // one.
    std::filesystem::remove(aside);
  }
}

TEST_F(StoreTest, ASecondDamagedStoreDoesNotReplaceTheFirstOneSetAside) {
  WriteBytes(StoreFile() += ".damaged", "first");
  WriteBytes(StoreFile(), std::string(4096, 'x'));
  const std::string message = store.Open(StoreFile());
  EXPECT_NE(message.find(".damaged-2"), std::string::npos) << message;
  EXPECT_EQ(FileBytes(StoreFile() += ".damaged"), "first");
  EXPECT_EQ(store.State(), StoreState::Open);
}

TEST_F(StoreTest, AStoreOfALaterReleaseIsLeftAloneAndKeepsNothing) {
  {
    Database db(StoreFile(), Database::Mode::ReadWrite);
    // The version must stay above kSchemaVersion for the store to count as newer; raise the 9
    // before the schema reaches it.
    db.Exec("CREATE TABLE answers (x); PRAGMA user_version = 9");
  }
  const std::string before = FileBytes(StoreFile());
  const std::string message = store.Open(StoreFile());
  EXPECT_EQ(store.State(), StoreState::NewerStore);
  EXPECT_NE(message.find("更新的版本"), std::string::npos) << message;
  store.Record(SomeAnswer("一"));
  // Here an answer is dropped at once, unlike in the Unavailable state, where it waits for a later
  // save.
  EXPECT_EQ(store.PendingCount(), 0u);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(FileBytes(StoreFile()) == before) << "the store was changed";
  EXPECT_FALSE(std::filesystem::exists(StoreFile().string() + ".damaged"));
}

// A folder that takes no file yet (a full disk, say) takes the answers once it can.
TEST_F(StoreTest, AStoreThatCannotBeMadeYetKeepsTheAnswersForASaveThatCan) {
  const std::filesystem::path folder = dir.path() / "later";
  const std::filesystem::path file = folder / "user0.progress.sqlite3";
  EXPECT_EQ(store.Open(file), "");
  // Open returned no message although nothing was opened; only the state shows it.
  EXPECT_EQ(store.State(), StoreState::Unavailable);
  store.Record(SomeAnswer("一"));
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.PendingCount(), 1u);
  std::filesystem::create_directory(folder);
  store.Record(SomeAnswer("二"));
  // The save itself tries again to create the store, with no second call of Open, and writes the
  // answer kept from the failed save along with the new one.
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.TakeMessage(), "");
  EXPECT_EQ(RowCount(file, "answers"), 2);
}

// Opening reads only the store's first page; damage further in shows at the first save.
TEST_F(StoreTest, DamageFoundAtASaveSetsTheStoreAsideAndKeepsThePendingAnswers) {
  {
    ProgressStore earlier;
    ASSERT_EQ(earlier.Open(StoreFile()), "");
    for (int i = 0; i < 2000; ++i) earlier.Record(SomeAnswer("字" + std::to_string(i)));
    ASSERT_TRUE(earlier.Save());
    // Moves all pages from the write-ahead log into the main file and empties the log; pages left
    // in the log would be read instead of the junk written below.
    earlier.Db()->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  {
    // Opening for both input and output keeps the existing contents; output alone would truncate
    // the file.
    std::fstream file(StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
    const std::string junk(4096 * 8, '\x7f');
    // The first 4096 bytes stay intact so that the open succeeds; the junk covers bytes 4096 to
    // 36863.
    file.seekp(4096);
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  ASSERT_EQ(store.Open(StoreFile()), "");
  store.Record(SomeAnswer("后"));
  const bool saved = store.Save();
  const std::string message = store.TakeMessage();
  EXPECT_TRUE(saved);
  EXPECT_NE(message.find(".damaged"), std::string::npos) << message;
  // The 2000 earlier answers went aside with the damaged file; the new store holds just the
  // pending one.
  EXPECT_EQ(RowCount(StoreFile(), "answers"), 1);
}

}  // namespace
}  // namespace zm::progress
