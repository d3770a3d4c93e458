/*
 * Converts a finished run to a record and keeps records as tab-separated lines in a text file.
 * LineOf and ParseLine are the two directions of one format, and their field order must agree with
 * kHeader and kColumns. RunFile passes its calls on to AppendRun, which rewrites the file with one
 * more line, and ReadRuns, which skips the header and lines that do not parse.
 */
#include "typing/core/run_store.h"

#include <charconv>
#include <system_error>

#include "common/atomic_file.h"
#include "common/cp936_text.h"
#include "common/text_lines.h"

namespace zm::typing {
namespace {

constexpr std::string_view kHeader =
    "at\ttext_name\tcharacters\ttyped_characters\tkeys\tms\tbackspaces\tretyped\twrong\t"
    "extra_candidates\tword_characters\tideal_keys\testimated";
constexpr std::size_t kColumns = 13;

// A tab or line break inside a name would shift the columns or split the record, so each becomes a
// space.
std::string Clean(std::string s) {
  for (char& c : s) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return s;
}

template <typename T>
bool Parse(std::string_view s, T& value) {
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The number must fill the whole field: an empty field, "12x" or a value too large for T is
  // refused.
  return error == std::errc() && end == s.data() + s.size();
}

std::string LineOf(const RunRecord& r) {
  std::string line = Clean(r.at) + '\t' + Clean(r.textName);
  for (const std::uint64_t v : {r.characters, r.typedCharacters, r.keys}) {
    line += '\t' + std::to_string(v);
  }
  // Written apart from the lists because ms is signed while they hold unsigned values; its place
  // between keys and backspaces is fixed by the header.
  line += '\t' + std::to_string(r.ms);
  for (const std::uint64_t v :
       {r.backspaces, r.retyped, r.wrong, r.extraCandidates, r.wordCharacters, r.idealKeys}) {
    line += '\t' + std::to_string(v);
  }
  line += r.estimated ? "\t1" : "\t0";
  return line;
}

bool ParseLine(std::string_view line, RunRecord& r) {
  std::vector<std::string_view> f;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    // The last field has no tab after it, so npos as the length takes the rest of the line. A line
    // ending in a tab yields a final empty field.
    f.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  // Checked before any indexing, since f[12] is read below.
  if (f.size() != kColumns) return false;
  r.at = std::string(f[0]);
  r.textName = std::string(f[1]);
  int estimated = 0;
  const bool ok = Parse(f[2], r.characters) && Parse(f[3], r.typedCharacters) &&
                  Parse(f[4], r.keys) && Parse(f[5], r.ms) && Parse(f[6], r.backspaces) &&
                  Parse(f[7], r.retyped) && Parse(f[8], r.wrong) &&
                  Parse(f[9], r.extraCandidates) && Parse(f[10], r.wordCharacters) &&
                  Parse(f[11], r.idealKeys) && Parse(f[12], estimated);
  r.estimated = estimated != 0;
  // On false, r may be partly filled and must be discarded.
  return ok && r.ms >= 0;
}

}  // namespace

double RunRecord::Speed() const {
  // Counts only the characters committed right: 120 of them in 90000 ms give 80 per minute.
  // CodeLength divides by all typed characters instead.
  return ms > 0 ? static_cast<double>(characters) * 60000.0 / static_cast<double>(ms) : 0.0;
}
double RunRecord::KeysPerSecond() const {
  return ms > 0 ? static_cast<double>(keys) * 1000.0 / static_cast<double>(ms) : 0.0;
}
double RunRecord::CodeLength() const {
  return typedCharacters > 0 ? static_cast<double>(keys) / static_cast<double>(typedCharacters)
                             : 0.0;
}

RunRecord RecordOfRun(const TypingRun& run, const std::string& at, std::int64_t nowMs) {
  // The elapsed time comes from the figures at nowMs, while keys and word characters are taken
  // from the counts because the figures hold them only as rates.
  const TypingFigures f = run.Figures(nowMs);
  RunRecord r;
  r.at = at;
  r.textName = run.Name();
  r.characters = run.Marks().Right();
  r.typedCharacters = run.Marks().Typed();
  r.keys = run.Counts().keys;
  r.ms = f.ms;
  r.backspaces = f.backspaces;
  r.retyped = f.retyped;
  r.wrong = f.wrong;
  r.extraCandidates = f.extraCandidates;
  r.wordCharacters = run.Counts().wordChars;
  r.idealKeys = run.IdealOf().TotalKeys();
  r.estimated = run.Estimated();
  return r;
}

std::filesystem::path RunsFile(const std::filesystem::path& learnerFolder) {
  return learnerFolder / "users" / "typing_runs.tsv";
}

bool AppendRun(const std::filesystem::path& file, const RunRecord& run) {
  std::string text;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::optional<std::string> old = ReadWholeFile(file);
    // Giving up here keeps an existing but unreadable file from being replaced by one holding just
    // the new run.
    if (!old) return false;
    text = std::move(*old);
    // Without this, a file lacking its final line break would have the new run joined to its last
    // line, spoiling both.
    if (!text.empty() && text.back() != '\n') text += '\n';
  } else {
    text = std::string(kHeader) + '\n';
    std::filesystem::create_directories(file.parent_path(), ec);
  }
  text += LineOf(run) + '\n';
  return WriteFileAtomically(file, text);
}

std::vector<RunRecord> ReadRuns(const std::filesystem::path& file) {
  std::vector<RunRecord> runs;
  const std::optional<std::string> text = ReadWholeFile(file);
  // A file that cannot be read looks the same to the caller as one without runs.
  if (!text) return runs;
  ForEachLine(*text, [&](std::string_view line) {
    // A fresh record per line, so nothing from a refused line carries over into the next.
    RunRecord r;
    if (line != kHeader && ParseLine(line, r)) runs.push_back(std::move(r));
  });
  return runs;
}

bool RunFile::Keep(const RunRecord& run) { return AppendRun(file_, run); }

std::vector<RunRecord> RunFile::Runs() { return ReadRuns(file_); }

}  // namespace zm::typing
