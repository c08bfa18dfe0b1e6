// Where the window stands and how large its client area is, given that the
// layout names the outer rectangle, frame and caption bar included.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform::qt {

// Centred on the whole screen by whole-number division, remainders dropped:
// a screen narrower than the window gives a negative left.
QPoint CentredTopLeft(const QRect& screen, QSize outer);

// The client size that gives the outer size inside the frame. With no frame
// known (no window manager, or not yet reported) that of a fixed dialog frame:
// three pixels on each side and a caption bar of 23.
QSize ClientSizeFor(QSize outer, QMargins frame);

}  // namespace platform::qt
