/*
 * Tells the lowerable capitals apart by their Windows-1252 code and lowers just those, passing
 * every other code through unchanged.
 */
#include "game/capital_rule.h"

namespace game {
namespace {

constexpr int kCapitalAUmlaut = 196;
constexpr int kCapitalOUmlaut = 214;
constexpr int kCapitalUUmlaut = 220;
constexpr int kLowerCaseDistance = 32;

}  // namespace

bool IsCapital(int code) {
  return (code >= 'A' && code <= 'Z') || code == kCapitalAUmlaut || code == kCapitalOUmlaut ||
         code == kCapitalUUmlaut;
}

// For example, 'A' (65) gives 97.
int Lowered(int code) { return IsCapital(code) ? code + kLowerCaseDistance : code; }

}  // namespace game
