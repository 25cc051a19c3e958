#pragma once

#include <QAbstractButton>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <utility>

#include "game/countdown.h"
#include "game/random_source.h"
#include "runtime/clock.h"
#include "window/game_window.h"

// A clock that stands still until the test moves it.
class FakeClock final : public runtime::Clock {
 public:
  double Seconds() override { return now_; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 1000.0;
};

// Returns the queued values first, then an evenly spread sequence, so that every rejection
// draw of the shuffle finds a free position sooner or later.
class ScriptedRandom final : public game::RandomSource {
 public:
  // The value that makes the word draw land on a 1-based position of the word list.
  void queuePosition(int position) { queued_.push_back((position - 1 + 0.5) / kDrawablePositions); }
  int draws() const { return draws_; }

  double Draw() override {
    ++draws_;
    if (!queued_.empty()) {
      const double value = queued_.front();
      queued_.pop_front();
      return value;
    }
    spread_ = std::fmod(spread_ + kGoldenFraction, 1.0);
    return spread_;
  }

 private:
  static constexpr double kDrawablePositions = 6149.0;  // the list's 6,159 characters less 10
  static constexpr double kGoldenFraction = 0.6180339887498949;
  std::deque<double> queued_;
  double spread_ = 0.0;
  int draws_ = 0;
};

// Holds the countdown's one pending wait until the test ends it.
class FakeWaitTimer final : public game::WaitTimer {
 public:
  void Start(double, std::function<void()> elapsed) override { elapsed_ = std::move(elapsed); }
  void Stop() override { elapsed_ = nullptr; }
  bool waiting() const { return static_cast<bool>(elapsed_); }

  bool fire() {
    if (!elapsed_) return false;
    const std::function<void()> elapsed = std::exchange(elapsed_, nullptr);
    elapsed();
    return true;
  }

 private:
  std::function<void()> elapsed_;
};

// The game window on scripted services, shown on the offscreen platform.
class ScriptedGame {
 public:
  ScriptedGame() : window_(GameServices{&clock_, &random_, &timer_}) {
    window_.show();
    exposed_ = QTest::qWaitForWindowExposed(&window_);
  }

  bool exposed() const { return exposed_; }
  GameWindow& window() { return window_; }
  const Controls& controls() const { return window_.controls(); }
  ScriptedRandom& random() { return random_; }
  FakeWaitTimer& timer() { return timer_; }

  void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Lets the current wait run just past its second, so that the countdown goes on;
  // false when no wait was pending.
  bool endWait() {
    clock_.advance(1.001);
    return timer_.fire();
  }

 private:
  FakeClock clock_;
  ScriptedRandom random_;
  FakeWaitTimer timer_;
  GameWindow window_;
  bool exposed_ = false;
};

// The same characters in any order: what a shuffle of `word` must show.
inline bool SameLetters(QString shuffled, QString word) {
  std::sort(shuffled.begin(), shuffled.end());
  std::sort(word.begin(), word.end());
  return shuffled == word;
}
