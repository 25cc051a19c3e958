#include "game/animal_regions.h"

#include <limits>
#include <optional>
#include <vector>

namespace game {
namespace {

const char kNoAnimal[] = "Diese und weitere Tiere kommen vor!";
constexpr float kUnbounded = -std::numeric_limits<float>::infinity();

// Column 1 cuts its height into a chain of bands, each from the limit where the one above
// ends (that limit included); the other columns hold bands open at both limits.
enum class Bands { kChainedFromAbove, kOpen };

struct Band {
  float top;
  float bottom;
  const char* name;
};

// An open interval of X, less one more value that some columns exclude.
struct Column {
  float left;
  float right;
  Bands kind;
  std::vector<Band> bands;
  std::optional<float> excluded = std::nullopt;
};

// Limits in twips; names in Windows-1252.
const std::vector<Column> kColumns = {
    {0,
     800,
     Bands::kChainedFromAbove,
     {{kUnbounded, 1800, "Gottesanbeterin"},
      {1800, 3000, "Maus"},
      {3000, 4000, "Henne"},
      {4000, 7000, "Erdm\xE4nnchen"}}},
    {1000, 2500, Bands::kOpen, {{3000, 4000, "Hahn"}, {5000, 6000, "Schmetterling"}}, 2000},
    {2500,
     4000,
     Bands::kOpen,
     {{400, 1300, "Ente"},
      {2000, 3000, "Eule"},
      {4000, 5500, "Kaninchen"},
      {6000, 7000, "Leguan"}}},
    {4000,
     4500,
     Bands::kOpen,
     {{800, 2000, "L\xF6we"}, {2700, 4400, "Tukan"}, {6000, 7000, "Leguan"}}},
    {5000, 6000, Bands::kOpen, {{1500, 3500, "Flamingo"}, {4000, 7000, "Strau\xDF"}}},
    {6000,
     7000,
     Bands::kOpen,
     {{400, 1300, "Fuchs"},
      {2000, 3000, "Fisch"},
      {3500, 5500, "Warzenschwein"},
      {5500, 7000, "Elefant"}}},
    {7000, 8000, Bands::kOpen, {{3500, 4500, "Warzenschwein"}, {4500, 7000, "Waschb\xE4r"}}},
    {8000,
     9000,
     Bands::kOpen,
     {{400, 1300, "Schwertfisch"},
      {2000, 3000, "Stinktier"},
      {3500, 4500, "Warzenschwein"},
      {4500, 7000, "Waschb\xE4r"}}},
    {9000, 9500, Bands::kOpen, {{3500, 4500, "Nashorn"}, {4500, 7000, "Krebs"}}},
    {9500,
     11000,
     Bands::kOpen,
     {{400, 3000, "Giraffe"}, {3500, 4500, "Nashorn"}, {4500, 7000, "Krebs"}}},
    {11000,
     12000,
     Bands::kOpen,
     {{400, 2000, "Schlange"},
      {2000, 4000, "Qualle"},
      {4500, 5500, "Skalar"},
      {5500, 7000, "Spinne"}}},
};

bool Holds(const Column& column, float x) {
  return column.left < x && x < column.right && x != column.excluded;
}

bool Holds(Bands kind, const Band& band, float y) {
  if (kind == Bands::kChainedFromAbove) return band.top <= y && y < band.bottom;
  return band.top < y && y < band.bottom;
}

}  // namespace

Text AnimalNameAt(float x, float y) {
  for (const Column& column : kColumns) {
    if (!Holds(column, x)) continue;
    for (const Band& band : column.bands) {
      if (Holds(column.kind, band, y)) return band.name;
    }
    return kNoAnimal;
  }
  return kNoAnimal;
}

}  // namespace game
