#include "platform/single_instance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

namespace zm {
namespace {

using Clock = std::chrono::steady_clock;

// How long a start waits for the running instance to listen and answer: a cap for one that
// is still starting on a busy machine, after which the start gives up and says so.
constexpr std::chrono::seconds kPatience{30};

constexpr std::size_t kLongestRequest = 16;

QByteArray RequestLine(InstanceRequest request) {
  return request == InstanceRequest::Toggle ? QByteArrayLiteral("toggle\n")
                                            : QByteArrayLiteral("show\n");
}

// Only the user's own processes may ask for a window, and only theirs may answer.
bool PeerIsThisUser(int descriptor) {
  ucred peer = {};
  socklen_t size = sizeof peer;
  return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == ::getuid();
}

enum class HandOver { Taken, NotListening, Refused };

// One try at handing `request` to the instance listening at `socketPath`, with plain sockets:
// no application object exists yet, and none is wanted.
HandOver TryHandOver(const QString& socketPath, InstanceRequest request,
                     Clock::time_point deadline) {
  const QByteArray path = QFile::encodeName(socketPath);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return HandOver::Refused;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return HandOver::Refused;
  HandOver outcome = HandOver::Refused;
  if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    outcome = HandOver::NotListening;
  } else if (PeerIsThisUser(descriptor)) {
    const QByteArray line = RequestLine(request);
    if (::send(descriptor, line.constData(), static_cast<std::size_t>(line.size()), MSG_NOSIGNAL) ==
        line.size()) {
      std::string answer;
      char byte = 0;
      pollfd waiting{descriptor, POLLIN, 0};
      while (answer.size() < 3 && Clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (::poll(&waiting, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        if (::recv(descriptor, &byte, 1, 0) != 1) break;
        answer.push_back(byte);
      }
      if (answer == "ok\n") outcome = HandOver::Taken;
    }
  }
  ::close(descriptor);
  return outcome;
}

}  // namespace

SingleInstance::SingleInstance(std::unique_ptr<QLockFile> lock, QString socketPath)
    : lock_(std::move(lock)), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketPathFor(const std::filesystem::path& folder, const char* program) {
  QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty() || QDir::isRelativePath(runtime)) runtime = QDir::tempPath();
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::weakly_canonical(folder, error);
  const QByteArray name = QCryptographicHash::hash(
      QFile::encodeName(QString::fromStdString((error ? folder : whole).string())),
      QCryptographicHash::Sha1);
  return runtime + QStringLiteral("/qinghe-%1-%2")
                       .arg(QLatin1String(program), QLatin1String(name.toHex().left(16)));
}

bool SingleInstance::Listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Left by an instance that was killed; the lock says that none runs now.
  QLocalServer::removeServer(socketPath_);
  if (!server_->listen(socketPath_)) return false;
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::TakeConnection);
  return true;
}

void SingleInstance::TakeConnection() {
  while (QLocalSocket* peer = server_->nextPendingConnection()) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    if (!PeerIsThisUser(static_cast<int>(peer->socketDescriptor()))) {
      peer->abort();
      continue;
    }
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
      if (!peer->canReadLine()) {
        if (peer->bytesAvailable() > static_cast<qint64>(kLongestRequest)) peer->abort();
        return;
      }
      const QByteArray line = peer->readLine(kLongestRequest + 1);
      if (line == RequestLine(InstanceRequest::Show)) {
        emit Requested(InstanceRequest::Show);
      } else if (line == RequestLine(InstanceRequest::Toggle)) {
        emit Requested(InstanceRequest::Toggle);
      } else {
        peer->abort();
        return;
      }
      peer->write("ok\n");
      peer->disconnectFromServer();
    });
  }
}

InstanceClaim ClaimInstance(const std::filesystem::path& folder, const char* program,
                            InstanceRequest request) {
  if (folder.empty()) return {};
  auto lock = std::make_unique<QLockFile>(
      QString::fromStdString((folder / (std::string(program) + ".lock")).string()));
  // A lock is stale only when its process is gone: a busy instance keeps its learner.
  lock->setStaleLockTime(0);
  const QString socketPath = SingleInstance::SocketPathFor(folder, program);
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    if (lock->tryLock(0))
      return {std::make_unique<SingleInstance>(std::move(lock), socketPath), std::nullopt};
    // A folder that takes no lock file: the program runs alone, as it always did.
    if (lock->error() != QLockFile::LockFailedError) return {};
    switch (TryHandOver(socketPath, request, deadline)) {
      case HandOver::Taken:
        return {nullptr, 0};
      case HandOver::Refused:
        std::fprintf(stderr, "%s: another %s runs for %s but refused to show itself\n", program,
                     program, folder.c_str());
        return {nullptr, 1};
      case HandOver::NotListening:
        // Still starting, or just ended: its lock tells which at the next turn.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        break;
    }
  }
  std::fprintf(stderr, "%s: another %s runs for %s but does not answer\n", program, program,
               folder.c_str());
  return {nullptr, 1};
}

}  // namespace zm
