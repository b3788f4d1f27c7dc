// The image loader on any bytes (the seeds are our PNG and JPEG pictures): a picture or a
// refusal, and a picture's pixels always match its size.
#include <SDL.h>

#include <cstdlib>

#include "engine/backend/Image.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

STARVEIL_FUZZ_TARGET(image) {
  static const bool ready = [] {
    fuzz::quietLog();
    // SDL keeps its error text in a buffer made on first use; made here it is no leak of an input.
    SDL_SetError("none");
    return true;
  }();
  (void)ready;
  engine::Image image;
  if (image.initWithImageData(data, size)) {
    const std::size_t expected = static_cast<std::size_t>(image.width()) * image.height() * 4;
    if (image.width() <= 0 || image.height() <= 0 || image.dataLength() != expected) std::abort();
  }
  return 0;
}
