#include "window/qt_wait_timer.h"

#include <algorithm>
#include <cmath>
#include <utility>

QtWaitTimer::QtWaitTimer() {
  timer_.setSingleShot(true);
  // A coarse timer may end the wait up to 5 % early, and the countdown would only wait again.
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // The callback may start the next wait, which replaces the stored one while it runs.
    const std::function<void()> elapsed = elapsed_;
    if (elapsed) elapsed();
  });
}

void QtWaitTimer::Start(double seconds, std::function<void()> elapsed) {
  elapsed_ = std::move(elapsed);
  const double milliseconds = std::ceil(std::max(seconds, 0.0) * 1000.0);
  timer_.start(static_cast<int>(milliseconds));
}

void QtWaitTimer::Stop() { timer_.stop(); }
