#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "drawing_boxes.h"

// The name the pointer shows over picture pixel (x, y), in Windows-1252, or the empty
// text where it shows the picture's sentence.
std::string nameShownAt(int x, int y);

// Whether the pointer at picture pixel (x, y) shows a name other than the drawing's own,
// leaving out the places where the picture is meant to reach into a neighbour's band:
// the lion's tail in "Ente", the warthog's legs in "Waschbär", the rhinoceros's legs in
// "Krebs".
bool underAnotherName(const Drawing& drawing, int x, int y);

// Ink of one named drawing that lies where the pointer shows another animal's name.
struct StrayInk {
  std::string drawing;  // the drawing's name, Windows-1252
  std::string band;     // the name the pointer shows there
  int pixels = 0;
};

// The dark ink (grey 127 and below) in the rows the window shows, of pixels that lie in
// exactly one named drawing's box and under another animal's name, by drawing and name.
// The places where the picture is meant to reach over are counted apart, in `meant`;
// the rest, in `stray`. Both are sorted worst first.
struct NeighbourInk {
  std::vector<StrayInk> stray;
  std::vector<StrayInk> meant;

  int strayPixels() const;
};

NeighbourInk neighbourInk(const QImage& picture);
