#pragma once
// Starting with the desktop: an XDG autostart entry in the user's own config folder
// ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart), which the desktop reads at login.
// Nothing is ever written to the system's folders.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/program_folders.h"

namespace zm {

struct AutostartEntry {
  std::string desktopId;          // the name of the entry, as the installed menu entry's
  std::string name;               // what the desktop's session settings show
  std::filesystem::path program;  // started by absolute path
  std::filesystem::path folder;   // its current folder; none for the user's home
};

// The entry's file for `desktopId`; empty when the environment names no home.
std::filesystem::path AutostartFile(const UserEnvironment& environment, std::string_view desktopId);

// The entry's text, its values escaped as desktop entries ask.
std::string AutostartText(const AutostartEntry& entry);

// Writes the entry atomically, making the folder; false when it cannot be written.
bool WriteAutostart(const std::filesystem::path& file, const AutostartEntry& entry);

// Removes the entry; true when none is left.
bool RemoveAutostart(const std::filesystem::path& file);

}  // namespace zm
