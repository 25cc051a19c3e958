#pragma once

#include <QTimer>

#include "game/countdown.h"

// Ends the countdown's waits on the window's event loop, to the millisecond.
class QtWaitTimer final : public game::WaitTimer {
 public:
  QtWaitTimer();
  void Start(double seconds, std::function<void()> elapsed) override;
  void Stop() override;

 private:
  QTimer timer_;
  std::function<void()> elapsed_;
};
