/*
 * Runs Countdown against fakes. FakeClock gives the time the countdown reads, FakeTimer holds its
 * one pending wait so a test can move the clock and fire it, and FakeBoard records every snake
 * position and score write. Each tick moves the snake down by a step that depends on the speed,
 * keeps the score box 10 above it and shuffles. The first tick past 50 lowers the score by 2, and
 * reaching 100 sets the score to 0 and reveals. Further tests cover holding, stop, reveal,
 * restarts and calls of Run from inside the board's own callbacks.
 */
#include "game/countdown.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

class FakeClock : public runtime::Clock {
 public:
  double Seconds() override { return now; }
  double now = 1000.0;
};

// Holds the one pending wait; the test moves the clock on and fires it.
class FakeTimer : public WaitTimer {
 public:
  void Start(double seconds, std::function<void()> elapsed) override {
    ++starts;
    requested = seconds;
    pending = std::move(elapsed);
  }
  void Stop() override {
    ++stops;
    pending = nullptr;
  }
  bool Pending() const { return static_cast<bool>(pending); }
  // The wait is moved out and cleared before it runs, because the callback usually starts the next
  // wait itself; clearing it afterwards would drop that new wait.
  void Fire() {
    ASSERT_TRUE(Pending());
    std::function<void()> elapsed = std::move(pending);
    pending = nullptr;
    elapsed();
  }

  std::function<void()> pending;
  double requested = 0.0;
  int starts = 0;
  int stops = 0;
};

// The window as the countdown sees it. Each tick sets the score box once, so the
// score box writes count the ticks.
struct FakeBoard : CountdownBoard {
  explicit FakeBoard(TurnState& state) : state(state) {}

  float SnakeTop() const override { return snakeTop; }
  void SetSnakeTop(float top) override { snakeTop = top; }
  void SetScoreBoxTop(float top) override {
    scoreBoxTop = top;
    // Records the snake's position when the box is written, so tickPositions[i] is where the snake
    // stood in tick i + 1.
    tickPositions.push_back(snakeTop);
  }
  Text Score() const override { return score; }
  void SetScore(const Text& text) override {
    score = text;
    // Stored with the tick count at that moment. At speed 1 from 10, the penalty is recorded as
    // {5, " 5"}, the tick in which the snake reaches 55.
    scoreWrites.push_back({Ticks(), text});
  }
  int Speed() const override { return speed; }
  bool SnakeHeld() const override { return held; }
  void Shuffle() override {
    ++shuffles;
    if (onShuffle) onShuffle();
  }
  // Resets the box and the snake as the window's reveal does and sets varMischerStop to 1, which
  // the countdown treats as a stop.
  void Reveal() override {
    ++reveals;
    scoreBoxTop = 0;
    snakeTop = 10;
    state.varMischerStop = 1;
    if (onReveal) onReveal();
  }

  int Ticks() const { return static_cast<int>(tickPositions.size()); }

  TurnState& state;
  float snakeTop = 10;
  float scoreBoxTop = 0;
  Text score = "7";
  int speed = 5;
  bool held = false;
  int shuffles = 0;
  int reveals = 0;
  std::vector<float> tickPositions;
  std::vector<std::pair<int, Text>> scoreWrites;  // tick of the write, text
  std::function<void()> onShuffle;
  std::function<void()> onReveal;
};

class CountdownTest : public ::testing::Test {
 protected:
  // "Tier" without the draw: both flags cleared, the snake at its start.
  void NewTurn(const Text& startScore, int speed) {
    state.varMischerStop = 0;
    state.varAbgezogen = 0;
    board.snakeTop = 10;
    board.score = startScore;
    board.speed = speed;
    countdown.Run();
  }

  // Lets the clock run just past the end of the current wait.
  void NextSecond() {
    // 1.001 instead of 1.0, because a wait ends only once strictly more than one second has
    // passed.
    clock.now += 1.001;
    timer.Fire();
  }

  void RunToEnd() {
    // The guard stops the loop after 1000 waits if the countdown never ends; the assertion then
    // reports the failure.
    for (int guard = 0; countdown.Running() && guard < 1000; ++guard) NextSecond();
    ASSERT_FALSE(countdown.Running());
  }

  TurnState state;
  FakeBoard board{state};
  FakeTimer timer;
  FakeClock clock;
  // Declared last because members are built in declaration order, and the countdown takes
  // references to the four members above it.
  Countdown countdown{board, state, timer, clock};
};

TEST_F(CountdownTest, PenaltyAndTimeOutAtEachSpeed) {
  struct Case {
    int speed;
    Text startScore;
    int penaltyTick;
    float penaltyPosition;
    Text penaltyScore;
    int timeOutTick;
    float timeOutPosition;
  };
  // The numbers give a step per tick of 9, 7, 5, 3 and 1 for speeds 1 to 5. At speed 2 the snake
  // goes 17, 24, … 45, then 52 at tick 6, which takes 5 down to 3. Tick 13 reaches 101, the first
  // position of 100 or more.
  const Case cases[] = {
      {1, "7", 5, 55, " 5", 10, 100},  {2, "5", 6, 52, " 3", 13, 101},
      {3, "7", 9, 55, " 5", 18, 100},  {4, "5", 14, 52, " 3", 30, 100},
      {5, "7", 41, 51, " 5", 90, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    TurnState freshState;
    FakeBoard freshBoard{freshState};
    FakeTimer freshTimer;
    // Each case builds fresh objects but shares the fixture's clock. The clock keeps running
    // across cases, which does no harm because each wait is measured from its own start.
    Countdown freshCountdown{freshBoard, freshState, freshTimer, clock};
    freshState.varMischerStop = 0;
    freshState.varAbgezogen = 0;
    freshBoard.score = c.startScore;
    freshBoard.speed = c.speed;

    freshCountdown.Run();
    while (freshCountdown.Running()) {
      clock.now += 1.001;
      freshTimer.Fire();
    }

    const std::vector<std::pair<int, Text>> expectedScores = {{c.penaltyTick, c.penaltyScore},
                                                              {c.timeOutTick, "0"}};
    EXPECT_EQ(freshBoard.scoreWrites, expectedScores);
    ASSERT_EQ(freshBoard.Ticks(), c.timeOutTick);
    EXPECT_EQ(freshBoard.tickPositions[c.penaltyTick - 1], c.penaltyPosition);
    // The tick before the penalty is at or below 50, so the penalty falls on the first position
    // past 50.
    EXPECT_LE(freshBoard.tickPositions[c.penaltyTick - 2], 50.0f);
    EXPECT_EQ(freshBoard.tickPositions.back(), c.timeOutPosition);
    EXPECT_LT(freshBoard.tickPositions[c.timeOutTick - 2], 100.0f);
    // The first shuffle, then one in every tick but the time-out.
    EXPECT_EQ(freshBoard.shuffles, c.timeOutTick);
    EXPECT_EQ(freshBoard.reveals, 1);
    EXPECT_EQ(freshState.varAbgezogen, 1);
    EXPECT_FALSE(freshTimer.Pending());
  }
}

TEST_F(CountdownTest, FirstTickComesAtOnceAfterTwoShufflesAndTheBoxRidesAboveTheSnake) {
  NewTurn("7", 3);
  // Speed 3 steps by 5, so 10 becomes 15 and the box becomes 15 - 10 = 5.
  EXPECT_EQ(board.snakeTop, 15.0f);
  EXPECT_EQ(board.scoreBoxTop, 5.0f);
  EXPECT_EQ(board.shuffles, 2);
  EXPECT_EQ(timer.requested, 1.0);
  NextSecond();
  EXPECT_EQ(board.snakeTop, 20.0f);
  EXPECT_EQ(board.scoreBoxTop, 10.0f);
  EXPECT_EQ(board.shuffles, 3);
}

TEST_F(CountdownTest, SpeedIsReadAtEveryTick) {
  NewTurn("7", 5);
  while (board.snakeTop < 30) NextSecond();
  ASSERT_EQ(board.snakeTop, 30.0f);
  // From tick 21 on the step is 9: 30 + 9 = 39 and so on. The penalty comes at tick 23 (57) and
  // the time-out at tick 28 (102).
  board.speed = 1;
  RunToEnd();
  const std::vector<float> afterTheChange(board.tickPositions.end() - 8, board.tickPositions.end());
  EXPECT_EQ(afterTheChange, (std::vector<float>{39, 48, 57, 66, 75, 84, 93, 102}));
  const std::vector<std::pair<int, Text>> expectedScores = {{23, " 5"}, {28, "0"}};
  EXPECT_EQ(board.scoreWrites, expectedScores);
}

TEST_F(CountdownTest, HeldSnakeStaysWhileTheLettersAreStillShuffled) {
  NewTurn("7", 1);
  board.held = true;
  NextSecond();
  NextSecond();
  NextSecond();
  // The three held ticks write the box and shuffle but leave the snake at 19, giving 4 ticks and 2
  // + 3 = 5 shuffles.
  EXPECT_EQ(board.snakeTop, 19.0f);
  EXPECT_EQ(board.scoreBoxTop, 9.0f);
  EXPECT_EQ(board.shuffles, 5);
  EXPECT_EQ(board.Ticks(), 4);
  board.held = false;
  NextSecond();
  EXPECT_EQ(board.snakeTop, 28.0f);
  EXPECT_EQ(board.scoreBoxTop, 18.0f);
}

TEST_F(CountdownTest, StopEndsAfterTheWaitAndWeiterGoesOnWithAStepAtOnce) {
  NewTurn("7", 1);
  NextSecond();              // 28
  state.varMischerStop = 1;  // "stop" during the wait
  // The timer comes back early after 0.5 s and nothing happens. At 1.001 s the countdown sees the
  // flag and ends with no tick, no shuffle and no new wait.
  clock.now += 0.5;
  timer.Fire();
  EXPECT_TRUE(countdown.Running());
  EXPECT_EQ(board.Ticks(), 2);
  clock.now += 0.501;
  timer.Fire();
  EXPECT_FALSE(countdown.Running());
  EXPECT_FALSE(timer.Pending());
  EXPECT_EQ(board.Ticks(), 2);
  EXPECT_EQ(board.snakeTop, 28.0f);
  EXPECT_EQ(board.scoreBoxTop, 18.0f);
  EXPECT_EQ(board.score, "7");
  EXPECT_EQ(board.shuffles, 3);

  state.varMischerStop = 0;  // "weiter"
  // Run takes its first step at once: 28 + 9 = 37. Two more steps reach 55, past 50, for the
  // penalty.
  countdown.Run();
  EXPECT_EQ(board.snakeTop, 37.0f);
  NextSecond();  // 46
  NextSecond();  // 55
  EXPECT_EQ(board.score, " 5");
}

TEST_F(CountdownTest, RevealBeforeHalfTimeThenWeiterRunsAgainFromTheStart) {
  NewTurn("7", 1);
  NextSecond();
  // The reveal sets varMischerStop, so the next wait ends the countdown without a tick.
  board.Reveal();  // "Zeigen" during the wait
  EXPECT_EQ(board.snakeTop, 10.0f);
  EXPECT_EQ(board.scoreBoxTop, 0.0f);
  NextSecond();
  EXPECT_FALSE(countdown.Running());
  EXPECT_EQ(board.Ticks(), 2);
  EXPECT_EQ(board.score, "7");

  state.varMischerStop = 0;
  // The countdown starts again from the reset snake at 10. Ticks 3 to 7 reach 19, 28, 37, 46 and
  // 55, so the penalty is written at tick 7 and the time-out at tick 12.
  countdown.Run();
  RunToEnd();
  const std::vector<std::pair<int, Text>> expectedScores = {{7, " 5"}, {12, "0"}};
  EXPECT_EQ(board.scoreWrites, expectedScores);
  EXPECT_EQ(board.reveals, 2);
}

TEST_F(CountdownTest, WeiterAfterTheTimeOutKeepsTheScoreAtZero) {
  NewTurn("7", 1);
  RunToEnd();
  ASSERT_EQ(board.score, "0");
  board.scoreWrites.clear();

  state.varMischerStop = 0;
  // The time-out left varAbgezogen at 1 and nothing here clears it. The expected writes then hold
  // only the time-out, at tick 20 after ten ticks in each run.
  countdown.Run();
  EXPECT_EQ(board.snakeTop, 19.0f);
  RunToEnd();
  const std::vector<std::pair<int, Text>> onlyTheTimeOut = {{20, "0"}};
  EXPECT_EQ(board.scoreWrites, onlyTheTimeOut);
}

// "weiter" before the first "Tier": the snake stands at its layout place, 600 twips down a
// 441-pixel panel, the flags are empty and the score box still reads "Punkte".
TEST_F(CountdownTest, WeiterBeforeTheFirstTurn) {
  TurnState startUp;
  FakeBoard startBoard{startUp};
  Countdown startCountdown{startBoard, startUp, timer, clock};
  // 40 pixels of 441 is about 9.07. With a step of 9, tick 5 reaches about 54.07 for the penalty,
  // tick 10 at about 99.07 is still short of 100, and tick 11 ends the turn. "Punkte" reads as 0,
  // so the penalty writes "-2", with no leading blank because the value is below 0.
  startBoard.snakeTop = 40.0f / 441.0f * 100.0f;
  startBoard.score = "Punkte";
  startBoard.speed = 1;

  startCountdown.Run();
  while (startCountdown.Running()) {
    clock.now += 1.001;
    timer.Fire();
  }

  ASSERT_EQ(startBoard.Ticks(), 11);
  EXPECT_NEAR(startBoard.tickPositions[0], 18.07, 0.01);
  EXPECT_NEAR(startBoard.tickPositions[9], 99.07, 0.01);
  const std::vector<std::pair<int, Text>> expectedScores = {{5, "-2"}, {11, "0"}};
  EXPECT_EQ(startBoard.scoreWrites, expectedScores);
  EXPECT_EQ(startBoard.reveals, 1);
}

TEST_F(CountdownTest, WaitEndsOnlyAtTheFirstReadingStrictlyPastOneSecond) {
  NewTurn("7", 1);
  const double tickStart = clock.now;

  // A wait that ends early asks for the rest, 1 - 0.25 = 0.75 s, and takes no tick.
  clock.now = tickStart + 0.25;  // a timer that comes back early
  timer.Fire();
  EXPECT_EQ(board.Ticks(), 1);
  EXPECT_DOUBLE_EQ(timer.requested, 0.75);

  // At exactly 1.0 it still waits, for at least one more millisecond.
  clock.now = tickStart + 1.0;  // exactly one second is not yet past it
  timer.Fire();
  EXPECT_EQ(board.Ticks(), 1);
  EXPECT_GE(timer.requested, 0.001);

  clock.now = tickStart + 1.0 + 1e-9;
  timer.Fire();
  EXPECT_EQ(board.Ticks(), 2);
  EXPECT_EQ(timer.requested, 1.0);
}

TEST_F(CountdownTest, NewRunReplacesTheRunningCountdown) {
  NewTurn("7", 1);
  NextSecond();
  ASSERT_EQ(board.snakeTop, 28.0f);
  // A copy of the old callback, called after Run has replaced the wait.
  const std::function<void()> oldWait = timer.pending;

  countdown.Run();  // "weiter" during the wait
  // Run first stops the pending wait, then steps at once from 28 to 37.
  EXPECT_EQ(timer.stops, 1);
  EXPECT_EQ(board.snakeTop, 37.0f);
  EXPECT_EQ(board.Ticks(), 3);

  // A timer event of the old countdown that was already on its way does nothing.
  clock.now += 1.001;
  oldWait();
  EXPECT_EQ(board.Ticks(), 3);

  timer.Fire();
  EXPECT_EQ(board.Ticks(), 4);
  EXPECT_EQ(board.snakeTop, 46.0f);
}

TEST_F(CountdownTest, ManyRunsInARowLeaveOneCountdown) {
  // The snake is held so it stays put. Each Run shuffles twice and ticks once, and every Run after
  // the first stops the wait left by the one before.
  board.held = true;
  for (int i = 0; i < 1000; ++i) countdown.Run();
  EXPECT_EQ(board.Ticks(), 1000);
  EXPECT_EQ(board.shuffles, 2000);
  EXPECT_EQ(timer.stops, 999);
  EXPECT_EQ(timer.starts, 1000);

  NextSecond();
  EXPECT_EQ(board.Ticks(), 1001);
  EXPECT_EQ(timer.starts, 1001);
}

// "Tier" handled during a tick's shuffle: the interrupted tick must not go on to its wait.
TEST_F(CountdownTest, RunFromInsideAShuffleLeavesOnlyTheNewCountdown) {
  NewTurn("7", 1);
  bool nested = false;
  // The shuffle of the next tick starts a new turn with score 5. The result is three box writes
  // and two timer starts, so the interrupted tick starts no wait of its own and only the new
  // countdown goes on.
  board.onShuffle = [&] {
    if (nested) return;
    nested = true;
    NewTurn("5", 1);
  };
  NextSecond();

  EXPECT_EQ(board.snakeTop, 19.0f);
  EXPECT_EQ(board.Ticks(), 3);
  EXPECT_EQ(timer.starts, 2);
  NextSecond();
  EXPECT_EQ(board.Ticks(), 4);
  EXPECT_EQ(board.snakeTop, 28.0f);
  RunToEnd();
  // The penalty falls at tick 7 (snake at 55) and takes 5 down to 3.
  const std::vector<std::pair<int, Text>> expectedScores = {{7, " 3"}, {12, "0"}};
  EXPECT_EQ(board.scoreWrites, expectedScores);
}

TEST_F(CountdownTest, RunFromInsideTheFirstShuffleTicksOnlyOnce) {
  state.varMischerStop = 0;
  board.speed = 1;
  bool nested = false;
  // Run is called from inside its own first shuffle; the two calls together give one tick and one
  // wait, not one of each per call.
  board.onShuffle = [&] {
    if (nested) return;
    nested = true;
    countdown.Run();
  };
  countdown.Run();
  EXPECT_EQ(board.Ticks(), 1);
  EXPECT_EQ(board.snakeTop, 19.0f);
  EXPECT_EQ(timer.starts, 1);
  EXPECT_TRUE(countdown.Running());
}

TEST_F(CountdownTest, RunFromInsideTheTimeOutRevealKeepsTheNewCountdownRunning) {
  NewTurn("7", 1);
  bool nested = false;
  // The time-out's reveal restarts the countdown. The time-out that is ending must not stop the
  // new countdown, which stands at 19 after its first step.
  board.onReveal = [&] {
    if (nested) return;
    nested = true;
    state.varMischerStop = 0;
    countdown.Run();
  };
  while (board.reveals == 0) NextSecond();
  EXPECT_TRUE(countdown.Running());
  EXPECT_TRUE(timer.Pending());
  EXPECT_EQ(board.snakeTop, 19.0f);
}

}  // namespace
}  // namespace game
