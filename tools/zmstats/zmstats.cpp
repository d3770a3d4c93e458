// zmstats: the learner's progress from a terminal, read from the store the trainer writes.
//   zmstats [--store FILE] [--data DIR] [--today DATE] --weak-roots [N] | --due | --days | --csv
// --weak-roots lists the N weakest roots (10 unless given), --due the items due for review,
// --days the answers, accuracy and speed of each day practised, --csv the whole answer log.
// Text is UTF-8. Exit status 1 when there is no store to read or it cannot be read.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/decomp_table.h"
#include "common/program_folders.h"
#include "progress/calendar_days.h"
#include "progress/character_roots.h"
#include "progress/day_figures.h"
#include "progress/progress_store.h"
#include "progress/review_schedule.h"
#include "progress/root_confidence.h"
#include "progress/store_schema.h"
#include "progress/store_settings.h"
#include "tools/tool_options.h"
#include "trainer/core/user_document.h"

namespace {

using namespace zm::progress;

// The name, usage line and help text handed to the option helpers in main. The 10 roots promised
// here are main's starting count, and the columns listed are those the Print functions write, so a
// change on one side needs the other.
const zm::tools::Tool kTool{
    "zmstats", "zmstats [--store FILE] [--data DIR] [--today DATE] REPORT",
    "Shows the learner's progress as the trainer keeps it, one of these reports:\n"
    "  --weak-roots [N]  the N weakest roots (10 unless N is given), weakest first: root, code,\n"
    "                    confidence (0 to 1), trend, answers counted, slowest characters with\n"
    "                    their time per character\n"
    "  --due             how many items are due for review today, then the most overdue first\n"
    "                    (as many as the day's review takes): item, unit, due date, days over\n"
    "  --days            each day practised: date, answers, accuracy, characters per minute\n"
    "  --csv             every answer, one row each (RFC 4180): at, unit, item, expected,\n"
    "                    typed, right, hinted, ms, source\n"
    "Options:\n"
    "  --store FILE      read FILE instead of the learner's store (users/user0.progress.sqlite3\n"
    "                    beside the learner's document, where the trainer keeps it)\n"
    "  --data DIR        read DIR/data/zmcz.en, the decomposition table, instead of the data\n"
    "                    set the programs read\n"
    "  --today DATE      take DATE (yyyy-MM-dd) as today\n"
    "  --help            show this help\n"
    "  --version         show the version\n"
    "A root's confidence is the mean score of the recent answers (the last 10 of each item) of\n"
    "the characters and words made with it: 0 for a wrong or hinted answer, otherwise\n"
    "(slow - t) / (slow - target) held within 0 and 1, t being the answer's time divided by\n"
    "its characters; target and slow are 800 and 3000 ms unless set on the trainer's progress\n"
    "page. The trend is the newer half of those answers' mean score less the older half's.\n"
    "Exit status 1 when there is no store to read or it cannot be read.\n"};

// None stands until a report option is read; main uses it both to refuse a second report and to
// notice that none was asked for.
enum class Report { None, WeakRoots, Due, Days, Csv };

// The local calendar day, not UTC, in the same ten-character form that --today accepts. The buffer
// of 16 leaves room for those ten characters and the terminator.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// Small changes count as steady: 0.06 gives the up arrow, -0.06 the down arrow, and 0.03 the level
// one.
std::string TrendMark(double trend) {
  if (trend > 0.05) return "↑";
  if (trend < -0.05) return "↓";
  return "→";
}

// Keeps the order WeakRoots returns and does no sorting of its own.
void PrintWeakRoots(Database& db, const zm::DecompTable& table, std::int64_t count) {
  const CharacterRoots roots(table);
  std::int64_t shown = 0;
  for (const RootConfidence& root : WeakRoots(db, roots, ReadConfidenceTimes(db))) {
    // The old value of shown is compared, so with a count of 3 the loop ends on meeting the fourth
    // root. When there are fewer roots than count, they are all printed.
    if (shown++ == count) break;
    std::string slowest;
    // At most five characters go into the last column, each followed by its mean time and parted
    // by spaces, as in X 1200ms Y 950ms. A root without characters leaves the column empty.
    for (std::size_t i = 0; i < root.characters.size() && i < 5; ++i) {
      slowest += (i ? " " : "") + root.characters[i].character + " " +
                 std::to_string(root.characters[i].meanMs) + "ms";
    }
    // The cast makes the argument match %lld on platforms where the 64-bit type is a plain long.
    std::printf("%s\t%s\t%.2f\t%s\t%lld\t%s\n", root.root.c_str(), root.code.c_str(),
                root.confidence, TrendMark(root.trend).c_str(),
                static_cast<long long>(root.answers), slowest.c_str());
  }
}

// The first line gives DueCount, which is not told the review size, while the rows below are
// limited by it; the count can therefore be larger than the number of rows.
void PrintDue(Database& db, const std::string& today) {
  std::printf("%lld due on %s\n", static_cast<long long>(DueCount(db, today)), today.c_str());
  for (const DueItem& item : DueItems(db, today, ReadReviewSize(db))) {
    std::printf("%s\t%s\t%s\t%lld\n", item.item.c_str(), item.unit.c_str(), item.dueDay.c_str(),
                static_cast<long long>(item.daysOverdue));
  }
}

// Prints one tab-separated row for each day and nothing at all when no day was practised. The
// doubled percent sign in the format puts a single one after the accuracy.
void PrintDays(Database& db) {
  for (const DayFigures& day : PractisedDays(db)) {
    std::printf("%s\t%lld\t%lld%%\t%lld\n", day.day.c_str(), static_cast<long long>(day.answers),
                static_cast<long long>(day.AccuracyPercent()),
                static_cast<long long>(day.CharactersPerMinute()));
  }
}

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line break, its
// quotes doubled.
std::string CsvField(std::string_view text) {
  // A field without special characters goes out unchanged. Otherwise it is wrapped in quotes, so
  // that a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// The header, the SELECT list and the column numbers in the loop share one order and must be
// changed together. Each row is written before the next is fetched, so the log is never gathered
// into one string.
void PrintCsv(Database& db) {
  std::fputs("at,unit,item,expected,typed,right,hinted,ms,source\r\n", stdout);
  Statement rows = db.Prepare(
      "SELECT at, unit, item, expected, typed, right, hinted, ms, source FROM answers ORDER BY id");
  while (rows.Step()) {
    std::string line;
    for (int column = 0; column < 9; ++column) {
      if (column) line += ',';
      // Columns 5 to 7 are right, hinted and ms, read as integers that never need quoting; the
      // other columns are text and go through CsvField.
      line += column >= 5 && column <= 7 ? std::to_string(rows.Integer(column))
                                         : CsvField(rows.Text(column));
    }
    // RFC 4180 ends rows with CR LF, as the header line above does. Writing by length keeps a zero
    // byte inside a field from cutting the row short.
    line += "\r\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
}

}  // namespace

// Reads all the arguments before it looks at the store, so a usage error ends the run with no
// report begun. The defaults for store, data, today and count are set first and replaced by the
// options, which may come in any order before or after the report.
int main(int argc, char** argv) {
  const zm::ProgramFolders folders = zm::ProgramFoldersOfProcess(argv[0]);
  std::filesystem::path store = StorePathBeside(zm::trainer::UserDocumentPath(folders));
  std::filesystem::path data = folders.data;
  std::string today = Today();
  Report report = Report::None;
  std::int64_t count = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Each branch that reaches the end of the loop body sets this; the others return or continue,
    // which is why it can be dereferenced there unchecked.
    std::optional<Report> chosen;
    if (a == "--help") return zm::tools::ShowHelp(kTool);
    if (a == "--version") return zm::tools::ShowVersion(kTool);
    if (a == "--store" || a == "--data" || a == "--today") {
      if (i + 1 == argc) return zm::tools::UsageError(kTool, std::string(a) + " needs a value");
      const std::string v = argv[++i];
      if (a == "--store") store = v;
      if (a == "--data") data = v;
      if (a == "--today") {
        // The text must satisfy DayNumber and also be exactly ten characters long, because it is
        // passed to the due queries as text in the form Today produces.
        if (!DayNumber(v) || v.size() != 10)
          return zm::tools::UsageError(kTool, "--today needs a date yyyy-MM-dd");
        today = v;
      }
      continue;
    }
    if (a == "--weak-roots") {
      chosen = Report::WeakRoots;
      // The count is optional: the next argument is taken only when it is not an option, so
      // --weak-roots --store FILE keeps 10.
      if (i + 1 < argc && !zm::tools::IsOption(argv[i + 1])) {
        char* end = nullptr;
        count = std::strtoll(argv[++i], &end, 10);
        // A trailing letter, as in 5x, leaves end short of the terminator, and an empty argument
        // parses as 0; both are refused. A number too large for 64 bits is held at the maximum,
        // which lists every root.
        if (*end != '\0' || count < 1)
          return zm::tools::UsageError(kTool, "--weak-roots takes a count of 1 or more");
      }
    } else if (a == "--due") {
      chosen = Report::Due;
    } else if (a == "--days") {
      chosen = Report::Days;
    } else if (a == "--csv") {
      chosen = Report::Csv;
    } else {
      return zm::tools::IsOption(a) ? zm::tools::UnknownOption(kTool, a)
                                    : zm::tools::UsageError(kTool, "unexpected " + std::string(a));
    }
    // Naming the same report twice is refused as well.
    if (report != Report::None) return zm::tools::UsageError(kTool, "one report at a time");
    report = *chosen;
  }
  if (report == Report::None) return zm::tools::UsageError(kTool, "no report asked for");

  std::error_code ec;
  // This form returns false on an error instead of throwing, which matters because the call stands
  // outside the try block.
  if (!std::filesystem::exists(store, ec)) {
    std::fprintf(stderr, "zmstats: no answers are kept yet: %s does not exist\n",
                 store.string().c_str());
    return 1;
  }
  try {
    // The reports only query, so the store is opened without the right to change it.
    Database db(store, Database::Mode::ReadOnly);
    const std::int64_t version = db.IntegerOf("PRAGMA user_version");
    // The number must match exactly: an older or a newer schema is turned away before any report
    // queries its tables.
    if (version != kSchemaVersion) {
      std::fprintf(stderr, "zmstats: %s is not a store this version reads (schema %lld)\n",
                   store.string().c_str(), static_cast<long long>(version));
      return 1;
    }
    switch (report) {
      // The decomposition table is loaded for this report alone, so the others run without the
      // data folder being read.
      case Report::WeakRoots: {
        zm::DecompTable table;
        zm::ScramblerState scrambler;
        table.LoadDecompTable(scrambler, data);
        PrintWeakRoots(db, table, count);
        break;
      }
      case Report::Due:
        PrintDue(db, today);
        break;
      case Report::Days:
        PrintDays(db);
        break;
      case Report::Csv:
        PrintCsv(db);
        break;
      // Ruled out before the store was opened; listed so that the switch names every Report value.
      case Report::None:
        break;
    }
  } catch (const StoreError& e) {
    // Rows printed before the failure stay on standard output; the message goes to standard error,
    // and status 1 tells a script that the report is incomplete.
    std::fprintf(stderr, "zmstats: %s cannot be read: %s\n", store.string().c_str(), e.what());
    return 1;
  }
  return 0;
}
