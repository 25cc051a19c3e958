// The thinking time as the window shows it: "weiter", "stop", "Zeigen", the speed bar, the box
// "Stop", the time-out, and that one countdown runs however often it is restarted.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "tests/window/scripted_game.h"

namespace {

// This is the text that "weiter" shuffles before any turn has chosen an animal; the first slot
// expects it in both the output and the solution box.
const QString kStartText = "Er stand auf seines Schlosses Zinnen";

// The reveal: snake back at its start, score box at the top, the solution open to typing.
void VerifyRevealed(ScriptedGame& game) {
  const Controls& c = game.controls();
  QCOMPARE(game.window().snakeTop(), 10.0f);
  QCOMPARE(game.window().scoreBoxTop(), 0.0f);
  QVERIFY(c.txtSuchwort->isVisible());
  QVERIFY(c.cmdSortieren->isVisible());
  QCOMPARE(game.window().turnState().varMischerStop, std::optional<int>(1));
}

}  // namespace

// Each slot builds its own ScriptedGame and first checks that the window is exposed, so no state
// carries over from one slot to the next.
class CountdownWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void weiterBeforeFirstTurnRunsOnTheStartText();
  void stopEndsAfterTheCurrentWait();
  void zeigenBeforeHalfTimeKeepsTheScore();
  void speedBarShowsAndSetsTheStep_data();
  void speedBarShowsAndSetsTheStep();
  void stopBoxHoldsTheSnake();
  void wholeTurnEndsInTimeOut_data();
  void wholeTurnEndsInTimeOut();
  void manyWeiterClicksLeaveOneCountdown();
};

void CountdownWindowTest::weiterBeforeFirstTurnRunsOnTheStartText() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  const float layoutTop = game.window().snakeTop();
  // Before any turn, the layout puts the snake strictly between 5 and 10, and "weiter" goes on
  // from there rather than from 10.
  QVERIFY2(layoutTop > 5.0f && layoutTop < 10.0f, qPrintable(QString::number(layoutTop)));

  game.click(c.Command3);

  QCOMPARE(game.window().snakeTop(), layoutTop + 1.0f);
  // The score box stays 10 above the snake, so a snake at 7 puts the box at −3.
  QCOMPARE(game.window().scoreBoxTop(), game.window().snakeTop() - 10.0f);
  QVERIFY2(SameLetters(c.txtAusgabe->text(), kStartText), qPrintable(c.txtAusgabe->text()));
  // Before the first turn the score box holds no number: the penalty counts it as 0.
  while (game.window().snakeTop() <= 50.0f) {
    QCOMPARE(c.txtPunkte->text(), QString("Punkte"));
    QVERIFY(game.endWait());
  }
  // Once the snake passes 50, the penalty of 2 applies to the empty score, counted as 0, giving
  // "-2" with no leading space.
  QCOMPARE(c.txtPunkte->text(), QString("-2"));
  while (game.window().countdownRunning()) QVERIFY(game.endWait());
  QCOMPARE(c.txtPunkte->text(), QString("0"));
  VerifyRevealed(game);
  QCOMPARE(c.txtSuchwort->text(), kStartText);
}

void CountdownWindowTest::stopEndsAfterTheCurrentWait() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  game.random().queuePosition(3);  // Adler
  game.click(c.Command2);
  QVERIFY(game.endWait());
  // Starting a turn puts the snake at 11 at once, and one wait moves it to 12.
  QCOMPARE(game.window().snakeTop(), 12.0f);

  game.click(c.Command4);
  QVERIFY(game.window().countdownRunning());
  const QString shuffled = c.txtAusgabe->text();
  // The shuffled text and the draw count are saved, so after the wait the test can show that no
  // step, shuffle or draw happened.
  const int draws = game.random().draws();
  QVERIFY(game.endWait());

  QVERIFY(!game.window().countdownRunning());
  QVERIFY(!game.timer().waiting());
  QCOMPARE(game.window().snakeTop(), 12.0f);
  // 12 − 10 = 2, the box's usual offset from the snake.
  QCOMPARE(game.window().scoreBoxTop(), 2.0f);
  QCOMPARE(c.txtAusgabe->text(), shuffled);
  QCOMPARE(game.random().draws(), draws);
  QVERIFY(!c.txtSuchwort->isVisible());

  // "weiter" goes on from where the snake stopped, with a step at once.
  game.click(c.Command3);
  QVERIFY(game.window().countdownRunning());
  QCOMPARE(game.window().snakeTop(), 13.0f);
}

void CountdownWindowTest::zeigenBeforeHalfTimeKeepsTheScore() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  game.random().queuePosition(52);  // Ameisenlöwe, a long name
  game.click(c.Command2);
  QVERIFY(game.endWait());

  game.click(c.Command1);

  // A long name starts at 7, and revealing before the snake passes 50 leaves that score as it
  // stood.
  QCOMPARE(c.txtPunkte->text(), QString("7"));
  QCOMPARE(c.txtSuchwort->text(), QString("Ameisenlöwe"));
  VerifyRevealed(game);
  // The countdown ends at its next flag test, without another tick.
  QVERIFY(game.endWait());
  QVERIFY(!game.window().countdownRunning());
  QCOMPARE(game.window().snakeTop(), 10.0f);

  // "weiter" runs again from 10 with the score as it stood, and times out as usual.
  game.click(c.Command3);
  QCOMPARE(game.window().snakeTop(), 11.0f);
  while (game.window().snakeTop() <= 50.0f) QVERIFY(game.endWait());
  // 7 − 2 = 5 once the snake passes 50; the penalized score is expected with a leading space,
  // unlike the start score.
  QCOMPARE(c.txtPunkte->text(), QString(" 5"));
  while (game.window().countdownRunning()) QVERIFY(game.endWait());
  QCOMPARE(c.txtPunkte->text(), QString("0"));
  VerifyRevealed(game);
}

void CountdownWindowTest::speedBarShowsAndSetsTheStep_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("speed");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<float>("step");
  // Each speed gives a step of 11 − 2 × speed per tick: speed 1 gives 9, speed 3 gives 5, and
  // speed 5 gives 1.
  QTest::newRow("1") << 5 << 1 << "1" << 9.0f;
  QTest::newRow("2") << 5 << 2 << "2" << 7.0f;
  QTest::newRow("3") << 5 << 3 << "3" << 5.0f;
  QTest::newRow("4") << 5 << 4 << "4" << 3.0f;
  // Starting from 1 ensures that setting 5 really changes the bar's value.
  QTest::newRow("back to 5") << 1 << 5 << "5" << 1.0f;
}

void CountdownWindowTest::speedBarShowsAndSetsTheStep() {
  QFETCH(int, from);
  QFETCH(int, speed);
  QFETCH(QString, shown);
  QFETCH(float, step);
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  c.HScroll1->setValue(from);
  game.random().queuePosition(3);
  game.click(c.Command2);
  const float before = game.window().snakeTop();

  c.HScroll1->setValue(speed);

  QCOMPARE(c.Text1->text(), shown);
  // A new speed shows in Text1 at once, but the snake does not move until the next tick, which
  // then uses the new step.
  QCOMPARE(game.window().snakeTop(), before);
  QVERIFY(game.endWait());
  QCOMPARE(game.window().snakeTop(), before + step);
}

void CountdownWindowTest::stopBoxHoldsTheSnake() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  game.random().queuePosition(3);
  game.click(c.Command2);
  QCOMPARE(game.window().snakeTop(), 11.0f);

  c.chkStop->setChecked(true);
  // While the box is checked, each tick keeps the snake at 11 and the score box at 1, but still
  // draws random numbers.
  for (int tick = 0; tick < 3; ++tick) {
    const int draws = game.random().draws();
    QVERIFY(game.endWait());
    QCOMPARE(game.window().snakeTop(), 11.0f);
    QCOMPARE(game.window().scoreBoxTop(), 1.0f);
    QVERIFY2(game.random().draws() > draws, "the held tick still shuffles");
  }
  QVERIFY(game.window().countdownRunning());

  c.chkStop->setChecked(false);
  QVERIFY(game.endWait());
  // Once unchecked, the next tick steps by 1 again, the step of the default speed 5.
  QCOMPARE(game.window().snakeTop(), 12.0f);
}

void CountdownWindowTest::wholeTurnEndsInTimeOut_data() {
  QTest::addColumn<int>("speed");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("startScore");
  QTest::addColumn<QString>("penaltyScore");
  QTest::addColumn<int>("penaltyTick");
  QTest::addColumn<int>("timeOutTick");
  QTest::newRow("speed 1, short name") << 1 << 3 << "5"
                                       << " 3" << 5 << 10;
  QTest::newRow("speed 2, long name") << 2 << 52 << "7"
                                      << " 5" << 6 << 13;
  QTest::newRow("speed 3, exactly 50 takes no penalty") << 3 << 3 << "5"
                                                        << " 3" << 9 << 18;
  QTest::newRow("speed 4") << 4 << 3 << "5"
                           << " 3" << 14 << 30;
  QTest::newRow("speed 5") << 5 << 52 << "7"
                           << " 5" << 41 << 90;
}

void CountdownWindowTest::wholeTurnEndsInTimeOut() {
  QFETCH(int, speed);
  QFETCH(int, position);
  QFETCH(QString, startScore);
  QFETCH(QString, penaltyScore);
  QFETCH(int, penaltyTick);
  QFETCH(int, timeOutTick);
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  c.HScroll1->setValue(speed);
  game.random().queuePosition(position);

  game.click(c.Command2);

  // At check n the snake stands at 10 + n × step. At speed 3 (step 5), check 8 sits at exactly 50
  // without penalty, check 9 at 55 takes it, and check 18 reaches 100 and finds the countdown
  // ended.
  int tick = 1;
  int tickOfPenalty = 0;
  while (game.window().countdownRunning()) {
    // Only the first change of the score is recorded, and it must be exactly the start score minus
    // 2.
    if (tickOfPenalty == 0 && c.txtPunkte->text() != startScore) {
      QCOMPARE(c.txtPunkte->text(), penaltyScore);
      tickOfPenalty = tick;
    }
    QVERIFY(game.endWait());
    ++tick;
  }
  QCOMPARE(tickOfPenalty, penaltyTick);
  QCOMPARE(tick, timeOutTick);
  QCOMPARE(c.txtPunkte->text(), QString("0"));
  QVERIFY(!game.timer().waiting());
  VerifyRevealed(game);
}

void CountdownWindowTest::manyWeiterClicksLeaveOneCountdown() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  game.random().queuePosition(3);
  game.click(c.Command2);
  // Held, so that the thousand first ticks leave the snake where it is.
  c.chkStop->setChecked(true);

  // With the box checked, a thousand "weiter" clicks cannot move the snake.
  for (int click = 0; click < 1000; ++click) game.click(c.Command3);

  QVERIFY(game.window().countdownRunning());
  QCOMPARE(game.window().snakeTop(), 11.0f);
  c.chkStop->setChecked(false);
  // A single wait advancing the snake by exactly one step, from 11 to 12, shows that the clicks
  // left a single countdown running.
  QVERIFY(game.endWait());
  QCOMPARE(game.window().snakeTop(), 12.0f);
  game.click(c.Command4);
  QVERIFY(game.endWait());
  QVERIFY(!game.window().countdownRunning());
  // "stop" must leave no countdown and no pending wait once the current wait ends.
  QVERIFY(!game.timer().waiting());
}

QTEST_MAIN(CountdownWindowTest)
#include "countdown_window_test.moc"
