#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <memory>

#include "game/countdown.h"
#include "game/random_source.h"
#include "game/text.h"
#include "game/turn_state.h"
#include "runtime/clock.h"
#include "window/controls.h"
#include "window/panel_top.h"

// What the window takes from outside; tests put fakes in place of the clock, the random
// source and the timer. Left empty, the window uses the real ones.
struct GameServices {
  runtime::Clock* clock = nullptr;
  game::RandomSource* random = nullptr;
  game::WaitTimer* timer = nullptr;
};

// The one game window. It builds its controls from the layout and wires their events to the
// handlers below; the rules themselves live in the game library.
class GameWindow : public QWidget, private game::CountdownBoard {
  Q_OBJECT

 public:
  explicit GameWindow(GameServices services = {}, QWidget* parent = nullptr);
  ~GameWindow() override;

  const Controls& controls() const { return controls_; }
  const game::TurnState& turnState() const { return state_; }
  bool countdownRunning() const { return countdown_->Running(); }
  // The exact tops in panel units of the snake and the score box.
  float snakeTop() const { return snakeTop_.top(); }
  float scoreBoxTop() const { return scoreBoxTop_.top(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // ---- Built and wired in game_window.cpp -------------------------------------------
  void Form_Load();
  void connectHandlers();
  void watchPointer(QWidget* receiver);
  void showHelp(const QString& text);  // every help handler writes one fixed text
  void Image1_MouseMove(float x, float y);
  void chkLetzter_Click();

  // ---- Game handlers, in game_handlers.cpp --------------------------------------------
  void Command2_Click();      // "Tier"
  void Command1_Click();      // "Zeigen"
  void Command4_Click();      // "stop"
  void Command3_Click();      // "weiter"
  void cmdMischen_Click();    // " mischen"
  void cmdEnde_Click();       // "Ende"
  void cmdSortieren_Click();  // "Sortieren"
  void cmdErster_Click();     // "1. Buchstabe"
  void cmdZweiter_Click();    // "2. Buchstabe"
  void cmdLetzter_Click();    // "letzter B."
  void HScroll1_Change();
  void Mischen(const game::Text& word);
  void Ordnen(const game::Text& word);
  void Zeitablauf();

  // The countdown reads and writes the window through these.
  float SnakeTop() const override;
  void SetSnakeTop(float top) override;
  void SetScoreBoxTop(float top) override;
  game::Text Score() const override;
  void SetScore(const game::Text& score) override;
  int Speed() const override;
  bool SnakeHeld() const override;
  void Shuffle() override;
  void Reveal() override;

  // ---- State -------------------------------------------------------------------------
  Controls controls_;
  PanelTop snakeTop_;
  PanelTop scoreBoxTop_;
  game::TurnState state_;
  game::Text wortliste_;  // the exact list text; the hidden box only shows it
  game::Text varSuchwort_;
  QHash<const QObject*, QString> helpTexts_;  // what a pointer move over each receiver writes

  std::unique_ptr<runtime::Clock> ownClock_;
  std::unique_ptr<game::RandomSource> ownRandom_;
  std::unique_ptr<game::WaitTimer> ownTimer_;
  runtime::Clock* clock_;
  game::RandomSource* random_;
  game::WaitTimer* timer_;
  std::unique_ptr<game::Countdown> countdown_;
};
