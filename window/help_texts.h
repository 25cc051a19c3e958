#pragma once

// What the help line shows when the pointer moves over a control, by the control's name:
// each control with a help handler has one fixed text ("" for the top band's background).
struct HelpText {
  const char* control;
  const char* text;  // UTF-8
};

extern const HelpText kHelpTexts[22];
