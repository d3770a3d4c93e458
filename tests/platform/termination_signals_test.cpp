// The termination signals reach the event loop as Received, however many come and in whatever
// order, and the program gets the system's own handling back once the object is gone.

#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

namespace zm {
namespace {

bool HandledByDefault(int signalNumber) {
  struct sigaction current = {};
  ::sigaction(signalNumber, nullptr, &current);
  return current.sa_handler == SIG_DFL;
}

class TerminationSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void EachSignalArrivesOnTheLoopInOrder() {
    TerminationSignals endRequests;
    QSignalSpy received(&endRequests, &TerminationSignals::Received);
    // Raised before the loop runs, as a signal that comes while a handler is busy: nothing is
    // lost, nothing is delivered inside the handler.
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT, SIGTERM}) ::raise(signalNumber);
    QCOMPARE(received.count(), 0);
    QVERIFY(QTest::qWaitFor([&] { return received.count() == 4; }, 60000));
    QCOMPARE(received.at(0).at(0).toInt(), SIGTERM);
    QCOMPARE(received.at(1).at(0).toInt(), SIGHUP);
    QCOMPARE(received.at(2).at(0).toInt(), SIGINT);
    QCOMPARE(received.at(3).at(0).toInt(), SIGTERM);
  }

  void TheSystemHandlesThemAgainAfterwards() {
    {
      TerminationSignals endRequests;
      QVERIFY(!HandledByDefault(SIGTERM));
    }
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
      QVERIFY(HandledByDefault(signalNumber));
    // A second object takes them over afresh.
    TerminationSignals again;
    QSignalSpy received(&again, &TerminationSignals::Received);
    ::raise(SIGHUP);
    QVERIFY(received.wait(60000));
    QCOMPARE(received.at(0).at(0).toInt(), SIGHUP);
  }
};

}  // namespace
}  // namespace zm

QTEST_GUILESS_MAIN(zm::TerminationSignalsTest)
#include "termination_signals_test.moc"
