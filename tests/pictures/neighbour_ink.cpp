/*
 * Measures how much dark ink of each named drawing in the animal picture lies where the game's
 * pointer would show a different animal's name. neighbourInk walks the shown rows pixel by pixel
 * and keeps only dark pixels that fall inside exactly one named drawing's box. For each of those
 * it asks the game which name shows there, converting pixels to twips first. It then tallies the
 * pair of drawing and shown name into either the intended-overlap map or the stray map. worstFirst
 * turns each map into a list with the highest counts first. underAnotherName applies the same name
 * tests to a single pixel.
 */
#include "neighbour_ink.h"

#include <algorithm>
#include <map>
#include <utility>

#include "game/animal_regions.h"

namespace {

constexpr int firstShownRow = 17;
constexpr int lastShownRow = 455;
// Grey 127 or darker counts as ink, so light anti-aliased fringes and the background are never
// tallied.
constexpr int inkAtMost = 127;
constexpr float twipsPerPixel = 15.0f;
const char sentence[] = "Diese und weitere Tiere kommen vor!";

using Place = std::pair<std::string, std::string>;  // a drawing and the name shown over it

bool meantToReachOver(const Place& place) {
  // These are exact pairs of drawing and shown name, so any other band that one of these drawings
  // reaches into still counts as stray.
  static const std::vector<Place> meant = {
      {"L\xF6we", "Ente"}, {"Warzenschwein", "Waschb\xE4r"}, {"Nashorn", "Krebs"}};
  return std::find(meant.begin(), meant.end(), place) != meant.end();
}

bool underOtherName(const Place& place) {
  return !place.second.empty() && place.second != place.first;
}

// Returns null both when no named box holds the point and when two or more do, so a pixel in
// overlapping boxes is never charged to either drawing.
const Drawing* onlyNamedDrawingAt(int x, int y) {
  const Drawing* found = nullptr;
  for (const Drawing& d : drawings()) {
    if (d.name.empty() || !d.box.contains(x, y)) continue;
    if (found != nullptr) return nullptr;
    found = &d;
  }
  return found;
}

std::vector<StrayInk> worstFirst(const std::map<Place, int>& counts) {
  std::vector<StrayInk> list;
  for (const auto& [place, pixels] : counts) list.push_back({place.first, place.second, pixels});
  // The stable sort keeps the map's order by drawing name, then shown name, among equal counts, so
  // the report reads the same on every run.
  std::stable_sort(list.begin(), list.end(),
                   [](const StrayInk& a, const StrayInk& b) { return a.pixels > b.pixels; });
  return list;
}

}  // namespace

std::string nameShownAt(int x, int y) {
  // Pixels scale to twips by 15, so pixel (10, 20) is asked at (150, 300).
  const std::string name = game::AnimalNameAt(x * twipsPerPixel, y * twipsPerPixel);
  // Where the picture's sentence shows, the result is empty, and underOtherName then treats that
  // point as no name at all.
  return name == sentence ? std::string() : name;
}

bool underAnotherName(const Drawing& drawing, int x, int y) {
  if (drawing.name.empty()) return false;
  const Place place{drawing.name, nameShownAt(x, y)};
  return underOtherName(place) && !meantToReachOver(place);
}

int NeighbourInk::strayPixels() const {
  int total = 0;
  for (const StrayInk& place : stray) total += place.pixels;
  return total;
}

NeighbourInk neighbourInk(const QImage& picture) {
  std::map<Place, int> stray;
  std::map<Place, int> meant;
  for (int y = firstShownRow; y <= lastShownRow; ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (qGray(picture.pixel(x, y)) > inkAtMost) continue;
      const Drawing* drawing = onlyNamedDrawingAt(x, y);
      if (drawing == nullptr) continue;
      const Place place{drawing->name, nameShownAt(x, y)};
      // Skips points that show no name or the drawing's own name; only a differing name is
      // counted.
      if (!underOtherName(place)) continue;
      ++(meantToReachOver(place) ? meant : stray)[place];
    }
  }
  return {worstFirst(stray), worstFirst(meant)};
}
