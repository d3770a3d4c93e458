#include "platform/program_options.h"

#include <array>
#include <string_view>

namespace zm {
namespace {

// Qt's own options, which QGuiApplication, QApplication and the X11 backend take out of argv
// themselves; a desktop that restores a session starts the program with -session.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "geometry"};
constexpr std::array<std::string_view, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                   "sync"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  for (const std::string_view known : names) {
    if (known == name) return true;
  }
  return false;
}

}  // namespace

std::optional<int> ReadProgramOptions(int argc, char** argv, const tools::Tool& program,
                                      ProgramOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return tools::ShowHelp(program);
    if (arg == "--version") return tools::ShowVersion(program);
    if (arg == "--toggle") {
      options.toggle = true;
      continue;
    }
    if (!tools::IsOption(arg))
      return tools::UsageError(program, "unexpected argument " + std::string(arg));
    // Qt reads its options with one dash or two, and a value as the next argument.
    const std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
    if (Contains(kQtFlags, name)) continue;
    if (!Contains(kQtOptionsWithValue, name)) return tools::UnknownOption(program, arg);
    if (++i == argc) return tools::UsageError(program, std::string(arg) + " needs a value");
  }
  return std::nullopt;
}

}  // namespace zm
