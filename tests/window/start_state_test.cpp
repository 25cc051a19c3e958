/*
 * Checks the game window as start-up leaves it: focus and tab order, each control's container,
 * place, visibility, text and font, the option values, the colours and drawings seen in a grab of
 * the window, how overlapping controls stack, the two pictures shown unscaled, PanelTop's
 * rounding, and that resizing moves nothing. One GameWindow serves every slot, so slots that
 * change it (speed bar, shown controls, size) restore it before they end. Places are measured from
 * the container's contents rect, found through ContainerOf, and colours are read from a fresh grab
 * on each call. solutionBoxAndSortButtonNeverShow builds a window of its own so that it can watch
 * every show event from the start.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "tests/window/named_control.h"
#include "window/game_window.h"
#include "window/panel_top.h"
#include "window/text_edge.h"

namespace {

// QFontInfo reports the family actually used, so these are the families the platform resolves for
// the names in the trailing comments.
const QString kSerif = QStringLiteral("Liberation Serif");  // for "Times New Roman"
const QString kMono = QStringLiteral("Liberation Mono");    // for "Courier New"
const QString kUnicode = QStringLiteral("DejaVu Sans");     // for "Arial Unicode MS"

// The named picture box that holds the widget, or the window.
QWidget* ContainerOf(QWidget* widget) {
  // Unnamed widgets in between, such as the inner area of the snake panel, are skipped. The result
  // is null only when no ancestor is named and none is a window.
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (up->isWindow() || !up->objectName().isEmpty()) return up;
  }
  return nullptr;
}

// The widget's place from the top-left corner of its container's inner area.
QRect PlaceInContainer(QWidget* widget) {
  QWidget* container = ContainerOf(widget);
  // Subtracting the contents rect's corner leaves the container's border out of the place.
  const QPoint topLeft =
      widget->mapTo(container, QPoint(0, 0)) - container->contentsRect().topLeft();
  return {topLeft, widget->size()};
}

// Notes every widget that Qt shows, by name.
class ShowRecorder : public QObject {
 public:
  // Show events arrive in the order Qt shows widgets. Unnamed widgets add empty names.
  QStringList shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) shown << watched->objectName();
    // Returning false lets every event go on to its widget.
    return false;
  }
};

bool IsOrInside(const QWidget* widget, const QWidget* control) {
  // childAt returns the deepest widget under a point, which may be an inner part of a control, so
  // descendants count as the control.
  return widget && (widget == control || control->isAncestorOf(widget));
}

}  // namespace

class StartStateTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameWindow> window_;

  QWidget* control(const QString& name) const { return NamedControl(*window_, name); }
  QColor pixelAt(const QPoint& windowPoint) const {
    // Grabbed on every call, so the colour reflects whatever is shown at that moment.
    return window_->grab().toImage().pixelColor(windowPoint);
  }
  QPoint inWindow(const QString& name, const QPoint& point) const {
    return control(name)->mapTo(window_.get(), point);
  }

 private slots:
  void initTestCase() {
    window_ = std::make_unique<GameWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanupTestCase() { window_.reset(); }

  // Twenty tabs from the help line visit each name once and end back on txtHilfe, which closes the
  // cycle. Hidden controls and labels take no focus and are absent.
  void focusStartsInHelpLineAndTabsInLayoutOrder() {
    QCOMPARE(QApplication::focusWidget(), window_->controls().txtHilfe);

    const QStringList order = {"picSchlange",        "Picture1",   "Command1",  "Command2",
                               "txtSortiert",        "Command3",   "cmdEnde",   "Command4",
                               "cmdMischen",         "txtAusgabe", "chkMax",    "chkLetzter",
                               "chkGrossbuchstaben", "HScroll1",   "Text1",     "cmdErster",
                               "cmdLetzter",         "chkStop",    "txtPunkte", "txtHilfe"};
    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
  }

  // The window lives only inside the braces, so it is destroyed before the filter goes. The
  // Command2 check proves that the recorder saw this window's controls at all.
  void solutionBoxAndSortButtonNeverShow() {
    ShowRecorder recorder;
    qApp->installEventFilter(&recorder);
    {
      GameWindow window;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    qApp->removeEventFilter(&recorder);
    QVERIFY(recorder.shown.contains(QStringLiteral("Command2")));
    QVERIFY(!recorder.shown.contains(QStringLiteral("txtSuchwort")));
    QVERIFY(!recorder.shown.contains(QStringLiteral("cmdSortieren")));
  }

  void controlsMatchTheLayout_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    // An empty family skips all font checks, and then pixelSize and bold go unread.
    QTest::addColumn<QString>("family");  // empty: the platform's font
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    const QString form = QStringLiteral("form");
    const QString band = QStringLiteral("Picture1");
    const QString panel = QStringLiteral("picSchlange");
    auto row = [](const char* name, const QString& in, QRect place, bool shown, const QString& text,
                  const QString& family = {}, int pixelSize = 0, bool bold = false) {
      QTest::newRow(name) << in << place << shown << text << family << pixelSize << bold;
    };
    // A text given as {} is a null QString and skips the text check. txtAusgabe's "" is empty but
    // not null, so its empty text is checked.
    row("Picture1", form, {8, 8, 985, 193}, true, {});
    row("picSchlange", form, {8, 200, 105, 441}, true, {});
    row("txtHilfe", form, {8, 640, 985, 27}, true, "Hilfe", kSerif, 19);
    row("txtTiere", form, {336, 432, 241, 161}, false, {});
    row("Image1", form, {168, 184, 809, 467}, true, {});
    row("cmdZweiter", band, {560, 104, 105, 17}, false, "2. Buchstabe", kSerif, 15);
    row("chkStop", band, {896, 120, 57, 17}, true, "Stop", kSerif, 15);
    row("cmdLetzter", band, {560, 120, 105, 17}, true, "letzter B.", kSerif, 15);
    row("cmdErster", band, {456, 120, 105, 17}, true, "1. Buchstabe", kSerif, 15);
    row("Text1", band, {848, 112, 41, 27}, true, "5", kSerif, 16);
    row("HScroll1", band, {800, 112, 33, 25}, true, {});
    // Hidden at start, in bold monospace.
    row("txtSuchwort", band, {112, 152, 873, 29}, false, "Er stand auf seines Schlosses Zinnen",
        kMono, 24, true);
    row("cmdSortieren", band, {8, 152, 89, 33}, false, "Sortieren", kSerif, 16);
    row("chkGrossbuchstaben", band, {8, 112, 121, 17}, true, "Grossbuchstaben", kSerif, 15);
    row("chkLetzter", band, {136, 112, 137, 17}, true, "Letzter Buchstabe", kSerif, 15);
    row("chkMax", band, {288, 112, 145, 17}, true, "max 10 Buchstaben", kSerif, 15);
    row("txtAusgabe", band, {200, 56, 777, 36}, true, "", kUnicode, 21);
    row("cmdMischen", band, {112, 80, 73, 17}, true, " mischen", kSerif, 15);
    row("Command4", band, {112, 48, 73, 17}, true, "stop", kSerif, 13);
    row("cmdEnde", band, {8, 48, 89, 49}, true, "Ende", kSerif, 16);
    row("Command3", band, {112, 64, 73, 17}, true, "weiter", kSerif, 15);
    // Start-up has sorted the solution box's start text into the upper answer line.
    row("txtSortiert", band, {200, 8, 777, 34}, true, "~~~~~ESZaacdeeeefhiilnnnnorsssssstun",
        kUnicode, 21);
    row("Command2", band, {8, 8, 89, 33}, true, "Tier", kSerif, 21);
    row("Command1", band, {112, 8, 73, 33}, true, "Zeigen", kSerif, 19);
    row("Label2", band, {464, 104, 65, 17}, true, "Hilfen", kSerif, 13);
    row("Label1", band, {720, 112, 81, 25}, true, "Bedenkzeit", kSerif, 16);
    row("txtPunkte", panel, {16, 0, 73, 27}, true, "Punkte", kSerif, 16);
    row("imgSchlange", panel, {24, 40, 65, 590}, true, {});
  }

  void controlsMatchTheLayout() {
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    // The row tag is the control's object name.
    QWidget* widget = control(QString::fromUtf8(QTest::currentDataTag()));

    QWidget* holder = ContainerOf(widget);
    // The window itself reports as "form", and any other container by its object name.
    QCOMPARE(holder == window_.get() ? QStringLiteral("form") : holder->objectName(), container);
    QCOMPARE(PlaceInContainer(widget), place);
    QCOMPARE(widget->isVisible(), shown);
    // isNull, not isEmpty, so that rows written with {} skip the check while "" still compares.
    if (!text.isNull()) QCOMPARE(widget->property("text").toString(), text);
    if (!family.isEmpty()) {
      const QFontInfo font(widget->font());
      QCOMPARE(font.family(), family);
      QCOMPARE(font.pixelSize(), pixelSize);
      QCOMPARE(font.bold(), bold);
      QVERIFY(!font.italic());
    }
  }

  // The speed bar runs from 1 to 5 and starts at 5, the same as Text1's "5".
  void optionBoxesAndValuesStartAsLaidOut() {
    const Controls& c = window_->controls();
    QVERIFY(c.chkGrossbuchstaben->isChecked());
    QVERIFY(c.chkLetzter->isChecked());
    QVERIFY(!c.chkMax->isChecked());
    QVERIFY(!c.chkStop->isChecked());
    QCOMPARE(c.HScroll1->minimum(), 1);
    QCOMPARE(c.HScroll1->maximum(), 5);
    QCOMPARE(c.HScroll1->value(), 5);
    QCOMPARE(c.txtHilfe->alignment(), Qt::AlignCenter);
    QCOMPARE(c.Text1->alignment(), Qt::AlignCenter);
    QCOMPARE(c.txtPunkte->alignment(), Qt::AlignCenter);
  }

  // Both the track and the arrow move 5 to 4 to 3, one each. It is reset to 5 for the later slots.
  void speedBarStepsByOneForArrowAndTrack() {
    QScrollBar* bar = window_->controls().HScroll1;
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(bar->value(), 4);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(bar->value(), 3);
    bar->setValue(5);
  }

  void valueBoxTakesNoTyping() {
    QLineEdit* text1 = window_->controls().Text1;
    // Typed digits leave Text1 at "5".
    QTest::keyClicks(text1, QStringLiteral("12"));
    QCOMPARE(text1->text(), QStringLiteral("5"));
  }

  void hiddenBoxHoldsTheWordList() {
    QFile file(QStringLiteral(":/wortliste.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Decoded through game::Text and ToQString, with CRLF turned into "\n" as the plain-text box
    // reports its lines.
    QString expected = ToQString(game::Text(bytes.constData(), bytes.size()));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QPlainTextEdit* box = window_->controls().txtTiere;
    QCOMPARE(box->toPlainText(), expected);
    // A whole line with an umlaut shows that the list was decoded, not just copied as bytes.
    QVERIFY(box->toPlainText().contains(QStringLiteral("\nAmeisenbär\n")));
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  void coloursShowExactly_data() {
    QTest::addColumn<QString>("name");
    // An empty name samples the window itself.
    QTest::addColumn<QPoint>("point");  // in the control, away from its text and border
    QTest::addColumn<QColor>("colour");

    const QColor yellow(255, 255, 0), orange(255, 128, 0), white(255, 255, 255);
    QTest::newRow("form") << QString() << QPoint(998, 300) << white;
    QTest::newRow("Picture1") << "Picture1" << QPoint(900, 170)
                              << QApplication::palette().color(QPalette::Button);
    QTest::newRow("picSchlange") << "picSchlange" << QPoint(4, 300) << white;
    QTest::newRow("txtHilfe") << "txtHilfe" << QPoint(4, 4) << QColor(255, 255, 128);
    QTest::newRow("txtSortiert") << "txtSortiert" << QPoint(700, 4) << white;
    QTest::newRow("txtAusgabe") << "txtAusgabe" << QPoint(4, 4) << QColor(224, 224, 224);
    QTest::newRow("Text1") << "Text1" << QPoint(4, 4) << yellow;
    QTest::newRow("txtPunkte") << "txtPunkte" << QPoint(4, 4) << yellow;
    QTest::newRow("Command2") << "Command2" << QPoint(4, 4) << yellow;
    QTest::newRow("Command1") << "Command1" << QPoint(4, 4) << yellow;
    QTest::newRow("cmdErster") << "cmdErster" << QPoint(4, 4) << yellow;
    QTest::newRow("cmdLetzter") << "cmdLetzter" << QPoint(100, 4) << yellow;
    QTest::newRow("Command4") << "Command4" << QPoint(4, 4) << orange;
    QTest::newRow("cmdEnde") << "cmdEnde" << QPoint(4, 4) << orange;
    QTest::newRow("cmdMischen") << "cmdMischen" << QPoint(4, 4) << white;
    // The next three show only after a reveal or a hint; shown here for the look alone.
    QTest::newRow("cmdZweiter") << "cmdZweiter" << QPoint(4, 4) << yellow;
    QTest::newRow("cmdSortieren") << "cmdSortieren" << QPoint(4, 4) << QColor(192, 192, 255);
    QTest::newRow("txtSuchwort") << "txtSuchwort" << QPoint(4, 4) << QColor(128, 128, 255);
  }

  void coloursShowExactly() {
    QFETCH(QString, name);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    // A hidden control is shown just for the grab and hidden again, so the start state holds for
    // later slots.
    QWidget* widget = name.isEmpty() ? window_.get() : control(name);
    const bool hidden = !widget->isVisible();
    if (hidden) widget->show();
    const QColor seen = pixelAt(widget->mapTo(window_.get(), point));
    if (hidden) widget->hide();
    QCOMPARE(seen, colour);
  }

  void solutionBoxWritesWhiteOnBlue() {
    QLineEdit* box = window_->controls().txtSuchwort;
    const QImage image = box->grab().toImage();
    // Counts pure white pixels along the middle row. More than 20 means the text is drawn in
    // white, even though the box is hidden at start.
    int white = 0;
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, image.height() / 2) == QColor(Qt::white)) ++white;
    }
    QVERIFY(white > 20);
  }

  void overlappingControlsStackInLayoutOrder_data() {
    QTest::addColumn<QPoint>("point");  // in the window
    QTest::addColumn<bool>("zweiterShown");
    QTest::addColumn<QString>("front");

    // The band covers rows 8 to 200 and the snake panel starts at 200, so row 200 lies in both and
    // the band wins.
    QTest::newRow("band over snake panel") << QPoint(50, 200) << false << "Picture1";
    // The snake panel runs to row 640, where the help line starts.
    QTest::newRow("snake panel over help line") << QPoint(10, 640) << false << "picSchlange";
    // Row 190 lies in the band (to 200) and in the picture (from 184).
    QTest::newRow("band over picture") << QPoint(300, 190) << false << "Picture1";
    // The help line covers rows 640 to 666, and the picture reaches row 650.
    QTest::newRow("help line over picture") << QPoint(300, 645) << false << "txtHilfe";
    QTest::newRow("picture under hidden word list") << QPoint(400, 500) << false << "Image1";
    // cmdErster spans band columns 456 to 560 and cmdLetzter starts at 560, so they share a
    // column.
    QTest::newRow("letzter B. over 1. Buchstabe") << QPoint(570, 135) << false << "cmdLetzter";
    QTest::newRow("hidden 2. Buchstabe leaves letzter B.")
        << QPoint(610, 130) << false << "cmdLetzter";
    // cmdZweiter spans band rows 104 to 120 and cmdLetzter starts at 120. Once shown, cmdZweiter
    // lies in front.
    QTest::newRow("2. Buchstabe over letzter B.") << QPoint(610, 130) << true << "cmdZweiter";
  }

  void overlappingControlsStackInLayoutOrder() {
    QFETCH(QPoint, point);
    QFETCH(bool, zweiterShown);
    QFETCH(QString, front);
    QWidget* zweiter = window_->controls().cmdZweiter;
    // Set only for the childAt call. It is hidden afterwards because hidden is its start state.
    zweiter->setVisible(zweiterShown);
    QWidget* hit = window_->childAt(point);
    zweiter->hide();
    QVERIFY2(IsOrInside(hit, control(front)), qPrintable(hit ? hit->objectName() : "nothing"));
  }

  void drawingsLieBehindTheirContainersControls() {
    const QImage image = window_->grab().toImage();
    const QColor ink = window_->palette().color(QPalette::WindowText);
    // Line1 shows between the band and the help line, beside the picture.
    QCOMPARE(image.pixelColor(992, 400), ink);
    QCOMPARE(image.pixelColor(991, 400), QColor(Qt::white));
    // Line1 does not run up into the band at row 100 or down into the help line at row 650.
    QVERIFY(image.pixelColor(992, 100) != ink);
    QVERIFY(image.pixelColor(992, 650) != ink);
    // Shape1 frames the hint buttons, one line of ink around them.
    const QPoint frameTopLeft = inWindow("cmdErster", QPoint(-16, -24));
    QCOMPARE(image.pixelColor(frameTopLeft + QPoint(60, 0)), ink);
    QCOMPARE(image.pixelColor(frameTopLeft + QPoint(0, 20)), ink);
    QCOMPARE(image.pixelColor(frameTopLeft + QPoint(232, 48)), ink);
    QVERIFY(image.pixelColor(frameTopLeft + QPoint(60, 1)) != ink);
  }

  void picturesShowOneToOne() {
    const Controls& c = window_->controls();
    const QImage bildtafel = c.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage schlange = c.imgSchlange->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // Sizes of the pictures themselves, before anything clips them.
    QCOMPARE(bildtafel.size(), QSize(809, 467));
    QCOMPARE(schlange.size(), QSize(65, 590));

    const QImage shown = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Rows 17 to 455 of the animal picture show between the band and the help line.
    QCOMPARE(shown.copy(168, 184 + 17, 809, 439), bildtafel.copy(0, 17, 809, 439));
    // The panel shows the snake's top 401 rows, from 40 pixels below its top.
    QCOMPARE(shown.copy(8 + 24, 200 + 40, 65, 401), schlange.copy(0, 0, 65, 401));
  }

  void startTopsKeepTheLayoutPlaces() {
    // 600 / 66.15 ≈ 9.07, and 9.07 of the 441-pixel inner height is 40 pixels, which is
    // imgSchlange's laid-out y.
    QCOMPARE(window_->snakeTop(), static_cast<float>(600 / 66.15));
    QCOMPARE(window_->scoreBoxTop(), 0.0f);
  }

  void panelTopPlacesWidgetAtNearestPixel_data() {
    QTest::addColumn<float>("top");
    QTest::addColumn<int>("y");
    QTest::newRow("inner top") << 0.0f << 0;
    QTest::newRow("start of the snake") << static_cast<float>(600 / 66.15) << 40;
    // The top is a share of 100 of the 441-pixel inner height: 50 gives 220.5, which rounds up to
    // 221.
    QTest::newRow("middle, the half pixel rounds up") << 50.0f << 221;
    QTest::newRow("inner bottom") << 100.0f << 441;
    // 10.1 × 4.41 = 44.54, which rounds to 45.
    QTest::newRow("fraction rounds to nearest") << 10.1f << 45;
  }

  void panelTopPlacesWidgetAtNearestPixel() {
    QFETCH(float, top);
    QFETCH(int, y);
    QWidget* panel = window_->controls().picSchlange;
    QWidget* area = window_->controls().imgSchlange->parentWidget();
    QCOMPARE(area->height(), 441);
    // A probe of its own in the snake's inner area, so the real picture does not move. Its x of 24
    // must survive setTop, which moves only y.
    QWidget probe(area);
    probe.setGeometry(24, 40, 10, 10);
    PanelTop place(&probe);
    place.setTop(top);
    QCOMPARE(place.top(), top);
    QCOMPARE(probe.mapTo(panel, QPoint(0, 0)).y(), y);
    QCOMPARE(probe.x(), 24);
  }

  void resizingMovesNoControl() {
    // Every descendant, with its place in window coordinates before any resize.
    const QList<QWidget*> widgets = window_->findChildren<QWidget*>();
    QList<QRect> before;
    for (QWidget* widget : widgets)
      before << QRect(widget->mapTo(window_.get(), QPoint()), widget->size());
    for (const QSize size : {QSize(1400, 900), QSize(500, 300)}) {
      window_->resize(size);
      // Lets any resize handling run before the places are read again.
      QCoreApplication::processEvents();
      QList<QRect> after;
      for (QWidget* widget : widgets)
        after << QRect(widget->mapTo(window_.get(), QPoint()), widget->size());
      QCOMPARE(after, before);
    }
    // Put back to the window's laid-out size for any slot that follows.
    window_->resize(1005, 679);
  }
};

QTEST_MAIN(StartStateTest)
#include "start_state_test.moc"
