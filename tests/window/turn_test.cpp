// "Tier": the draw, the start score, the sorted and shuffled letters, the hint mode, and the
// countdown that the new turn starts.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "tests/window/scripted_game.h"

// Drives the window's "Tier" button through a ScriptedGame and checks what a new turn shows. Each
// test makes a fresh game and checks that it is exposed. It then queues the draw positions that
// the game's random source will hand out, and only after that clicks Command2, because the draw
// happens inside the click. Data-driven slots pair a _data function, which adds one row per case,
// with a body that fetches that row's columns by name. Each endWait lets one countdown tick pass,
// so snakeTop, scoreBoxTop and the score can be checked tick by tick.
class TurnTest : public QObject {
  Q_OBJECT

 private slots:
  void newTurnShowsTheDrawnName_data();
  void newTurnShowsTheDrawnName();
  void optionsSetHintModeAndLetters_data();
  void optionsSetHintModeAndLetters();
  void maxTenDrawsAgainForLongNames_data();
  void maxTenDrawsAgainForLongNames();
  void tierDuringCountdownStartsAFreshTurn();
};

// The column names must match the QFETCH names in the body. The rows pin down that a name of 10
// letters starts at 5 points and one of 11 at 7. In the expected sorted texts capitals come before
// small letters, umlauts come after them, and the blank of "Tasmanischer Teufel" shows as a
// leading '~'.
void TurnTest::newTurnShowsTheDrawnName_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("score");
  QTest::addColumn<QString>("sorted");
  QTest::newRow("first position after Aal") << 3 << "Adler"
                                            << "5"
                                            << "Adelr";
  QTest::newRow("10 letters count as short") << 44 << "Ameisenbär"
                                             << "5"
                                             << "Abeeimnsär";
  QTest::newRow("11 letters count as long") << 52 << "Ameisenlöwe"
                                            << "7"
                                            << "Aeeilmnswöe";
  QTest::newRow("name with a blank") << 5190 << "Tasmanischer Teufel"
                                     << "7"
                                     << "~TTaaceeefhimnrssul";
  QTest::newRow("last drawable position") << 6149 << "Floh"
                                          << "5"
                                          << "Floh";
}

void TurnTest::newTurnShowsTheDrawnName() {
  QFETCH(int, position);
  QFETCH(QString, name);
  QFETCH(QString, score);
  QFETCH(QString, sorted);
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  // A reveal first, so that the new turn has the solution box and "Sortieren" to hide.
  game.click(c.Command1);
  QVERIFY(c.txtSuchwort->isVisible());

  // Queued after the reveal, so that only the new turn's draw takes this position.
  game.random().queuePosition(position);
  game.click(c.Command2);

  QCOMPARE(c.txtSuchwort->text(), name);
  QVERIFY(!c.txtSuchwort->isVisible());
  QVERIFY(!c.cmdSortieren->isVisible());
  QCOMPARE(c.txtPunkte->text(), score);
  QCOMPARE(c.txtSortiert->text(), sorted);
  // The shuffle order is random, so only the letters are compared; QVERIFY2 prints the actual text
  // when the check fails.
  QVERIFY2(SameLetters(c.txtAusgabe->text(), name), qPrintable(c.txtAusgabe->text()));
  // A new turn sets both values to 0 rather than leaving them empty.
  QCOMPARE(game.window().turnState().varAbgezogen, std::optional<int>(0));
  QCOMPARE(game.window().turnState().varMischerStop, std::optional<int>(0));

  // The first tick comes within the click: one step of speed 5 from the start at 10.
  QVERIFY(game.window().countdownRunning());
  QCOMPARE(game.window().snakeTop(), 11.0f);
  QCOMPARE(game.window().scoreBoxTop(), 1.0f);
  // The second tick moves each by one more step, from 11 to 12 and from 1 to 2, and leaves the
  // start score unchanged.
  QVERIFY(game.endWait());
  QCOMPARE(game.window().snakeTop(), 12.0f);
  QCOMPARE(game.window().scoreBoxTop(), 2.0f);
  QCOMPARE(c.txtPunkte->text(), score);
}

// The two ticks map to the hint modes 1 to 4. Take Giraffe with "last letter" ticked: the 'e'
// stays at the end and only "Giraf" plus "f" is sorted. That gives "Gaffire" with capitals kept,
// or "affgire" once the name is lower-cased. Modes 1 and 2 show cmdZweiter, and modes 3 and 4 show
// cmdErster.
void TurnTest::optionsSetHintModeAndLetters_data() {
  QTest::addColumn<bool>("grossbuchstaben");
  QTest::addColumn<bool>("letzter");
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("ersterShown");
  QTest::addColumn<bool>("zweiterShown");
  QTest::addColumn<QString>("sorted");
  QTest::addColumn<QString>("shuffledLetters");
  QTest::newRow("both ticked") << true << true << 1 << false << true << "Gaffire"
                               << "Giraffe";
  QTest::newRow("only capitals") << true << false << 2 << false << true << "Gaeffir"
                                 << "Giraffe";
  QTest::newRow("only last letter") << false << true << 3 << true << false << "affgire"
                                    << "giraffe";
  QTest::newRow("neither") << false << false << 4 << true << false << "aeffgir"
                           << "giraffe";
}

void TurnTest::optionsSetHintModeAndLetters() {
  QFETCH(bool, grossbuchstaben);
  QFETCH(bool, letzter);
  QFETCH(int, mode);
  QFETCH(bool, ersterShown);
  QFETCH(bool, zweiterShown);
  QFETCH(QString, sorted);
  QFETCH(QString, shuffledLetters);
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  c.chkGrossbuchstaben->setChecked(grossbuchstaben);
  c.chkLetzter->setChecked(letzter);

  game.random().queuePosition(1690);  // Giraffe
  game.click(c.Command2);

  QCOMPARE(c.txtSuchwort->text(), QString("Giraffe"));
  QCOMPARE(game.window().turnState().lngHilfeModus, mode);
  QCOMPARE(c.cmdErster->isVisible(), ersterShown);
  QCOMPARE(c.cmdZweiter->isVisible(), zweiterShown);
  // cmdLetzter is hidden in all four modes at the start of a turn.
  QVERIFY(!c.cmdLetzter->isVisible());
  QCOMPARE(c.txtSortiert->text(), sorted);
  QVERIFY2(SameLetters(c.txtAusgabe->text(), shuffledLetters), qPrintable(c.txtAusgabe->text()));

  // Options changed during the turn wait for the next "Tier".
  c.chkGrossbuchstaben->setChecked(!grossbuchstaben);
  c.chkLetzter->setChecked(!letzter);
  // A tick passes with both options flipped, and the mode and the buttons stay as the turn began.
  QVERIFY(game.endWait());
  QCOMPARE(game.window().turnState().lngHilfeModus, mode);
  QCOMPARE(c.cmdErster->isVisible(), ersterShown);
  QCOMPARE(c.cmdZweiter->isVisible(), zweiterShown);
}

void TurnTest::maxTenDrawsAgainForLongNames_data() {
  QTest::addColumn<QList<int>>("positions");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("score");
  // Ameisenbär has 10 letters: too many although the caption says "max 10".
  QTest::newRow("10 letters, then 9") << QList<int>{44, 15} << "Alligator"
                                      << "5";
  // Both long draws are rejected in turn, and the third position gives Adler.
  QTest::newRow("11 and 19 letters, then 5") << QList<int>{52, 5190, 3} << "Adler"
                                             << "5";
}

void TurnTest::maxTenDrawsAgainForLongNames() {
  QFETCH(QList<int>, positions);
  QFETCH(QString, name);
  QFETCH(QString, score);
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  c.chkMax->setChecked(true);
  // All positions go in before the click, since every redraw happens within that one click.
  for (const int position : positions) game.random().queuePosition(position);

  game.click(c.Command2);

  QCOMPARE(c.txtSuchwort->text(), name);
  QCOMPARE(c.txtPunkte->text(), score);
  // Only the last drawn name reaches the boxes, with its own start score.
  QVERIFY(SameLetters(c.txtAusgabe->text(), name));
}

void TurnTest::tierDuringCountdownStartsAFreshTurn() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  c.HScroll1->setValue(1);         // steps of 9: the half-time penalty falls at the fifth tick
  game.random().queuePosition(3);  // Adler
  game.click(c.Command2);
  // At speed 1 each step is 9, so the first tick inside the click takes the snake from 10 to 19.
  QCOMPARE(game.window().snakeTop(), 19.0f);
  for (int tick = 2; tick <= 5; ++tick) QVERIFY(game.endWait());
  // Ticks 2 to 5 add four steps: 19 + 4 × 9 = 55.
  QCOMPARE(game.window().snakeTop(), 55.0f);
  // Adler's 5 points lose 2 at the half-time penalty and show with a leading blank.
  QCOMPARE(c.txtPunkte->text(), QString(" 3"));

  game.random().queuePosition(5200);  // Taube
  game.click(c.Command2);

  QCOMPARE(c.txtSuchwort->text(), QString("Taube"));
  QCOMPARE(c.txtSortiert->text(), QString("Tabue"));
  QCOMPARE(c.txtPunkte->text(), QString("5"));
  QCOMPARE(game.window().turnState().varAbgezogen, std::optional<int>(0));
  // The fresh turn restarts the countdown from the top with its first tick, and the score is back
  // to the plain start score.
  QCOMPARE(game.window().snakeTop(), 19.0f);
  QCOMPARE(game.window().scoreBoxTop(), 9.0f);
  // One countdown goes on: one step per second, and the penalty can be taken again.
  QVERIFY(game.endWait());
  // One step per tick, 19 to 28, so the old countdown does not run alongside the new one.
  QCOMPARE(game.window().snakeTop(), 28.0f);
  for (int tick = 3; tick <= 5; ++tick) QVERIFY(game.endWait());
  QCOMPARE(game.window().snakeTop(), 55.0f);
  // The penalty is taken again for Taube, from 5 to " 3".
  QCOMPARE(c.txtPunkte->text(), QString(" 3"));
  QVERIFY(game.window().countdownRunning());
}

QTEST_MAIN(TurnTest)
#include "turn_test.moc"
