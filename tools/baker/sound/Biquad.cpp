/*
 * Turns a frequency and a Q into the five coefficients that process() applies, leaving the sample
 * history alone so a running filter can be retuned.
 */
#include "tools/baker/sound/Biquad.h"

#include <algorithm>
#include <cmath>

#include "tools/baker/sound/SoundBuffer.h"

namespace baker {

void Biquad::tune(double hz, double q) {
  const double nyquist = SoundBuffer::kSampleRate * 0.5;
  // Keeps w strictly between 0 and pi, so alpha stays positive; at 44100 Hz the upper limit is
  // 20947.5 Hz.
  hz = std::clamp(hz, 10.0, nyquist * 0.95);
  const double w = 2.0 * M_PI * hz / SoundBuffer::kSampleRate;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind_) {
    case Kind::LowPass:
      b0 = (1 - cw) / 2;
      b1 = 1 - cw;
      b2 = (1 - cw) / 2;
      break;
    case Kind::HighPass:
      b0 = (1 + cw) / 2;
      b1 = -(1 + cw);
      b2 = (1 + cw) / 2;
      break;
    case Kind::BandPass:
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2 * cw / a0;
  a2_ = (1 - alpha) / a0;
}

}  // namespace baker
