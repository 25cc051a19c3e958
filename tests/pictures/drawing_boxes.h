#pragma once

#include <QRect>
#include <string>
#include <vector>

// Where each drawing of the animal picture lies: the boxes the drawings and the
// pointer's name bands are laid out by, in picture pixels, both ends included.
struct Drawing {
  std::string name;  // the name the pointer shows, in Windows-1252; empty for the two unnamed
  const char* what;  // for messages
  QRect box;
};

const std::vector<Drawing>& drawings();
