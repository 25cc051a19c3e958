#pragma once

#include <functional>

#include "game/text.h"
#include "game/turn_state.h"
#include "runtime/clock.h"

namespace game {

// The window's state that the countdown reads and writes, read afresh at every tick so that
// a player's typing, a new turn and the reveal are seen at once. Tops are in panel units.
class CountdownBoard {
 public:
  virtual ~CountdownBoard() = default;
  virtual float SnakeTop() const = 0;
  virtual void SetSnakeTop(float top) = 0;
  virtual void SetScoreBoxTop(float top) = 0;
  virtual Text Score() const = 0;
  virtual void SetScore(const Text& score) = 0;
  virtual int Speed() const = 0;       // the speed bar, 1 to 5
  virtual bool SnakeHeld() const = 0;  // the box "Stop" ticked
  virtual void Shuffle() = 0;          // the shuffle action of " mischen"
  virtual void Reveal() = 0;           // the reveal of "Zeigen"
};

// Ends a wait: calls `elapsed` once, `seconds` from now, unless Stop or another Start comes first.
class WaitTimer {
 public:
  virtual ~WaitTimer() = default;
  virtual void Start(double seconds, std::function<void()> elapsed) = 0;
  virtual void Stop() = 0;
};

// The thinking time: a tick (move, score box, half-time penalty, time-out, shuffle), then a
// wait of just over one second that the timer ends, then the stop-flag test, and so on.
class Countdown {
 public:
  Countdown(CountdownBoard& board, TurnState& state, WaitTimer& timer, runtime::Clock& clock);

  // Starts a countdown from the current state; an active one ends at once and does nothing more.
  void Run();
  bool Running() const;

 private:
  void Tick();
  void StartWait();
  void WaitFor(double seconds);
  void WaitElapsed();

  CountdownBoard& board_;
  TurnState& state_;
  WaitTimer& timer_;
  runtime::Clock& clock_;
  bool running_ = false;
  // Counts the countdowns started; a tick or timer event of an older one does nothing more.
  unsigned generation_ = 0;
  double tickStart_ = 0.0;
};

}  // namespace game
