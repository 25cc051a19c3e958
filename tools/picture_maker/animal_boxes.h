#pragma once

#include <QRect>
#include <QString>
#include <vector>

// Where each animal drawing sits on the animal picture. The order is the
// painting order: a later drawing's ink goes over an earlier one's.
struct AnimalBox {
  QString id;  // also the file name of its drawing, tiere/<id>.svg
  QRect box;   // in picture pixels, both ends included
};

const std::vector<AnimalBox>& animalBoxes();
