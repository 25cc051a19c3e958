// The hint buttons as the window wires them: score, sorted letters and buttons after each
// click, and the word read afresh from the solution box.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "tests/window/scripted_game.h"

namespace {

// Expected visibility of the three hint buttons: first letter, second letter, last letter.
struct ShownHints {
  bool erster;
  bool zweiter;
  bool letzter;
};

// Types like a keyboard, umlauts included, which QTest::keyClicks takes only in ASCII.
void Type(QWidget* box, const QString& text) {
  for (const QChar character : text) {
    // Qt's key codes for Latin-1 letters equal their upper-case code points, so 'ö' becomes
    // Key_Odiaeresis, and the event still carries the lower-case text.
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, box, key, QString(character), Qt::NoModifier);
  }
}

void VerifyHintButtons(const Controls& c, ShownHints shown) {
  QCOMPARE(c.cmdErster->isVisible(), shown.erster);
  QCOMPARE(c.cmdZweiter->isVisible(), shown.zweiter);
  QCOMPARE(c.cmdLetzter->isVisible(), shown.letzter);
}

}  // namespace

class HintsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void beforeFirstTurnHintsOnlyTakePoints();
  void modeFourTurnAddsUpWithThePenalty();
  void typedWordAfterRevealIsHintedSortedAndShuffled();
};

// No word has been drawn yet, so each hint only takes one point and changes the buttons. cmdErster
// brings up cmdZweiter in its own place, and the sorted line stays as start-up left it.
void HintsWindowTest::beforeFirstTurnHintsOnlyTakePoints() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  const QString sorted = c.txtSortiert->text();
  VerifyHintButtons(c, {true, false, true});

  game.click(c.cmdErster);
  QCOMPARE(c.txtPunkte->text(), QString("-1"));
  VerifyHintButtons(c, {false, true, true});
  game.click(c.cmdZweiter);
  QCOMPARE(c.txtPunkte->text(), QString("-2"));
  VerifyHintButtons(c, {false, false, true});
  game.click(c.cmdLetzter);
  QCOMPARE(c.txtPunkte->text(), QString("-3"));
  VerifyHintButtons(c, {false, false, false});
  QCOMPARE(c.txtSortiert->text(), sorted);
}

// Both letter options are off and the speed is at 1, so Elefant's seven letters show all lower
// case and sorted, and the turn starts at 5 points.
void HintsWindowTest::modeFourTurnAddsUpWithThePenalty() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  c.chkGrossbuchstaben->setChecked(false);
  c.chkLetzter->setChecked(false);
  c.HScroll1->setValue(1);
  game.random().queuePosition(1199);  // Elefant
  game.click(c.Command2);
  QCOMPARE(c.txtSortiert->text(), QString("aeeflnt"));
  QCOMPARE(c.txtPunkte->text(), QString("5"));
  VerifyHintButtons(c, {true, false, false});

  game.click(c.cmdErster);
  // The hints append after five spaces: "E", then "l", then ". " for each of the 4 middle letters
  // (7 letters less 2 shown less the last one), then "t". Each hint costs one point.
  QCOMPARE(c.txtSortiert->text(), QString("aeeflnt     E"));
  QCOMPARE(c.txtPunkte->text(), QString(" 4"));
  VerifyHintButtons(c, {false, true, false});

  game.click(c.cmdZweiter);
  QCOMPARE(c.txtSortiert->text(), QString("aeeflnt     El"));
  QCOMPARE(c.txtPunkte->text(), QString(" 3"));
  VerifyHintButtons(c, {false, false, true});

  game.click(c.cmdLetzter);
  QCOMPARE(c.txtSortiert->text(), QString("aeeflnt     El. . . . t"));
  QCOMPARE(c.txtPunkte->text(), QString(" 2"));
  VerifyHintButtons(c, {false, false, false});

  // The penalty reads the score as the hints left it.
  while (game.window().snakeTop() <= 50.0f) QVERIFY(game.endWait());
  // Checked once the snake's top has passed 50. Each endWait ends one pending wait, and the loop
  // fails at once if none was pending.
  QCOMPARE(c.txtPunkte->text(), QString(" 0"));
}

// After the reveal, the box holds the typed Möwe, and the hint reads the word from the box, not
// the drawn Adler.
void HintsWindowTest::typedWordAfterRevealIsHintedSortedAndShuffled() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  game.random().queuePosition(3);  // Adler, in mode 1
  game.click(c.Command2);
  game.click(c.Command1);
  QVERIFY(c.txtSuchwort->isVisible());

  c.txtSuchwort->selectAll();
  Type(c.txtSuchwort, "Möwe");
  QCOMPARE(c.txtSuchwort->text(), QString("Möwe"));

  // The hint comes first: nothing but the box itself has seen the typed word yet.
  game.click(c.cmdZweiter);
  // "Adelr" is Adler with its capital kept first. The hint on Möwe gives "Mö", one ". " for its
  // single middle letter w (4 letters less 2 less the last), then "e".
  QCOMPARE(c.txtSortiert->text(), QString("Adelr     Mö. e"));
  QCOMPARE(c.txtPunkte->text(), QString(" 4"));
  VerifyHintButtons(c, {false, false, false});
  game.click(c.cmdSortieren);
  // Capital M stays first, final e stays last, and only "öw" is sorted by code point, giving "wö".
  QCOMPARE(c.txtSortiert->text(), QString("Mwöe"));
  game.click(c.cmdMischen);
  QVERIFY2(SameLetters(c.txtAusgabe->text(), "Möwe"), qPrintable(c.txtAusgabe->text()));
}

QTEST_MAIN(HintsWindowTest)
#include "hints_window_test.moc"
