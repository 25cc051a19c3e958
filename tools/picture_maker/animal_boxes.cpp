/*
 * Holds the placement of each animal drawing on the animal picture in one table, built on first
 * use. Each entry comes from a helper that takes columns before rows.
 */
#include "animal_boxes.h"

namespace {

// Arguments go left, right, top, bottom. Building the QRect from two corner points includes both
// ends, so "ente" at columns 166 to 198 is 33 pixels wide.
AnimalBox fromColumnsRows(const char* id, int left, int right, int top, int bottom) {
  return {QString::fromLatin1(id), QRect(QPoint(left, top), QPoint(right, bottom))};
}

}  // namespace

// The static table is built once, on the first call, and every caller gets a reference to that
// same vector.
const std::vector<AnimalBox>& animalBoxes() {
  // Some boxes overlap, for example giraffe from column 620 and schwertfisch up to 632, so the
  // order of entries changes the result.
  static const std::vector<AnimalBox> boxes = {
      fromColumnsRows("gottesanbeterin", 8, 112, 21, 90),
      fromColumnsRows("ente", 166, 198, 19, 71),
      fromColumnsRows("ente_links", 120, 155, 25, 72),
      fromColumnsRows("loewe", 226, 326, 44, 140),
      fromColumnsRows("fuchs", 415, 497, 36, 132),
      fromColumnsRows("schwertfisch", 519, 632, 19, 84),
      fromColumnsRows("giraffe", 620, 717, 51, 224),
      fromColumnsRows("schlange", 737, 808, 36, 146),
      fromColumnsRows("maus", 6, 77, 127, 196),
      fromColumnsRows("eule", 120, 193, 114, 198),
      fromColumnsRows("flamingo", 338, 413, 90, 239),
      fromColumnsRows("stinktier", 525, 609, 114, 209),
      fromColumnsRows("tukan", 234, 324, 175, 287),
      fromColumnsRows("fisch", 427, 476, 182, 212),
      fromColumnsRows("qualle", 713, 781, 152, 271),
      fromColumnsRows("henne", 8, 46, 229, 276),
      fromColumnsRows("kueken", 56, 67, 262, 275),
      fromColumnsRows("hahn", 73, 119, 225, 277),
      fromColumnsRows("warzenschwein", 427, 564, 224, 321),
      fromColumnsRows("nashorn", 574, 714, 249, 329),
      fromColumnsRows("kaninchen", 181, 234, 268, 378),
      fromColumnsRows("strauss", 315, 393, 257, 423),
      fromColumnsRows("skalar", 722, 791, 294, 363),
      fromColumnsRows("erdmaennchen", 3, 64, 317, 449),
      fromColumnsRows("schmetterling", 85, 149, 330, 406),
      fromColumnsRows("leguan", 163, 312, 386, 437),
      fromColumnsRows("elefant", 393, 481, 346, 441),
      fromColumnsRows("waschbaer", 505, 614, 341, 426),
      fromColumnsRows("krebs", 625, 696, 375, 446),
      fromColumnsRows("spinne", 713, 807, 380, 457),
  };
  return boxes;
}
