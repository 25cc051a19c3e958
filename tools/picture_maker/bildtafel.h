#pragma once

#include <QImage>
#include <QString>

// Composes the animal picture from the drawings tiere/<id>.svg in the given
// folder: each drawing in dark grey with a light grey shadow to its lower
// right, clipped to its own box, on white. Throws std::runtime_error when a
// drawing is missing or of the wrong size.
QImage composeBildtafel(const QString& animalFolder);
