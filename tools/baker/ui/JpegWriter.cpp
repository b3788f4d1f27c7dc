/*
 * Compresses a cairo image surface to JPEG bytes held entirely in memory. Rows are converted one
 * at a time from cairo's 32-bit pixels to packed RGB and fed to libjpeg, whose own output buffer
 * is then copied into the returned vector and released.
 */
#include "tools/baker/ui/JpegWriter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs stdio's FILE declared first.
#include <jpeglib.h>

namespace baker {

std::vector<uint8_t> JpegWriter::encode(cairo_surface_t* surface, int quality) {
  // Drawing still pending on the surface must reach its memory before the pixels are read
  // directly.
  cairo_surface_flush(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return {};
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // Rows are stepped by stride, in bytes, because it can exceed width * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);

  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates the output itself; freeing it stays with this function.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; quality follows because
  // the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.write_JFIF_header = TRUE;
  jpeg_start_compress(&info, TRUE);

  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    // Cairo keeps native-endian 0xAARRGGBB words; JPEG wants R, G, B bytes (alpha is dropped on
    // an opaque picture).
    const uint32_t* line =
        reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(info.next_scanline) * stride);
    for (int x = 0; x < width; ++x) {
      row[static_cast<size_t>(x) * 3 + 0] = static_cast<unsigned char>((line[x] >> 16) & 0xFF);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>((line[x] >> 8) & 0xFF);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(line[x] & 0xFF);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The pointer and size are final only after finishing, and the copy must precede the free.
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace baker
