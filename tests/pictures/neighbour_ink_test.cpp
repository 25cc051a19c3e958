#include "neighbour_ink.h"

#include <gtest/gtest.h>

#include <QString>

#include "picture_files.h"

namespace {

// A few anti-aliased edge pixels may tip over a band limit; a limb drawn there may not.
constexpr int strayInkAtMost = 40;

std::string readable(const std::string& cp1252) {
  return QString::fromLatin1(cp1252.c_str()).toStdString();
}

std::string describe(const std::vector<StrayInk>& places) {
  std::string text;
  for (const StrayInk& place : places) {
    text += "\n  " + readable(place.drawing) + " in \"" + readable(place.band) +
            "\": " + std::to_string(place.pixels);
  }
  return text;
}

// The pointer over a drawing names that animal, not a neighbour, but where the
// picture is meant to reach into a neighbour's band, and the drawings are still there.
TEST(BildtafelNames, PointerOverADrawingNamesThatAnimal) {
  const NeighbourInk ink = neighbourInk(pictureImage(QStringLiteral("bildtafel.bmp")));
  EXPECT_LE(ink.strayPixels(), strayInkAtMost)
      << "ink under another animal's name, worst first:" << describe(ink.stray);

  for (const char* drawing : {"L\xF6we", "Warzenschwein", "Nashorn"}) {
    bool reachesOver = false;
    for (const StrayInk& place : ink.meant) reachesOver = reachesOver || place.drawing == drawing;
    EXPECT_TRUE(reachesOver) << readable(drawing) << " no longer reaches into its neighbour's band";
  }
}

}  // namespace
