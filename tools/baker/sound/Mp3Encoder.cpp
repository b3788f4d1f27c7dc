/*
 * Feeds clamped samples through one LAME handle in chunks, flushes the frames it still holds, then
 * overwrites the reserved first frame with the finished info tag. Settings must precede
 * lame_init_params, and the tag must be fetched after the flush but before lame_close. Each
 * failure after lame_init closes the handle before returning.
 */
#include "tools/baker/sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>

namespace baker {

std::vector<uint8_t> Mp3Encoder::encode(const SoundBuffer& sound, int kilobitsPerSecond) {
  lame_global_flags* lame = lame_init();
  if (!lame) return {};
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_in_samplerate(lame, SoundBuffer::kSampleRate);
  lame_set_out_samplerate(lame, SoundBuffer::kSampleRate);
  lame_set_VBR(lame, vbr_off);
  lame_set_brate(lame, kilobitsPerSecond);
  lame_set_quality(lame, 5);
  lame_set_bWriteVbrTag(lame, 1);
  lame_set_write_id3tag_automatic(lame, 0);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return {};
  }

  // Clamp so rounding in the mix can never wrap in the encoder.
  std::vector<float> pcm(sound.samples());
  for (float& s : pcm) s = std::clamp(s, -1.0f, 1.0f);

  std::vector<uint8_t> out;
  const int chunk = 8192;
  // LAME's worst case for one call is 1.25 bytes per sample plus 7200, here 17440 bytes; the flush
  // reuses the same buffer.
  std::vector<unsigned char> buffer(static_cast<size_t>(1.25 * chunk + 7200));
  for (size_t at = 0; at < pcm.size(); at += chunk) {
    // The last chunk may be short: 10000 samples go in as 8192 and then 1808.
    const int n = static_cast<int>(std::min<size_t>(chunk, pcm.size() - at));
    const int written = lame_encode_buffer_ieee_float(lame, pcm.data() + at, nullptr, n, buffer.data(),
                                                      static_cast<int>(buffer.size()));
    if (written < 0) {
      lame_close(lame);
      return {};
    }
    out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  }
  const int tail = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
  if (tail > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + tail);

  // LAME reserved the first frame for the info tag; fill it in now that the stream is complete.
  std::vector<unsigned char> tag(4096);
  const size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
  if (tagSize > 0 && tagSize <= out.size()) std::memcpy(out.data(), tag.data(), tagSize);
  lame_close(lame);
  return out;
}

}  // namespace baker
