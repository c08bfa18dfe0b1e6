/*
 * Decodes JPEG bytes in memory to a 24-bit RGB image in guarded steps: the header first, then the
 * pixels, with the image allocated in between, once its size is known. One Decoder carries the
 * state from step to step. An error inside libjpeg jumps back to the guard around the running
 * step, which returns false, and the message left in the error manager becomes the result's error
 * text.
 */
#include "platform/qt/jpeg_picture.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <utility>

namespace platform::qt {

namespace {

// base must stay the first member: libjpeg passes back only a pointer to it, and the handlers cast
// that pointer to the whole struct.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void EscapeOnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->escape, 1);
}

// Warnings (a truncated file, damaged data) are kept, not printed: the
// decoder counts them as failures.
void KeepWarning(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
}

struct Decoder {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  const QByteArray* data = nullptr;
  QImage* image = nullptr;
};

// The steps that may fail run inside Guarded, whose frame holds nothing with
// a destructor, so the jump back skips no cleanup.
using Step = void (*)(Decoder&);

// Each step sets the jump target afresh, because a target is valid only while the frame that
// called setjmp is still running.
bool Guarded(Decoder& decoder, Step step) {
  if (setjmp(decoder.errors.escape) != 0) return false;
  step(decoder);
  return true;
}

void ReadHeader(Decoder& d) {
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(d.data->constData()),
               static_cast<unsigned long>(d.data->size()));
  jpeg_read_header(&d.info, TRUE);
  // Set after the header is read, which chooses a default colour space, and before the dimensions
  // are computed, which take output_components from it.
  d.info.out_color_space = JCS_RGB;
  jpeg_calc_output_dimensions(&d.info);
}

void ReadPixels(Decoder& d) {
  jpeg_start_decompress(&d.info);
  while (d.info.output_scanline < d.info.output_height) {
    // Each row's address is asked for singly, since QImage pads rows to four bytes: 5 pixels take
    // 15 bytes in a row of 16.
    JSAMPROW row = d.image->scanLine(static_cast<int>(d.info.output_scanline));
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
}

}  // namespace

DecodedPicture DecodeJpeg(const QByteArray& data) {
  Decoder decoder;
  decoder.data = &data;
  decoder.info.err = jpeg_std_error(&decoder.errors.base);
  decoder.errors.base.error_exit = EscapeOnError;
  decoder.errors.base.output_message = KeepWarning;
  DecodedPicture result;
  if (!Guarded(decoder, [](Decoder& d) { jpeg_create_decompress(&d.info); })) {
    result.error = QString::fromLocal8Bit(decoder.errors.message);
    return result;
  }
  if (data.isEmpty()) {
    result.error = QStringLiteral("the picture is empty");
  } else if (!Guarded(decoder, ReadHeader)) {
    result.error = QString::fromLocal8Bit(decoder.errors.message);
  } else if (decoder.info.output_components != 3) {
    result.error = QStringLiteral("the picture has %1 colour channels, not 3").arg(decoder.info.output_components);
  } else {
    // Allocated outside the guarded steps, which only fill its rows.
    QImage image(static_cast<int>(decoder.info.output_width), static_cast<int>(decoder.info.output_height),
                 QImage::Format_RGB888);
    decoder.image = &image;
    if (image.isNull()) {
      result.error = QStringLiteral("no memory for a picture of %1 x %2 pixels")
                         .arg(decoder.info.output_width)
                         .arg(decoder.info.output_height);
    } else if (!Guarded(decoder, ReadPixels) || decoder.errors.base.num_warnings > 0) {
      // A warning does not stop the decoder, so the rows may all be filled here; the image is
      // dropped all the same.
      result.error = QString::fromLocal8Bit(decoder.errors.message);
    } else {
      result.image = std::move(image);
    }
  }
  // Failed steps come through here too, so whatever libjpeg had allocated before the jump is
  // released.
  jpeg_destroy_decompress(&decoder.info);
  return result;
}

}  // namespace platform::qt
