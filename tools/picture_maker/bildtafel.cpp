#include "bildtafel.h"

#include <QDir>
#include <algorithm>

#include "animal_boxes.h"
#include "svg_ink.h"

namespace {

constexpr int pictureWidth = 809;
constexpr int pictureHeight = 467;
constexpr int shadowOffset = 2;
constexpr int shadowGrey = 190;
constexpr int inkGrey = 60;

// The rooster's name band reaches over the chick's right-most column down to
// row 266; the chick has to stay out of it so that it shows no name.
const QRect chickKeptClear(QPoint(67, 262), QPoint(67, 266));

bool paintable(const QRect& box, const QPoint& pixel, const QString& id) {
  return box.contains(pixel) && !(id == QLatin1String("kueken") && chickKeptClear.contains(pixel));
}

int towards(int grey, int target, int amount) {
  return grey + ((target - grey) * amount + (target < grey ? -127 : 127)) / 255;
}

void paintGrey(QImage& picture, const QPoint& pixel, int grey) {
  picture.setPixel(pixel, qRgb(grey, grey, grey));
}

// Lays the drawing's ink onto the picture at an offset, within the drawing's own box, each
// pixel's new grey made from its old grey and the ink's amount there.
template <typename Blend>
void paintInk(QImage& picture, const AnimalBox& animal, const InkImage& ink, int offset,
              Blend blend) {
  const QPoint origin = animal.box.topLeft() + QPoint(offset, offset);
  for (int y = 0; y < ink.size.height(); ++y) {
    for (int x = 0; x < ink.size.width(); ++x) {
      const QPoint pixel = origin + QPoint(x, y);
      const int amount = ink.at(x, y);
      if (amount == 0 || !paintable(animal.box, pixel, animal.id)) continue;
      paintGrey(picture, pixel, blend(qRed(picture.pixel(pixel)), amount));
    }
  }
}

// The shadow only darkens, so it never lightens ink that an earlier drawing
// left where boxes overlap; the ink itself is the darkest grey and only
// darkens anyway. White parts of a drawing therefore erase nothing.
void paintAnimal(QImage& picture, const AnimalBox& animal, const InkImage& ink) {
  paintInk(picture, animal, ink, shadowOffset,
           [](int grey, int amount) { return std::min(grey, towards(255, shadowGrey, amount)); });
  paintInk(picture, animal, ink, 0,
           [](int grey, int amount) { return towards(grey, inkGrey, amount); });
}

}  // namespace

QImage composeBildtafel(const QString& animalFolder) {
  QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const QDir folder(animalFolder);
  for (const AnimalBox& animal : animalBoxes()) {
    const InkImage ink =
        renderSvgInk(folder.filePath(animal.id + QLatin1String(".svg")), animal.box.size());
    paintAnimal(picture, animal, ink);
  }
  return picture;
}
