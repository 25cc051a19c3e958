// How the program ends: "Ende" and closing the window. Ending takes the process with it, so
// each case runs in a child: this same executable, started again with a mode argument.

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "window/game_window.h"

namespace {

const char* const kClickEnde = "--click-ende";
const char* const kCloseDuringCountdown = "--close-during-countdown";
// What a child returns when the way out under test left it running.
constexpr int kStillRunning = 3;
constexpr int kChildTimeoutMs = 10000;

// "Ende" must end the process inside the click; returning from the click is a failure.
int ClickEnde(int argc, char* argv[]) {
  QApplication app(argc, argv);
  GameWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return kStillRunning;
  QTest::mouseClick(window.controls().cmdEnde, Qt::LeftButton);
  return kStillRunning;
}

// Closing the window during a turn ends the event loop, with the countdown still running.
int CloseDuringCountdown(int argc, char* argv[]) {
  QApplication app(argc, argv);
  GameWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return kStillRunning;
  QTest::mouseClick(window.controls().Command2, Qt::LeftButton);
  if (!window.countdownRunning()) return kStillRunning;
  // Late enough for one real tick and its wait to have begun.
  QTimer::singleShot(1200, &window, &QWidget::close);
  return app.exec();
}

}  // namespace

class EndTest : public QObject {
  Q_OBJECT

 private slots:
  void programEnds_data();
  void programEnds();
};

void EndTest::programEnds_data() {
  QTest::addColumn<QString>("mode");
  QTest::newRow("Ende") << kClickEnde;
  QTest::newRow("window closed during a countdown") << kCloseDuringCountdown;
}

void EndTest::programEnds() {
  QFETCH(QString, mode);
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(), {mode});
  QVERIFY(child.waitForStarted());
  const bool finished = child.waitForFinished(kChildTimeoutMs);
  if (!finished) {
    child.kill();
    child.waitForFinished();
  }
  QVERIFY(finished);
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char* argv[]) {
  if (argc > 1 && std::strcmp(argv[1], kClickEnde) == 0) return ClickEnde(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], kCloseDuringCountdown) == 0) {
    return CloseDuringCountdown(argc, argv);
  }
  QApplication app(argc, argv);
  EndTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "end_test.moc"
