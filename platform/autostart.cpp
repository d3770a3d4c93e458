#include "platform/autostart.h"

#include <system_error>

#include "common/atomic_file.h"

namespace zm {
namespace {

// A string value: backslashes and control characters as escapes.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The program in double quotes, as the Exec key takes a path with blanks or reserved
// characters; inside them ", `, $ and \ take a backslash, and the value is escaped again as a
// string.
std::string QuotedProgram(const std::filesystem::path& program) {
  std::string quoted = "\"";
  for (const char c : program.string()) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return Escaped(quoted);
}

}  // namespace

std::filesystem::path AutostartFile(const UserEnvironment& environment,
                                    std::string_view desktopId) {
  const std::filesystem::path config = UserConfigHome(environment);
  if (config.empty()) return {};
  return config / "autostart" / (std::string(desktopId) + ".desktop");
}

std::string AutostartText(const AutostartEntry& entry) {
  std::string text = "[Desktop Entry]\nType=Application\nName=" + Escaped(entry.name) +
                     "\nExec=" + QuotedProgram(entry.program) + "\nIcon=" + entry.desktopId +
                     "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
  if (!entry.folder.empty()) text += "Path=" + Escaped(entry.folder.string()) + "\n";
  return text;
}

bool WriteAutostart(const std::filesystem::path& file, const AutostartEntry& entry) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return !error && WriteFileAtomically(file, AutostartText(entry));
}

bool RemoveAutostart(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  return !error;
}

}  // namespace zm
