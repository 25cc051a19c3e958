/*
 * Implements GameWindow's button handlers and the board calls its countdown makes. Each handler
 * reads text from the controls, passes it to the game library and writes the result back. The hint
 * buttons round-trip a HintView snapshot of sorted text, score and visible hint buttons. Command2
 * starts a turn, fixing the hint mode in state_ and starting the countdown, which later calls
 * Shuffle and Reveal to run the same code as the mix and show buttons.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdint>

#include "game/hints.h"
#include "game/score.h"
#include "game/shuffler.h"
#include "game/sorter.h"
#include "game/word_draw.h"
#include "runtime/program_end.h"
#include "runtime/text_number.h"
#include "window/game_window.h"
#include "window/text_edge.h"

namespace {

// Where a new turn and the reveal put the snake, and the reveal the score box, in panel units.
constexpr float kSnakeStartTop = 10.0f;
constexpr float kScoreBoxRevealTop = 0.0f;

// Asked of the parent, not of the screen, so that the hints work before the window first shows.
bool ShownInPanel(const QWidget* widget) { return widget->isVisibleTo(widget->parentWidget()); }

game::HintView ReadHintView(const Controls& controls) {
  game::HintView view;
  view.sorted = FromQString(controls.txtSortiert->text());
  view.score = FromQString(controls.txtPunkte->text());
  view.buttons.erster = ShownInPanel(controls.cmdErster);
  view.buttons.zweiter = ShownInPanel(controls.cmdZweiter);
  view.buttons.letzter = ShownInPanel(controls.cmdLetzter);
  return view;
}

void ShowHintButtons(const Controls& controls, const game::HintButtons& buttons) {
  controls.cmdErster->setVisible(buttons.erster);
  controls.cmdZweiter->setVisible(buttons.zweiter);
  controls.cmdLetzter->setVisible(buttons.letzter);
}

void WriteHintView(const Controls& controls, const game::HintView& view) {
  WriteText(controls.txtPunkte, view.score);
  WriteText(controls.txtSortiert, view.sorted);
  ShowHintButtons(controls, view.buttons);
}

game::Text CurrentWord(const Controls& controls) {
  return FromQString(controls.txtSuchwort->text());
}

}  // namespace

void GameWindow::Command2_Click() {
  state_.varAbgezogen = 0;
  snakeTop_.setTop(kSnakeStartTop);
  controls_.txtSuchwort->hide();
  controls_.cmdSortieren->hide();
  // The hint mode is taken from the two boxes only here, so later hint clicks in this turn keep it
  // even if the boxes change.
  state_.lngHilfeModus =
      game::HintMode(controls_.chkGrossbuchstaben->isChecked(), controls_.chkLetzter->isChecked());
  ShowHintButtons(controls_, game::TurnStartButtons(state_.lngHilfeModus));
  state_.varMischerStop = 0;
  const game::Text name = game::DrawName(wortliste_, controls_.chkMax->isChecked(), *random_);
  WriteText(controls_.txtSuchwort, name);
  // Reads the name back from the box, so varSuchwort_ holds what the box holds, and sorts it
  // before the countdown starts.
  varSuchwort_ = CurrentWord(controls_);
  WriteText(controls_.txtPunkte, game::StartScore(varSuchwort_));
  Ordnen(game::Text(varSuchwort_));
  Zeitablauf();
}

// Puts the score box at the top, resets the snake, stops the mixer through Command4_Click and
// shows the word with its sort button.
void GameWindow::Command1_Click() {
  scoreBoxTop_.setTop(kScoreBoxRevealTop);
  snakeTop_.setTop(kSnakeStartTop);
  Command4_Click();
  controls_.txtSuchwort->show();
  controls_.cmdSortieren->show();
}

// Sets the flag the countdown reads through state_; Command3_Click clears it and runs Zeitablauf
// again.
void GameWindow::Command4_Click() { state_.varMischerStop = 1; }

void GameWindow::Command3_Click() {
  state_.varMischerStop = 0;
  Zeitablauf();
}

void GameWindow::cmdMischen_Click() {
  varSuchwort_ = CurrentWord(controls_);
  Mischen(game::Text(varSuchwort_));
}

void GameWindow::cmdEnde_Click() { runtime::EndProgram(); }

void GameWindow::cmdSortieren_Click() {
  varSuchwort_ = CurrentWord(controls_);
  Ordnen(game::Text(varSuchwort_));
}

// Each hint button passes the turn's hint mode, the current word and the view read from the
// controls, then writes the returned view back whole.
void GameWindow::cmdErster_Click() {
  WriteHintView(controls_, game::ErsterHint(state_.lngHilfeModus, CurrentWord(controls_),
                                            ReadHintView(controls_)));
}

void GameWindow::cmdZweiter_Click() {
  WriteHintView(controls_, game::ZweiterHint(state_.lngHilfeModus, CurrentWord(controls_),
                                             ReadHintView(controls_)));
}

void GameWindow::cmdLetzter_Click() {
  WriteHintView(controls_, game::LetzterHint(state_.lngHilfeModus, CurrentWord(controls_),
                                             ReadHintView(controls_)));
}

void GameWindow::HScroll1_Change() {
  // The layout gives the scroll bar the range 1 to 5, so narrowing to 16 bits keeps the value.
  const auto speed = static_cast<std::int16_t>(controls_.HScroll1->value());
  WriteText(controls_.Text1, runtime::IntegerToText(speed));
}

void GameWindow::Mischen(const game::Text& word) {
  WriteText(controls_.txtAusgabe,
            game::Mischen(word, controls_.chkGrossbuchstaben->isChecked(), *random_));
}

void GameWindow::Ordnen(const game::Text& word) {
  WriteText(controls_.txtSortiert, game::Ordnen(word, controls_.chkGrossbuchstaben->isChecked(),
                                                controls_.chkLetzter->isChecked()));
}

void GameWindow::Zeitablauf() { countdown_->Run(); }

float GameWindow::SnakeTop() const { return snakeTop_.top(); }

void GameWindow::SetSnakeTop(float top) { snakeTop_.setTop(top); }

void GameWindow::SetScoreBoxTop(float top) { scoreBoxTop_.setTop(top); }

game::Text GameWindow::Score() const { return FromQString(controls_.txtPunkte->text()); }

void GameWindow::SetScore(const game::Text& score) { WriteText(controls_.txtPunkte, score); }

// The countdown reads the raw scroll bar value, not the text shown in Text1.
int GameWindow::Speed() const { return controls_.HScroll1->value(); }

bool GameWindow::SnakeHeld() const { return controls_.chkStop->isChecked(); }

// The countdown reaches shuffle and reveal through the same handlers as the buttons.
void GameWindow::Shuffle() { cmdMischen_Click(); }

void GameWindow::Reveal() { Command1_Click(); }
