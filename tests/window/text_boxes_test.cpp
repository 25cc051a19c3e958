// What the game writes into its one-line boxes and what a player puts into them: whole
// texts, shown from their first character, with accents that arrive whole.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/window/scripted_game.h"

namespace {

void Paste(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  box->selectAll();
  QTest::keySequence(box, QKeySequence::Paste);
}

// The position of the character at the box's left edge, as the box paints its text now.
int FirstShownPosition(QLineEdit* box) {
  box->repaint();
  return box->cursorPositionAt(QPoint(box->contentsRect().left() + 4, box->height() / 2));
}

// A turn revealed at once, so that the solution box takes typing: Adler, in the hint mode
// of the start settings.
void RevealATurn(ScriptedGame& game) {
  game.random().queuePosition(3);
  game.click(game.controls().Command2);
  game.click(game.controls().Command1);
  QVERIFY(game.controls().txtSuchwort->isVisible());
}

}  // namespace

class TextBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void writtenTextsShowFromTheirStart();
  void longTextsAreKeptWhole();
  void accentsTypedSeparatelyArriveWhole();
};

void TextBoxesTest::writtenTextsShowFromTheirStart() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  RevealATurn(game);
  const QString word = QString("Donaudampfschifffahrtsgesellschaftskapit\u00e4n").repeated(6);
  Paste(c.txtSuchwort, word);

  game.click(c.cmdSortieren);
  QCOMPARE(c.txtSortiert->text().size(), word.size());
  QCOMPARE(FirstShownPosition(c.txtSortiert), 0);
  game.click(c.cmdMischen);
  QVERIFY(SameLetters(c.txtAusgabe->text(), word));
  QCOMPARE(FirstShownPosition(c.txtAusgabe), 0);
  game.click(c.cmdZweiter);
  QVERIFY(c.txtSortiert->text().endsWith(
      "     Do. . . . . . . . . . . . . . . . . . . . . . . . . . . n"));
  QCOMPARE(FirstShownPosition(c.txtSortiert), 0);
}

void TextBoxesTest::longTextsAreKeptWhole() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  RevealATurn(game);
  const QString word = QString(39998, 'y') + "Zb";
  Paste(c.txtSuchwort, word);
  QCOMPARE(c.txtSuchwort->text(), word);

  game.click(c.cmdSortieren);
  const QString sorted = "Z" + QString(39998, 'y') + "b";
  QCOMPARE(c.txtSortiert->text(), sorted);
  game.click(c.cmdZweiter);
  QCOMPARE(c.txtSortiert->text(), sorted + "     yy" + QString(". ").repeated(27) + "b");
  QCOMPARE(c.txtPunkte->text(), QString(" 4"));
}

void TextBoxesTest::accentsTypedSeparatelyArriveWhole() {
  ScriptedGame game;
  QVERIFY(game.exposed());
  const Controls& c = game.controls();
  RevealATurn(game);
  // "é" as e with a combining acute, twice, and a q with an acute that no font of the
  // game's character set has.
  Paste(c.txtSuchwort, "Re\u0301sume\u0301q\u0301");

  game.click(c.cmdSortieren);
  QCOMPARE(c.txtSortiert->text(), QString("Rmqsu\u00e9\u00e9?"));
}

QTEST_MAIN(TextBoxesTest)
#include "text_boxes_test.moc"
