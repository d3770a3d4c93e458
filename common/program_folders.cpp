#include "common/program_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/atomic_file.h"

namespace zm {
namespace {

namespace fs = std::filesystem;

// Both come from the build: the package's name, and where its data folder lies seen from the
// folder the programs are installed in.
constexpr const char* kPackage = ZM_PACKAGE;
constexpr const char* kDataFromProgram = ZM_DATA_FROM_PROGRAM;

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool HoldsDataSet(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "data", ec);
}

// Root may write anywhere its file system lets it, so this tells a read-only mount only.
bool TakesFiles(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

// The base folder an XDG variable names, or `fallback` below HOME; empty when neither is usable.
fs::path BaseFolder(const std::optional<std::string>& variable,
                    const std::optional<std::string>& home, const char* fallback) {
  if (variable && fs::path(*variable).is_absolute()) return fs::path(*variable);
  if (home && fs::path(*home).is_absolute()) return fs::path(*home) / fallback;
  return {};
}

// Makes `folder` and any missing parents, each private to the user as the XDG rules ask.
std::optional<FolderProblem> MakeFolder(const fs::path& folder) {
  if (folder.empty())
    return FolderProblem{folder, std::make_error_code(std::errc::no_such_file_or_directory)};
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return std::nullopt;
  if (const fs::path parent = folder.parent_path(); parent != folder) {
    if (auto problem = MakeFolder(parent)) return FolderProblem{folder, problem->error};
  }
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return FolderProblem{folder, std::error_code(errno, std::generic_category())};
  }
  return std::nullopt;
}

}  // namespace

fs::path UserConfigHome(const UserEnvironment& environment) {
  return BaseFolder(environment.configHome, environment.home, ".config");
}

UserEnvironment UserEnvironment::OfProcess() {
  return {Variable("HOME"), Variable("XDG_DATA_HOME"), Variable("XDG_CONFIG_HOME")};
}

fs::path RunningProgramFolder(const char* argv0) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  return fs::absolute(argv0, ec).parent_path();
}

ProgramFolders FoldersBesideProgram(const fs::path& programFolder, const fs::path& currentFolder) {
  ProgramFolders folders;
  folders.program = folders.data = folders.learner = programFolder;
  folders.work = folders.settings = currentFolder;
  return folders;
}

ProgramFolders FindProgramFolders(const fs::path& programFolder, const fs::path& currentFolder,
                                  const UserEnvironment& environment) {
  // An installed data folder marks an installation even where the program folder takes files
  // (root's, or a prefix in the home): nothing is ever written beside installed programs.
  const fs::path shared = (programFolder / kDataFromProgram).lexically_normal();
  const bool installed = HoldsDataSet(shared);
  if (!installed && TakesFiles(programFolder))
    return FoldersBesideProgram(programFolder, currentFolder);
  ProgramFolders folders;
  folders.program = programFolder;
  folders.data = installed ? shared : programFolder;
  folders.perUser = true;
  const fs::path dataHome = BaseFolder(environment.dataHome, environment.home, ".local/share");
  const fs::path configHome = UserConfigHome(environment);
  if (!dataHome.empty()) folders.learner = folders.work = dataHome / kPackage;
  if (!configHome.empty()) folders.settings = configHome / kPackage;
  return folders;
}

ProgramFolders ProgramFoldersOfProcess(const char* argv0) {
  std::error_code ec;
  fs::path current = fs::current_path(ec);
  // A current folder that has gone still answers to ".".
  if (ec) current = ".";
  return FindProgramFolders(RunningProgramFolder(argv0), current, UserEnvironment::OfProcess());
}

std::optional<FolderProblem> PrepareLearnerFolder(const ProgramFolders& folders) {
  if (!folders.perUser) return std::nullopt;
  const fs::path users = folders.learner.empty() ? fs::path() : folders.learner / "users";
  if (auto problem = MakeFolder(users)) return problem;
  // The edited help is written here; the shipped help is read until then.
  if (auto problem = MakeFolder(folders.learner / "help")) return problem;
  const fs::path document = users / "user0.dat";
  std::error_code ec;
  if (fs::exists(document, ec) || ec) return std::nullopt;
  // Without a shipped default there is nothing to copy; the trainer tells the learner.
  const std::optional<std::string> shipped = ReadWholeFile(folders.data / "users" / "user0.dat");
  if (!shipped) return std::nullopt;
  if (!WriteFileAtomically(document, *shipped)) {
    return FolderProblem{users, std::error_code(errno != 0 ? errno : EIO, std::generic_category())};
  }
  return std::nullopt;
}

std::optional<FolderProblem> PrepareSettingsFolder(const ProgramFolders& folders) {
  if (!folders.perUser) return std::nullopt;
  return MakeFolder(folders.settings);
}

}  // namespace zm
