/*
 * Every draw reseeds the generator from the time of day first.
 */
#include "game/random_source.h"

#include "runtime/clock.h"

namespace game {

double ClockSeededRandom::Draw() {
  generator_.Reseed(runtime::ClockSeconds());
  return generator_.NextRandom();
}

}  // namespace game
