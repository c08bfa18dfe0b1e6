// Decoding a JPEG picture with libjpeg. A damaged picture becomes an error
// text instead of ending the process, as libjpeg's own error handler would.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform::qt {

struct DecodedPicture {
  QImage image;   // null when decoding failed
  QString error;  // empty on success
};

DecodedPicture DecodeJpeg(const QByteArray& data);

}  // namespace platform::qt
