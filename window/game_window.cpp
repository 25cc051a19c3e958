/*
 * Builds the game window and routes pointer moves to the help line. The constructor builds the
 * controls and fills every missing service with an owned default. It creates the countdown with
 * the window as its board, loads the word list resource, wires the handlers and then runs
 * Form_Load. Pointer moves over watched controls pass through eventFilter, which writes a fixed
 * help text or the animal under the pointer before the control handles the move itself.
 */
#include "window/game_window.h"

#include <QCheckBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "game/animal_regions.h"
#include "window/help_texts.h"
#include "window/layout.h"
#include "window/qt_wait_timer.h"
#include "window/text_edge.h"

namespace {

// Reads the resource's bytes as they are, with no text decoding, into game::Text.
game::Text ReadResource(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  return game::Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

// controls_ is built in the initializer because every later step in the body uses the controls.
GameWindow::GameWindow(GameServices services, QWidget* parent)
    : QWidget(parent), controls_(BuildControls(this)) {
  setWindowTitle(QStringLiteral("Gorbel raten"));
  setWindowIcon(QIcon(QStringLiteral(":/pictures/fenstersymbol.ico")));
  resize(FormInnerSize());

  // The own pointers keep the defaults alive; declared before countdown_, they are destroyed after
  // it, so the countdown is gone before its clock, random source or timer.
  if (!services.clock) {
    ownClock_ = std::make_unique<runtime::SteadyClock>();
    services.clock = ownClock_.get();
  }
  if (!services.random) {
    ownRandom_ = std::make_unique<game::ClockSeededRandom>();
    services.random = ownRandom_.get();
  }
  if (!services.timer) {
    ownTimer_ = std::make_unique<QtWaitTimer>();
    services.timer = ownTimer_.get();
  }
  clock_ = services.clock;
  random_ = services.random;
  timer_ = services.timer;
  // Binds the private CountdownBoard base; the countdown calls back into the window's overrides
  // through it.
  game::CountdownBoard& board = *this;
  countdown_ = std::make_unique<game::Countdown>(board, state_, *timer_, *clock_);

  // The word list is loaded before Form_Load and before any click can draw a name from it.
  wortliste_ = ReadResource(QStringLiteral(":/wortliste.txt"));
  controls_.txtTiere->setPlainText(ToQString(wortliste_));

  connectHandlers();
  // Runs after connectHandlers; the sort it starts writes txtSortiert from the starting text in
  // txtSuchwort.
  Form_Load();
  controls_.txtHilfe->setFocus();
}

GameWindow::~GameWindow() = default;

void GameWindow::Form_Load() {
  cmdSortieren_Click();
  controls_.cmdSortieren->hide();
  controls_.txtSuchwort->hide();
  // The tops are taken from the two controls' places once the layout is built.
  snakeTop_ = PanelTop(controls_.imgSchlange);
  scoreBoxTop_ = PanelTop(controls_.txtPunkte);
}

void GameWindow::connectHandlers() {
  const Controls& c = controls_;
  connect(c.Command2, &QPushButton::clicked, this, &GameWindow::Command2_Click);
  connect(c.Command1, &QPushButton::clicked, this, &GameWindow::Command1_Click);
  connect(c.Command4, &QPushButton::clicked, this, &GameWindow::Command4_Click);
  connect(c.Command3, &QPushButton::clicked, this, &GameWindow::Command3_Click);
  connect(c.cmdMischen, &QPushButton::clicked, this, &GameWindow::cmdMischen_Click);
  connect(c.cmdEnde, &QPushButton::clicked, this, &GameWindow::cmdEnde_Click);
  connect(c.cmdSortieren, &QPushButton::clicked, this, &GameWindow::cmdSortieren_Click);
  connect(c.cmdErster, &QPushButton::clicked, this, &GameWindow::cmdErster_Click);
  connect(c.cmdZweiter, &QPushButton::clicked, this, &GameWindow::cmdZweiter_Click);
  connect(c.cmdLetzter, &QPushButton::clicked, this, &GameWindow::cmdLetzter_Click);
  connect(c.HScroll1, &QScrollBar::valueChanged, this, &GameWindow::HScroll1_Change);
  // clicked, unlike toggled, comes only from the player: a mouse click or the space bar.
  connect(c.chkLetzter, &QCheckBox::clicked, this, &GameWindow::chkLetzter_Click);

  // Pointer moves reach eventFilter and then the control itself, so that text boxes still
  // select by dragging and buttons still follow a held press; none bubbles to a container.
  for (const HelpText& help : kHelpTexts) {
    // Finds the control by the object name BuildControls gave it.
    auto* receiver = findChild<QWidget*>(QString::fromUtf8(help.control));
    watchPointer(receiver);
    helpTexts_.insert(receiver, QString::fromUtf8(help.text));
  }
  // Image1 has no fixed text; its moves go to Image1_MouseMove.
  watchPointer(c.Image1);
}

void GameWindow::watchPointer(QWidget* receiver) {
  receiver->setMouseTracking(true);
  receiver->setAttribute(Qt::WA_NoMousePropagation);
  receiver->installEventFilter(this);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  // Every event, handled here or not, goes on to the base filter, so the control still receives
  // it.
  if (event->type() != QEvent::MouseMove) return QWidget::eventFilter(watched, event);
  if (watched == controls_.Image1) {
    // The pixel position is converted to twips, the unit the layout uses, before the lookup.
    const QPointF pixel = static_cast<QMouseEvent*>(event)->position();
    Image1_MouseMove(static_cast<float>(pixel.x() * kTwipsPerPixel),
                     static_cast<float>(pixel.y() * kTwipsPerPixel));
  } else if (const auto help = helpTexts_.constFind(watched); help != helpTexts_.cend()) {
    showHelp(*help);
  }
  return QWidget::eventFilter(watched, event);
}

void GameWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // The controls in front of the line cover it to their rectangles' very corners, even
  // where the style rounds their frames.
  painter.setClipRegion(QRegion(rect()).subtracted(childrenRegion()));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawLine(Line1InForm());
}

void GameWindow::showHelp(const QString& text) { controls_.txtHilfe->setText(text); }

// The picture's sentence, or the name of the animal under the pointer.
void GameWindow::Image1_MouseMove(float x, float y) {
  showHelp(ToQString(game::AnimalNameAt(x, y)));
}

// A click shows the same text as a pointer move over the box; a control with no entry would show
// an empty line.
void GameWindow::chkLetzter_Click() { showHelp(helpTexts_.value(controls_.chkLetzter)); }
