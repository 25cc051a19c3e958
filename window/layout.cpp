/*
 * Builds every control of the game window from the kRows table. For each row, std::visit on the
 * row's Controls member picks a Maker overload that creates that kind of widget. Keeper stores it
 * back into the same member, and the row then gets its name, pixel geometry, font, stacking,
 * visibility and tab place. Places are given in twips and divided down to pixels. Container rows
 * come first in the table, because the band and snake panel rows look up their container in the
 * Controls filled so far.
 */
#include "window/layout.h"

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include "window/bitmap_resource.h"
#include "window/picture_box.h"

namespace {

// Integer division, so any remainder below one pixel is dropped.
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

// Which container a row's control goes into: the form itself, the top band Picture1 or the snake
// panel picSchlange.
enum class In { Form, Band, SnakePanel };

struct Place {
  int left, top, width, height;  // twips, from the container's inner top-left corner
};

struct FontSpec {
  const char* family = nullptr;  // nullptr: the platform's font
  double points = 0;
  bool bold = false;
};

struct Range {
  int minimum = 0, maximum = 0, value = 0;
};

// Bit flags, combined with | in a row's options.
enum Option : unsigned {
  kNoOption = 0,
  kCentred = 1u << 0,
  kReadOnly = 1u << 1,
  kChecked = 1u << 2,
  kStandardLook = 1u << 3,  // a push button drawn as the platform draws it, not coloured
  kSunkenBorder = 1u << 4,
  kBothScrollBars = 1u << 5,
  kButtonFace = 1u << 6,  // a picture box in the system button face; otherwise window background
};

// The member of Controls that a row fills; its type gives the control's kind. A plain
// QWidget is a picture box.
using Slot =
    std::variant<QWidget * Controls::*, QLineEdit * Controls::*, QPlainTextEdit * Controls::*,
                 QLabel * Controls::*, QPushButton * Controls::*, QCheckBox * Controls::*,
                 QScrollBar * Controls::*>;

// One control's full description; picture and range keep their defaults when a row leaves them
// out.
struct Row {
  Slot slot;
  const char* name;
  In in;
  Place place;
  int tab;  // place in the focus order; -1: none
  bool shown;
  const char* text;
  FontSpec font;
  QColor background;  // invalid: the system colour
  QColor foreground;
  unsigned options;
  const char* picture = nullptr;  // the resource an image shows at its own size
  Range range = {};               // a scroll bar's range and start value
};

// A default QColor is invalid, which SetColours reads as keeping the system colour.
const QColor kSystem;
const QColor kYellow(255, 255, 0);
const QColor kOrange(255, 128, 0);
const QColor kWhite(255, 255, 255);
const QColor kPaleBlue(192, 192, 255);
const QColor kSolutionBlue(128, 128, 255);
const QColor kLightGrey(224, 224, 224);
const QColor kPaleYellow(255, 255, 128);

constexpr const char* kTimes = "Times New Roman";
constexpr const char* kCourier = "Courier New";
constexpr const char* kArialUnicode = "Arial Unicode MS";

// Grouped by container, each group from front to back: where two overlap, the earlier row
// lies in front.
// clang-format off
const Row kRows[] = {
    {&Controls::Picture1, "Picture1", In::Form, {120, 120, 14775, 2895}, 3, true,
     "", {}, kSystem, kSystem, kSunkenBorder | kButtonFace},
    {&Controls::picSchlange, "picSchlange", In::Form, {120, 3000, 1575, 6615}, 2, true,
     "", {}, kSystem, kSystem, kNoOption},
    {&Controls::txtHilfe, "txtHilfe", In::Form, {120, 9600, 14775, 405}, 1, true,
     "Hilfe", {kTimes, 14.25}, kPaleYellow, kSystem, kCentred},
    {&Controls::txtTiere, "txtTiere", In::Form, {5040, 6480, 3615, 2415}, 0, false,
     "", {}, kSystem, kSystem, kBothScrollBars},
    {&Controls::Image1, "Image1", In::Form, {2520, 2760, 12135, 7005}, -1, true,
     "", {}, kSystem, kSystem, kNoOption, ":/pictures/bildtafel.bmp"},

    {&Controls::cmdZweiter, "cmdZweiter", In::Band, {8400, 1560, 1575, 255}, 23, false,
     "2. Buchstabe", {kTimes, 11.25}, kYellow, kSystem, kNoOption},
    {&Controls::chkStop, "chkStop", In::Band, {13440, 1800, 855, 255}, 22, true,
     "Stop", {kTimes, 11.25}, kSystem, kSystem, kNoOption},
    {&Controls::cmdLetzter, "cmdLetzter", In::Band, {8400, 1800, 1575, 255}, 21, true,
     "letzter B.", {kTimes, 11.25}, kYellow, kSystem, kNoOption},
    {&Controls::cmdErster, "cmdErster", In::Band, {6840, 1800, 1575, 255}, 20, true,
     "1. Buchstabe", {kTimes, 11.25}, kYellow, kSystem, kNoOption},
    {&Controls::Text1, "Text1", In::Band, {12720, 1680, 615, 405}, 19, true,
     "5", {kTimes, 12}, kYellow, kSystem, kCentred | kReadOnly},
    {&Controls::HScroll1, "HScroll1", In::Band, {12000, 1680, 495, 375}, 17, true,
     "", {}, kSystem, kSystem, kNoOption, nullptr, {1, 5, 5}},
    {&Controls::txtSuchwort, "txtSuchwort", In::Band, {1680, 2280, 13095, 435}, 16, true,
     "Er stand auf seines Schlosses Zinnen", {kCourier, 18, true}, kSolutionBlue, kWhite,
     kNoOption},
    {&Controls::cmdSortieren, "cmdSortieren", In::Band, {120, 2280, 1335, 495}, 15, true,
     "Sortieren", {kTimes, 12}, kPaleBlue, kSystem, kNoOption},
    {&Controls::chkGrossbuchstaben, "chkGrossbuchstaben", In::Band, {120, 1680, 1815, 255}, 14,
     true, "Grossbuchstaben", {kTimes, 11.25}, kSystem, kSystem, kChecked},
    {&Controls::chkLetzter, "chkLetzter", In::Band, {2040, 1680, 2055, 255}, 13, true,
     "Letzter Buchstabe", {kTimes, 11.25}, kSystem, kSystem, kChecked},
    {&Controls::chkMax, "chkMax", In::Band, {4320, 1680, 2175, 255}, 12, true,
     "max 10 Buchstaben", {kTimes, 11.25}, kSystem, kSystem, kNoOption},
    {&Controls::txtAusgabe, "txtAusgabe", In::Band, {3000, 840, 11655, 540}, 11, true,
     "", {kArialUnicode, 15.75}, kLightGrey, kSystem, kNoOption},
    {&Controls::cmdMischen, "cmdMischen", In::Band, {1680, 1200, 1095, 255}, 10, true,
     " mischen", {kTimes, 11.25}, kWhite, kSystem, kNoOption},
    {&Controls::Command4, "Command4", In::Band, {1680, 720, 1095, 255}, 9, true,
     "stop", {kTimes, 9.75}, kOrange, kSystem, kNoOption},
    {&Controls::cmdEnde, "cmdEnde", In::Band, {120, 720, 1335, 735}, 8, true,
     "Ende", {kTimes, 12}, kOrange, kSystem, kNoOption},
    {&Controls::Command3, "Command3", In::Band, {1680, 960, 1095, 255}, 7, true,
     "weiter", {kTimes, 11.25}, kSystem, kSystem, kStandardLook},
    {&Controls::txtSortiert, "txtSortiert", In::Band, {3000, 120, 11655, 510}, 6, true,
     "Text1", {kArialUnicode, 15.75}, kSystem, kSystem, kNoOption},
    {&Controls::Command2, "Command2", In::Band, {120, 120, 1335, 495}, 5, true,
     "Tier", {kTimes, 15.75}, kYellow, kSystem, kNoOption},
    {&Controls::Command1, "Command1", In::Band, {1680, 120, 1095, 495}, 4, true,
     "Zeigen", {kTimes, 14.25}, kYellow, kSystem, kNoOption},
    {&Controls::Label2, "Label2", In::Band, {6960, 1560, 975, 255}, 24, true,
     "Hilfen", {kTimes, 9.75}, kSystem, kSystem, kNoOption},
    {&Controls::Label1, "Label1", In::Band, {10800, 1680, 1215, 375}, 18, true,
     "Bedenkzeit", {kTimes, 12}, kSystem, kSystem, kNoOption},

    {&Controls::txtPunkte, "txtPunkte", In::SnakePanel, {240, 0, 1095, 405}, 25, true,
     "Punkte", {kTimes, 12}, kYellow, kSystem, kCentred},
    {&Controls::imgSchlange, "imgSchlange", In::SnakePanel, {360, 600, 975, 8850}, -1, true,
     "", {}, kSystem, kSystem, kNoOption, ":/pictures/schlangenbild.bmp"},
};
// clang-format on

// The frame of the hint buttons, drawn by the band behind its controls.
constexpr Place kShape1 = {6600, 1440, 3495, 735};
// Line1 runs down the form from (14880, 2520) to (14880, 9960).
constexpr int kLine1X = 14880, kLine1Top = 2520, kLine1Bottom = 9960;
constexpr int kFormWidth = 15075, kFormHeight = 10185;

// Converts each field on its own, so a width may lose a different remainder than its left edge.
QRect Pixels(const Place& place) {
  return {Px(place.left), Px(place.top), Px(place.width), Px(place.height)};
}

// Fits only widgets that Maker made as PictureBox, as it does for every plain QWidget slot.
QWidget* AreaOf(QWidget* pictureBox) { return static_cast<PictureBox*>(pictureBox)->area(); }

// Band and snake panel rows need Picture1 or picSchlange to exist already, which their place at
// the top of kRows ensures.
QWidget* ContainerOf(In in, QWidget* form, const Controls& controls) {
  switch (in) {
    case In::Band:
      return AreaOf(controls.Picture1);
    case In::SnakePanel:
      return AreaOf(controls.picSchlange);
    case In::Form:
      break;
  }
  return form;
}

void SetColours(QWidget* widget, QPalette::ColorRole backgroundRole,
                QPalette::ColorRole foregroundRole, const Row& row) {
  // Only valid colours are set; the rest of the palette keeps the widget's own.
  QPalette palette = widget->palette();
  if (row.background.isValid()) palette.setColor(backgroundRole, row.background);
  if (row.foreground.isValid()) palette.setColor(foregroundRole, row.foreground);
  widget->setPalette(palette);
}

// A flat face in exactly the button's colour; the border still shows the focus and the press.
QString ColouredButtonStyle(const QColor& face) {
  // face.name() gives the colour as #rrggbb.
  return QStringLiteral(
             "QPushButton { background-color: %1; border: 1px solid #808080; }"
             "QPushButton:focus { border: 2px solid #000000; }"
             "QPushButton:pressed { border: 2px inset #404040; padding-top: 2px; }")
      .arg(face.name());
}

// Kind by kind: each makes its control from the row and sets what only that kind has.
struct Maker {
  const Row& row;
  QWidget* parent;

  // A picture box gets a sunken border when asked, strong focus so it can take a tab stop, and a
  // filled background in button face or base colour according to kButtonFace.
  QWidget* operator()(QWidget* Controls::*) const {
    auto* box = new PictureBox(row.options & kSunkenBorder, Pixels(row.place), parent);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setBackgroundRole(row.options & kButtonFace ? QPalette::Button : QPalette::Base);
    box->setAutoFillBackground(true);
    return box;
  }

  // Line edits take centring and read-only from the options and their colours from the row.
  QWidget* operator()(QLineEdit* Controls::*) const {
    auto* edit = new QLineEdit(QString::fromUtf8(row.text), parent);
    SetColours(edit, QPalette::Base, QPalette::Text, row);
    if (row.options & kCentred) edit->setAlignment(Qt::AlignCenter);
    edit->setReadOnly(row.options & kReadOnly);
    // A text box holds whatever is typed or pasted, and every hint's whole piece.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
  }

  // Takes neither the row's text nor its colours; with kBothScrollBars it keeps lines unwrapped
  // and always shows both scroll bars.
  QWidget* operator()(QPlainTextEdit* Controls::*) const {
    auto* edit = new QPlainTextEdit(parent);
    if (row.options & kBothScrollBars) {
      edit->setLineWrapMode(QPlainTextEdit::NoWrap);
      edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    return edit;
  }

  // A label with a picture shows it at its own size from the top-left corner, loaded through the
  // direct bitmap path.
  QWidget* operator()(QLabel* Controls::*) const {
    auto* label = new QLabel(QString::fromUtf8(row.text), parent);
    if (row.picture) {
      label->setPixmap(LoadBitmapResource(QString::fromUtf8(row.picture)));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return label;
  }

  QWidget* operator()(QPushButton* Controls::*) const {
    auto* button = new QPushButton(QString::fromUtf8(row.text), parent);
    // Every button without kStandardLook, which in kRows is all but Command3, gets a flat face in
    // its row's background colour.
    if (!(row.options & kStandardLook)) button->setStyleSheet(ColouredButtonStyle(row.background));
    return button;
  }

  QWidget* operator()(QCheckBox* Controls::*) const {
    auto* box = new QCheckBox(QString::fromUtf8(row.text), parent);
    box->setChecked(row.options & kChecked);
    return box;
  }

  // Steps of one over the row's range; in kRows only HScroll1 is a scroll bar, running 1 to 5 and
  // starting at 5.
  QWidget* operator()(QScrollBar* Controls::*) const {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(row.range.minimum, row.range.maximum);
    bar->setValue(row.range.value);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
  }
};

// Stores the made control under its name in Controls.
struct Keeper {
  Controls& controls;
  QWidget* widget;

  // std::visit picks the overload whose Widget matches the slot, the same slot Maker made the
  // widget for, so the cast fits the widget's real type.
  template <typename Widget>
  void operator()(Widget* Controls::*slot) const {
    controls.*slot = static_cast<Widget*>(widget);
  }
};

// Rows without a family keep the font they inherit from their container.
void SetFont(QWidget* widget, const FontSpec& spec) {
  if (!spec.family) return;
  QFont font(QString::fromUtf8(spec.family));
  font.setPointSizeF(spec.points);
  font.setBold(spec.bold);
  widget->setFont(font);
}

}  // namespace

Controls BuildControls(QWidget* form) {
  Controls controls;
  std::vector<std::pair<int, QWidget*>> tabStops;
  for (const Row& row : kRows) {
    // The container is looked up in controls as filled by the rows before this one.
    QWidget* widget = std::visit(Maker{row, ContainerOf(row.in, form, controls)}, row.slot);
    std::visit(Keeper{controls, widget}, row.slot);
    widget->setObjectName(QString::fromUtf8(row.name));
    // Geometry is relative to the container chosen above.
    widget->setGeometry(Pixels(row.place));
    SetFont(widget, row.font);
    // Rows run from front to back, so each new control goes behind those before it.
    widget->lower();
    // Hiding does not remove a control from the tab stops collected below.
    if (!row.shown) widget->hide();
    // Rows with tab -1, and controls that take no focus, such as labels by default, get no tab
    // stop; Label1 and Label2 drop out this way despite their numbers.
    if (row.tab >= 0 && widget->focusPolicy() != Qt::NoFocus)
      tabStops.emplace_back(row.tab, widget);
  }
  // kShape1 is converted to pixels the same way as the rows.
  static_cast<PictureBox*>(controls.Picture1)->addOutline(Pixels(kShape1));

  // Sorting by tab number, each used at most once in kRows, gives the focus order.
  std::sort(tabStops.begin(), tabStops.end());
  // Linking each stop to the next chains them all: stops 0, 1, 2 become 0 then 1 then 2.
  for (std::size_t i = 1; i < tabStops.size(); ++i)
    QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
  return controls;
}

QSize FormInnerSize() { return {Px(kFormWidth), Px(kFormHeight)}; }

// Line1's two ends in pixels, for paintEvent.
QLine Line1InForm() { return {Px(kLine1X), Px(kLine1Top), Px(kLine1X), Px(kLine1Bottom)}; }
