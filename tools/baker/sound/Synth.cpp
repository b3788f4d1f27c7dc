/*
 * Generates and filters sound one sample at a time. The generators size a new SoundBuffer from a
 * duration in seconds and work out pitch and loudness at each sample's time, while the filters
 * rewrite an existing buffer in place from first sample to last. The oscillator and envelope
 * helpers keep no state, so callers can combine them into curves.
 */
#include "tools/baker/sound/Synth.h"

#include <cmath>

#include "tools/baker/common/SeededRandom.h"
#include "tools/baker/sound/Biquad.h"

namespace baker {
namespace synth {

double waveAt(Wave wave, double phase) {
  // Keeps only the fraction of a cycle, for negative input too: 2.25 becomes 0.25 and -0.25
  // becomes 0.75.
  phase -= std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0 * M_PI * phase);
    case Wave::Triangle:
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Saw:
      return 2.0 * phase - 1.0;
    case Wave::Square:
      return phase < 0.5 ? 1.0 : -1.0;
  }
  return 0.0;
}

double noteHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

double percussive(double t, double attack, double decay) {
  if (t < 0) return 0;
  // With a zero attack this branch is never taken, so there is no division by zero.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double swell(double t, double length, double attack, double release) {
  if (t < 0 || t >= length) return 0;
  // Both edges are half-cosines, reaching 0.5 midway. Attack plus release must fit in the length,
  // or the attack runs into the release and the level jumps.
  if (t < attack) return 0.5 - 0.5 * std::cos(M_PI * t / attack);
  const double releaseStart = length - release;
  if (t > releaseStart) return 0.5 + 0.5 * std::cos(M_PI * (t - releaseStart) / release);
  return 1;
}

SoundBuffer tone(double seconds, Wave wave, const Curve& hz, const Curve& amplitude) {
  SoundBuffer out(seconds);
  auto& s = out.samples();
  double phase = 0;
  const double dt = 1.0 / SoundBuffer::kSampleRate;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) * dt;
    s[i] = static_cast<float>(waveAt(wave, phase) * amplitude(t));
    phase += hz(t) * dt;
    // Dropping whole cycles leaves the waveform unchanged and keeps the phase small, so precision
    // does not fade in long tones.
    if (phase > 1.0) phase -= std::floor(phase);
  }
  return out;
}

SoundBuffer bell(double seconds, double hz, double decay, const double* ratios, const double* gains,
                 int count) {
  SoundBuffer out(seconds);
  auto& s = out.samples();
  const double dt = 1.0 / SoundBuffer::kSampleRate;
  for (int p = 0; p < count; ++p) {
    const double w = 2.0 * M_PI * hz * ratios[p];
    // Partials near or above half the sample rate would alias into false lower pitches, so they
    // are left out.
    if (hz * ratios[p] > SoundBuffer::kSampleRate * 0.45) continue;
    // Higher partials fade sooner, as in a struck bar.
    const double partialDecay = decay / (1.0 + 0.6 * p);
    for (size_t i = 0; i < s.size(); ++i) {
      const double t = static_cast<double>(i) * dt;
      s[i] += static_cast<float>(gains[p] * std::sin(w * t) * percussive(t, 0.002, partialDecay));
    }
  }
  return out;
}

SoundBuffer noise(double seconds, uint64_t seed, const Curve& amplitude) {
  SoundBuffer out(seconds);
  SeededRandom random(seed);
  auto& s = out.samples();
  const double dt = 1.0 / SoundBuffer::kSampleRate;
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(random.range(-1.0, 1.0) * amplitude(static_cast<double>(i) * dt));
  return out;
}

void sweepBandPass(SoundBuffer& buffer, const Curve& hz, double q) {
  Biquad filter(Biquad::Kind::BandPass, hz(0), q);
  auto& s = buffer.samples();
  const double dt = 1.0 / SoundBuffer::kSampleRate;
  for (size_t i = 0; i < s.size(); ++i) {
    // Retuning once per 32 samples follows the curve in small steps without recomputing the filter
    // for each sample.
    if (i % 32 == 0) filter.tune(hz(static_cast<double>(i) * dt), q);
    s[i] = filter.process(s[i]);
  }
}

void lowPass(SoundBuffer& buffer, double hz, double q) {
  Biquad filter(Biquad::Kind::LowPass, hz, q);
  for (float& x : buffer.samples()) x = filter.process(x);
}

void highPass(SoundBuffer& buffer, double hz, double q) {
  Biquad filter(Biquad::Kind::HighPass, hz, q);
  for (float& x : buffer.samples()) x = filter.process(x);
}

}  // namespace synth
}  // namespace baker
