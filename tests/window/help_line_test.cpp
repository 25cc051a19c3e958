/*
 * Checks the text that the game window writes into its help line (txtHilfe) as the pointer moves
 * over controls, over the empty band and over the animal picture, and when some options are
 * clicked. One GameWindow, made in initTestCase, serves every slot, so what one slot changes is
 * still there for the next. Each move goes through moveFreshlyTo, which first parks the pointer on
 * the form's corner and then puts kBefore into the line. After that, a move that writes nothing
 * leaves "vorher" and a move that empties the line leaves "". Data rows turn control names into
 * window points from the live geometry, and picture rows add a pixel offset to kPictureOrigin.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "tests/window/named_control.h"
#include "window/game_window.h"

namespace {

// The help line's text before a move, so that a move that writes nothing shows.
const QString kBefore = QStringLiteral("vorher");
// Expected where a picture pixel lies on no single animal, such as left of the right duck or
// beside the meerkat.
const QString kSentence = QStringLiteral("Diese und weitere Tiere kommen vor!");
// The form's background, left of the band: a move there writes nothing.
const QPoint kNeutral(2, 2);
// Where the animal picture's top-left pixel lies in the window.
const QPoint kPictureOrigin(168, 184);

}  // namespace

class HelpLineTest : public QObject {
  Q_OBJECT

 private:
  // Lives from initTestCase to cleanupTestCase and is shared by all slots, so checkbox states and
  // the pointer position carry over from one slot to the next.
  std::unique_ptr<GameWindow> window_;

  // NamedControl stops the whole program with qFatal on an unknown name, so a renamed control ends
  // the run instead of failing one row.
  QWidget* control(const QString& name) const { return NamedControl(*window_, name); }
  // Mapped into window coordinates because pointTo sends its points to the window handle, not to
  // the control.
  QPoint centreOf(const QString& name) const {
    QWidget* widget = control(name);
    return widget->mapTo(window_.get(), widget->rect().center());
  }
  QString helpLine() const { return window_->controls().txtHilfe->text(); }
  void setHelpLine(const QString& text) { window_->controls().txtHilfe->setText(text); }
  // A real pointer move: Qt finds the widget under the pointer as for a mouse.
  void pointTo(const QPoint& point) { QTest::mouseMove(window_->windowHandle(), point); }
  // Parks the pointer on the form first and only then sets kBefore, so the park cannot overwrite
  // it. Because the pointer then always comes from the form, reaching the target is a real entry
  // into it, even when the previous slot left the pointer on the same control.
  void moveFreshlyTo(const QPoint& point) {
    pointTo(kNeutral);
    setHelpLine(kBefore);
    pointTo(point);
  }

 private slots:
  // Waits for the window to become active, not just exposed, because the later slots give a
  // checkbox focus and send it keys.
  void initTestCase() {
    window_ = std::make_unique<GameWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanupTestCase() { window_.reset(); }

  // QtTest runs private slots in the order they are declared, so this check sees the line before
  // any pointer move.
  void startsWithHilfe() { QCOMPARE(helpLine(), QStringLiteral("Hilfe")); }

  // The shown column is empty for most rows. Only cmdZweiter and cmdSortieren are hidden at start,
  // so only they are shown, for the one move.
  void pointerMoveWritesTheControlsText_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("shown");  // a control hidden at start, shown for this move
    QTest::addColumn<QString>("text");

    // The row tag is the control's name, and the point is its centre taken from the current
    // layout.
    auto over = [this](const char* name, const char* text, const char* shown = "") {
      QTest::newRow(name) << centreOf(QString::fromUtf8(name)) << QString::fromUtf8(shown)
                          << QString::fromUtf8(text);
    };
    over("Command2", "Zufallstier");
    over("cmdEnde", "Programm beenden");
    over("Command1", "Lösung zeigen");
    over("Command4", "Mischer anhalten");
    over("Command3", "Mischer weiterlaufen lassen");
    over("cmdMischen", "Bei angehaltenem Mischer einmal neu mischen");
    over("txtSortiert", "Die Buchstaben des Tiernamens in sortierter Reihenfolge");
    over("txtAusgabe", "Die Buchstaben werden durcheinandergewürfelt");
    over("chkGrossbuchstaben",
         "Anfangsbuchstaben automatisch vorne in Großschrift zeigen, nur der Rest wird sortiert");
    over("chkLetzter",
         "Der letzte Buchstabe wird automatisch korrekt angezeigt, nur der Rest wird sortiert");
    over("chkMax", "Nur Tiere mit maximal 10 Buchstaben wählen");
    // Label2 and the two visible hint buttons all write the same words.
    over("Label2", "Kleine Hilfen");
    over("cmdErster", "Kleine Hilfen");
    over("cmdLetzter", "Kleine Hilfen");
    over("Label1", "Ablaufgeschwindigkeit der Bedenkzeit von 1(kurz) bis 5 (lang) einstellen");
    over("Text1", "Bedenkzeit 1 (kurz) bis 5 (lang)");
    over("chkStop", "Häkchen: Uhr hält an, Häkchen entfernen: Uhr läuft weiter");
    over("txtPunkte", "Punktzahl, falls jetzt das Tier erkannt wird");
    over("imgSchlange", "Wenn die Schlange verschwindet, ist die Bedenkzeit vorbei");
    // placesWithoutTextOfTheirOwn moves to these same centres while the buttons are hidden and
    // expects the band's "" there instead.
    over("cmdZweiter", "Kleine Hilfen", "cmdZweiter");
    over("cmdSortieren",
         "Das Lösungsfeld kann per Hand beschrieben werden, der Eintrag sortiert werden",
         "cmdSortieren");
  }

  // The control is hidden again before the compare, which only reads the text that the move wrote
  // while the control was shown.
  void pointerMoveWritesTheControlsText() {
    QFETCH(QPoint, point);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    if (!shown.isEmpty()) control(shown)->show();
    moveFreshlyTo(point);
    if (!shown.isEmpty()) control(shown)->hide();
    QCOMPARE(helpLine(), text);
  }

  // Uses the same three columns so that the test body can be reused. An expected "" means the move
  // empties the line, and kBefore means it leaves the line alone.
  void placesWithoutTextOfTheirOwn_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");

    // A spot in the band's own background, the same point that coloursShowExactly samples for the
    // band colour.
    const QPoint band = control("Picture1")->mapTo(window_.get(), QPoint(900, 170));
    QTest::newRow("band background empties") << band << QString() << QString("");
    // Shape1's frame starts 16 to the left of and 24 above cmdErster, so this point lies on its
    // top edge, 46 pixels in. A drawing that belongs to the band counts as band.
    QTest::newRow("hint frame lies on the band")
        << control("cmdErster")->mapTo(window_.get(), QPoint(30, -24)) << QString() << QString("");
    QTest::newRow("hidden 2. Buchstabe is band")
        << centreOf("cmdZweiter") << QString() << QString("");
    QTest::newRow("hidden Sortieren is band")
        << centreOf("cmdSortieren") << QString() << QString("");
    QTest::newRow("hidden solution box is band")
        << centreOf("txtSuchwort") << QString() << QString("");
    // Once shown, the solution box covers the band there and writes nothing, so kBefore stays.
    QTest::newRow("shown solution box keeps")
        << centreOf("txtSuchwort") << "txtSuchwort" << kBefore;
    QTest::newRow("form background keeps") << QPoint(998, 300) << QString() << kBefore;
    QTest::newRow("snake panel background keeps") << QPoint(12, 500) << QString() << kBefore;
    QTest::newRow("scroll bar keeps") << centreOf("HScroll1") << QString() << kBefore;
    QTest::newRow("help line keeps") << centreOf("txtHilfe") << QString() << kBefore;
    // Line1's ink column at x 992, between the band and the help line.
    QTest::newRow("line keeps") << QPoint(992, 400) << QString() << kBefore;
  }

  // QFETCH reads this slot's own data table, so the shared body sees the rows above.
  void placesWithoutTextOfTheirOwn() { pointerMoveWritesTheControlsText(); }

  void pictureNamesTheAnimalUnderThePointer_data() {
    QTest::addColumn<QPoint>("pixel");  // of the picture
    QTest::addColumn<QString>("text");

    // Picture pixel (180, 45) lies at window point (348, 229), because the picture's top-left
    // pixel lies at (168, 184).
    QTest::newRow("right duck") << QPoint(180, 45) << QStringLiteral("Ente");
    QTest::newRow("left duck") << QPoint(138, 50) << kSentence;
    QTest::newRow("meerkat") << QPoint(30, 350) << QStringLiteral("Erdmännchen");
    QTest::newRow("beside the meerkat") << QPoint(60, 350) << kSentence;
    QTest::newRow("owl's branch") << QPoint(185, 175) << QStringLiteral("Eule");
    // Window point (418, 484) lies inside the hidden txtTiere (336..576, 432..592), so the picture
    // under it answers.
    QTest::newRow("under the hidden word list") << QPoint(250, 300) << QStringLiteral("Kaninchen");
    // Row 10 is window row 194, still inside the band (rows 8 to 200), so the band empties the
    // line.
    QTest::newRow("top rows lie under the band") << QPoint(300, 10) << QString("");
    // Row 460 is window row 644, inside the help line (rows 640 to 666), which keeps the line.
    QTest::newRow("bottom rows lie under the help line") << QPoint(300, 460) << kBefore;
  }

  void pictureNamesTheAnimalUnderThePointer() {
    QFETCH(QPoint, pixel);
    QFETCH(QString, text);
    moveFreshlyTo(kPictureOrigin + pixel);
    QCOMPARE(helpLine(), text);
  }

  // Leaving a control for the form keeps its text, but entering the band empties the line.
  void movingOffAControlKeepsOrEmpties() {
    moveFreshlyTo(centreOf("Command2"));
    pointTo(QPoint(998, 300));
    QCOMPARE(helpLine(), QStringLiteral("Zufallstier"));
    pointTo(centreOf("Command2"));
    pointTo(control("Picture1")->mapTo(window_.get(), QPoint(900, 170)));
    QCOMPARE(helpLine(), QString(""));
  }

  // The first click unchecks the box, because it starts checked, and the space key checks it
  // again. Both write the text, while setChecked writes nothing, so the text comes with the user's
  // click or key and not with the change of state.
  void letzterBuchstabeClickWritesItsText() {
    QCheckBox* letzter = window_->controls().chkLetzter;
    const QString text = QStringLiteral(
        "Der letzte Buchstabe wird automatisch korrekt angezeigt, nur der Rest wird sortiert");
    const QPoint point = centreOf("chkLetzter");
    // The pointer already rests there, so the click brings no move of its own.
    pointTo(point);
    setHelpLine(kBefore);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, point);
    QCOMPARE(helpLine(), text);
    QVERIFY(!letzter->isChecked());

    letzter->setFocus();
    setHelpLine(kBefore);
    QTest::keyClick(letzter, Qt::Key_Space);
    QCOMPARE(helpLine(), text);
    QVERIFY(letzter->isChecked());

    setHelpLine(kBefore);
    letzter->setChecked(false);
    letzter->setChecked(true);
    QCOMPARE(helpLine(), kBefore);
  }

  // Clicking Grossbuchstaben unchecks it without touching the line. The last step puts the box
  // back to checked, its start state.
  void otherOptionClicksLeaveTheLine() {
    QCheckBox* gross = window_->controls().chkGrossbuchstaben;
    const QPoint point = centreOf("chkGrossbuchstaben");
    pointTo(point);
    setHelpLine(kBefore);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, point);
    QVERIFY(!gross->isChecked());
    QCOMPARE(helpLine(), kBefore);
    gross->setChecked(true);
  }
};

QTEST_MAIN(HelpLineTest)
#include "help_line_test.moc"
