#pragma once
// What every tool answers alike: --help shows how it is used and --version its version, on
// standard output with status 0; an option it does not know, or one without its value, is a
// single line on standard error with status 2.

#include <cstdio>
#include <string>
#include <string_view>

namespace zm::tools {

inline constexpr int kUsageError = 2;

struct Tool {
  const char* name;
  const char* usage;  // the one line after "usage: "
  const char* help;   // what --help adds below it
};

inline int ShowHelp(const Tool& tool) {
  std::printf("usage: %s\n%s", tool.usage, tool.help);
  return 0;
}

inline int ShowVersion(const Tool& tool) {
  std::printf("%s %s\n", tool.name, ZM_VERSION);
  return 0;
}

inline int UsageError(const Tool& tool, const std::string& message) {
  std::fprintf(stderr, "%s: %s (%s --help shows the usage)\n", tool.name, message.c_str(),
               tool.name);
  return kUsageError;
}

inline int UnknownOption(const Tool& tool, std::string_view option) {
  return UsageError(tool, "unknown option " + std::string(option));
}

// A lone "-" is no option; "--" itself ends the options where a tool allows that.
inline bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

}  // namespace zm::tools
