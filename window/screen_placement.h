#pragma once

class QWidget;

// Shows a top-level window in the middle of its screen's free area. Its inner area goes there
// at once; once a window manager has put its frame around the window, the window moves so
// that the whole framed window stands in the middle.
void ShowCentred(QWidget& window);
