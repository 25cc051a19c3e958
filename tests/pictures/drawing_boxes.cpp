/*
 * Builds the table of drawings the picture tests walk, each with its shown name, an ASCII label
 * for messages and its box in picture pixels.
 */
#include "drawing_boxes.h"

namespace {

// Takes left, right, top, bottom in that order; a QRect made from two corner points includes both,
// so Ente's 166 to 198 is 33 pixels wide.
Drawing drawing(const char* name, const char* what, int left, int right, int top, int bottom) {
  return {name, what, QRect(QPoint(left, top), QPoint(right, bottom))};
}

}  // namespace

const std::vector<Drawing>& drawings() {
  // A function-local static, built on the first call; every later call returns the same vector.
  // Boxes may overlap, as Schwertfisch (519 to 632) and Giraffe (620 to 717) share columns and
  // rows.
  static const std::vector<Drawing> all = {
      drawing("Gottesanbeterin", "Gottesanbeterin", 8, 112, 21, 90),
      drawing("Ente", "Ente", 166, 198, 19, 71),
      drawing("", "left duck", 120, 155, 25, 72),
      drawing("L\xF6we", "Loewe", 226, 326, 44, 140),
      drawing("Fuchs", "Fuchs", 415, 497, 36, 132),
      drawing("Schwertfisch", "Schwertfisch", 519, 632, 19, 84),
      drawing("Giraffe", "Giraffe", 620, 717, 51, 224),
      drawing("Schlange", "Schlange", 737, 808, 36, 146),
      drawing("Maus", "Maus", 6, 77, 127, 196),
      drawing("Eule", "Eule", 120, 193, 114, 198),
      drawing("Flamingo", "Flamingo", 338, 413, 90, 239),
      drawing("Stinktier", "Stinktier", 525, 609, 114, 209),
      drawing("Tukan", "Tukan", 234, 324, 175, 287),
      drawing("Fisch", "Fisch", 427, 476, 182, 212),
      drawing("Qualle", "Qualle", 713, 781, 152, 271),
      drawing("Henne", "Henne", 8, 46, 229, 276),
      drawing("", "chick", 56, 67, 262, 275),
      drawing("Hahn", "Hahn", 73, 119, 225, 277),
      drawing("Warzenschwein", "Warzenschwein", 427, 564, 224, 321),
      drawing("Nashorn", "Nashorn", 574, 714, 249, 329),
      drawing("Kaninchen", "Kaninchen", 181, 234, 268, 378),
      drawing("Strau\xDF", "Strauss", 315, 393, 257, 423),
      drawing("Skalar", "Skalar", 722, 791, 294, 363),
      drawing("Erdm\xE4nnchen", "Erdmaennchen", 3, 64, 317, 449),
      drawing("Schmetterling", "Schmetterling", 85, 149, 330, 406),
      drawing("Leguan", "Leguan", 163, 312, 386, 437),
      drawing("Elefant", "Elefant", 393, 481, 346, 441),
      drawing("Waschb\xE4r", "Waschbaer", 505, 614, 341, 426),
      drawing("Krebs", "Krebs", 625, 696, 375, 446),
      drawing("Spinne", "Spinne", 713, 807, 380, 457),
  };
  return all;
}
