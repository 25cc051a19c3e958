// Runs the countdown on the real clock and timer and prints how far apart its ticks fall.

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/countdown.h"
#include "game/turn_state.h"
#include "runtime/clock.h"
#include "window/qt_wait_timer.h"

namespace {

constexpr int kTicks = 31;
constexpr int kFastestSpeed = 5;

// Stands in for the window: keeps the snake's top and notes the time of every tick's shuffle.
class TickRecordingBoard final : public game::CountdownBoard {
 public:
  TickRecordingBoard(runtime::Clock& clock, game::TurnState& state)
      : clock_(clock), state_(state) {}

  const std::vector<double>& tickTimes() const { return tickTimes_; }

  float SnakeTop() const override { return snakeTop_; }
  void SetSnakeTop(float top) override { snakeTop_ = top; }
  void SetScoreBoxTop(float) override {}
  game::Text Score() const override { return score_; }
  void SetScore(const game::Text& score) override { score_ = score; }
  int Speed() const override { return kFastestSpeed; }
  bool SnakeHeld() const override { return false; }
  void Reveal() override {}

  void Shuffle() override {
    // The first shuffle comes before the first tick; every later one ends a tick.
    if (!startShuffleSeen_) {
      startShuffleSeen_ = true;
      return;
    }
    tickTimes_.push_back(clock_.Seconds());
    if (static_cast<int>(tickTimes_.size()) == kTicks) {
      state_.varMischerStop = 1;
      QCoreApplication::quit();
    }
  }

 private:
  runtime::Clock& clock_;
  game::TurnState& state_;
  float snakeTop_ = 10.0f;
  game::Text score_ = "7";
  bool startShuffleSeen_ = false;
  std::vector<double> tickTimes_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  runtime::SteadyClock clock;
  QtWaitTimer timer;
  game::TurnState state;
  state.varMischerStop = 0;
  TickRecordingBoard board(clock, state);
  game::Countdown countdown(board, state, timer, clock);

  countdown.Run();
  app.exec();

  const std::vector<double>& times = board.tickTimes();
  std::vector<double> intervals;
  for (std::size_t i = 1; i < times.size(); ++i) intervals.push_back(times[i] - times[i - 1]);
  if (intervals.empty()) return 1;
  for (std::size_t i = 0; i < intervals.size(); ++i) {
    std::printf("tick %2zu -> %2zu: %.6f s\n", i + 1, i + 2, intervals[i]);
  }
  std::vector<double> sorted = intervals;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t n = sorted.size();
  const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
  std::printf("min %.6f s, median %.6f s, max %.6f s over %zu intervals\n", sorted.front(), median,
              sorted.back(), n);
  return 0;
}
