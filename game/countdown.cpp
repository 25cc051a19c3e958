#include "game/countdown.h"

#include <algorithm>

#include "game/score.h"

namespace game {
namespace {

constexpr float kScoreBoxOffset = 10.0f;
constexpr float kHalfTimeLine = 50.0f;
constexpr float kTimeOutLine = 100.0f;
constexpr double kWaitSeconds = 1.0;
// A timer that comes back before the second is over waits at least this long again.
constexpr double kShortestRewait = 0.001;

int StepForSpeed(int speed) { return 11 - 2 * speed; }

}  // namespace

Countdown::Countdown(CountdownBoard& board, TurnState& state, WaitTimer& timer,
                     runtime::Clock& clock)
    : board_(board), state_(state), timer_(timer), clock_(clock) {}

void Countdown::Run() {
  if (running_) timer_.Stop();
  const unsigned generation = ++generation_;
  running_ = true;
  board_.Shuffle();
  // A countdown started from inside the shuffle has taken this one's place.
  if (generation != generation_) return;
  Tick();
}

bool Countdown::Running() const { return running_; }

void Countdown::Tick() {
  const unsigned generation = generation_;
  if (!board_.SnakeHeld()) {
    const int step = StepForSpeed(board_.Speed());
    board_.SetSnakeTop(static_cast<float>(board_.SnakeTop() + static_cast<float>(step)));
  }
  const float position = board_.SnakeTop();
  board_.SetScoreBoxTop(position - kScoreBoxOffset);
  if (state_.varAbgezogen.value_or(0) == 0 && position > kHalfTimeLine) {
    board_.SetScore(TakePenalty(board_.Score()));
    state_.varAbgezogen = 1;
  }
  if (position >= kTimeOutLine) {
    board_.SetScore(kTimeOutScore);
    // Cleared before the reveal, so that a countdown the reveal starts stays running.
    running_ = false;
    board_.Reveal();
    return;
  }
  board_.Shuffle();
  if (generation != generation_) return;
  StartWait();
}

void Countdown::StartWait() {
  tickStart_ = clock_.Seconds();
  WaitFor(kWaitSeconds);
}

void Countdown::WaitFor(double seconds) {
  const unsigned generation = generation_;
  timer_.Start(seconds, [this, generation] {
    // A timer event already on its way when a new countdown started belongs to no one.
    if (generation == generation_) WaitElapsed();
  });
}

void Countdown::WaitElapsed() {
  const double reading = clock_.Seconds();
  const double waitEnd = tickStart_ + kWaitSeconds;
  // The wait is over only at the first reading strictly past one second after the tick start.
  if (reading <= waitEnd) {
    WaitFor(std::max(waitEnd - reading, kShortestRewait));
    return;
  }
  if (state_.varMischerStop.value_or(0) == 1) {
    running_ = false;
    return;
  }
  Tick();
}

}  // namespace game
