#pragma once
// Where the programs of the suite find their data and keep the learner's files.
//
// Run from the program folder the build stages (its data beside the programs, the folder
// writable), everything lives where it always has: the data and the learner's document beside
// the programs, the unit backups, the general help and codepeek.ini in the current folder.
// Installed, the programs share a read-only data folder (share/<package>/ beside bin/) and each
// user keeps their own files in the XDG base folders: the document, its dump and backups and
// the edited help under $XDG_DATA_HOME/<package>/, codepeek.ini under $XDG_CONFIG_HOME/<package>/.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace zm {

// The variables that place a user's files; none when unset.
struct UserEnvironment {
  std::optional<std::string> home;        // HOME
  std::optional<std::string> dataHome;    // XDG_DATA_HOME
  std::optional<std::string> configHome;  // XDG_CONFIG_HOME

  static UserEnvironment OfProcess();
};

struct ProgramFolders {
  // The folder of the running program.
  std::filesystem::path program;
  // The data as shipped: data/, help/, images/, duda.ttf and the default users/user0.dat.
  std::filesystem::path data;
  // users/user0.dat (the learner's document) with its dump, and the unit help once edited.
  std::filesystem::path learner;
  // users/ with the unit backups, and the general help once edited.
  std::filesystem::path work;
  // The folder of codepeek.ini.
  std::filesystem::path settings;
  // The learner's files live in the user's own folders, apart from the data. An empty learner,
  // work or settings folder then means the environment names none (no usable HOME).
  bool perUser = false;
};

// A folder for the user's files that is not there and cannot be made. An empty folder: the
// environment names none.
struct FolderProblem {
  std::filesystem::path folder;
  std::error_code error;
};

// The folder of the running program; `argv0` serves where /proc does not tell.
std::filesystem::path RunningProgramFolder(const char* argv0);

// Everything beside the program, as the build stages it: data, document and unit help in
// `programFolder`, backups, general help and codepeek.ini in `currentFolder`.
ProgramFolders FoldersBesideProgram(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& currentFolder);

// The folders of a program in `programFolder`, started in `currentFolder`. Installed (the data
// set in share/<package>/ beside the program's bin/), or run from a program folder that takes no
// files (a read-only copy of the staged one, which then holds the data), the user's files go to
// the XDG folders; otherwise everything stays as the build stages it. An XDG variable that is
// unset, empty or relative is ignored, as the XDG base directory rules ask.
ProgramFolders FindProgramFolders(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& currentFolder,
                                  const UserEnvironment& environment);

// The user's config base folder ($XDG_CONFIG_HOME, else ~/.config); empty when neither is usable.
std::filesystem::path UserConfigHome(const UserEnvironment& environment);

// The folders of this process: its program, its current folder and its environment.
ProgramFolders ProgramFoldersOfProcess(const char* argv0);

// Makes the folders for the learner's files and, when the learner has no document yet, copies
// the shipped default there; a document that exists is never replaced. Nothing to do when the
// files live beside the program.
std::optional<FolderProblem> PrepareLearnerFolder(const ProgramFolders& folders);

// Makes the folder for codepeek.ini when the settings live in the user's own folders.
std::optional<FolderProblem> PrepareSettingsFolder(const ProgramFolders& folders);

}  // namespace zm
