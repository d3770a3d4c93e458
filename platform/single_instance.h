#pragma once
// One running instance of a program for each folder of the learner's files: the first start
// holds a lock file in that folder and listens on a local socket named after it; a later start
// for the same folder hands its request to the running one and ends. A lock left by a process
// that no longer runs (killed, crashed) is taken over without a question.

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

class QLocalServer;
class QLockFile;

namespace zm {

// What a start asks of the running instance.
enum class InstanceRequest { Show, Toggle };

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // Holds the lock of `program` in `folder` and, once Listen has run, takes requests.
  SingleInstance(std::unique_ptr<QLockFile> lock, QString socketPath);
  ~SingleInstance() override;

  // Listens for later starts; needs the application object. False when the socket cannot be
  // made: the instance runs on, alone, and later starts wait for it in vain.
  bool Listen();

  // Where the running instance of `program` for `folder` listens: in the user's runtime folder,
  // under a name made from the folder.
  static QString SocketPathFor(const std::filesystem::path& folder, const char* program);

 signals:
  void Requested(InstanceRequest request);

 private:
  void TakeConnection();

  std::unique_ptr<QLockFile> lock_;
  QString socketPath_;
  QLocalServer* server_ = nullptr;
};

// What a start finds.
struct InstanceClaim {
  // Set when this start is the one that runs: it holds the lock.
  std::unique_ptr<SingleInstance> instance;
  // Set when the start is to end at once with this status: 0 when the running instance took
  // the request, 1 when it did not answer (told on standard error).
  std::optional<int> endStatus;
};

// Claims `folder` for `program`, before any window system is asked for. Where the folder takes
// no lock file, the program runs as it always did, without either.
InstanceClaim ClaimInstance(const std::filesystem::path& folder, const char* program,
                            InstanceRequest request);

}  // namespace zm
