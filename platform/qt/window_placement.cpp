/*
 * Turns a window's outer size into its position on the screen and its client size.
 */
#include "platform/qt/window_placement.h"

namespace platform::qt {

namespace {
const QMargins kFixedDialogFrame{3, 3 + 23, 3, 3};
}

QPoint CentredTopLeft(const QRect& screen, QSize outer) {
  return {screen.left() + (screen.width() - outer.width()) / 2, screen.top() + (screen.height() - outer.height()) / 2};
}

// With the fallback frame, 406 x 329 outside leaves 400 x 300.
QSize ClientSizeFor(QSize outer, QMargins frame) {
  const QMargins used = frame.isNull() ? kFixedDialogFrame : frame;
  return outer.shrunkBy(used);
}

}  // namespace platform::qt
