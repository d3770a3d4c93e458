#pragma once
// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C, the terminal going away) as a Qt
// signal on the UI thread, so that a program asked to end saves as its own quit command does.
// The handler only writes the signal's number into a socket pair; the event loop reads it.

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace zm {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // Takes over the three signals for the life of this object; one object per process.
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  // On the thread that made this object, once for each signal that came.
  void Received(int signalNumber);

 private:
  void ReadPending();

  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zm
