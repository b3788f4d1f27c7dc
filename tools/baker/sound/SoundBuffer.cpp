/*
 * Holds the sample arithmetic for building sounds: placing one buffer in another, linearly or
 * around a loop, and shaping the result in place. Times in seconds are turned into sample indices
 * at kSampleRate.
 */
#include "tools/baker/sound/SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace baker {

SoundBuffer::SoundBuffer(double seconds)
    : samples_(static_cast<size_t>(std::lround(std::max(0.0, seconds) * kSampleRate)), 0.0f) {}

void SoundBuffer::mix(const SoundBuffer& other, double atSeconds, float gain) {
  const long start = std::lround(atSeconds * kSampleRate);
  // A start that rounds below zero skips the whole sound, not just its head.
  if (start < 0) return;
  const size_t offset = static_cast<size_t>(start);
  if (samples_.size() < offset + other.size()) samples_.resize(offset + other.size(), 0.0f);
  for (size_t i = 0; i < other.size(); ++i) samples_[offset + i] += other.samples_[i] * gain;
}

void SoundBuffer::mixWrapped(const SoundBuffer& other, double atSeconds, float gain) {
  if (samples_.empty()) return;
  const long n = static_cast<long>(samples_.size());
  long pos = std::lround(atSeconds * kSampleRate) % n;
  // The remainder keeps the sign of the dividend, so a start of -0.3 s gives -13230 and needs n
  // added to land near the end.
  if (pos < 0) pos += n;
  for (size_t i = 0; i < other.size(); ++i) {
    samples_[static_cast<size_t>(pos)] += other.samples_[i] * gain;
    if (++pos == n) pos = 0;
  }
}

void SoundBuffer::normalise(float peak) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // Silence has no peak to scale from and would divide by zero.
  if (loudest <= 0.0f) return;
  const float k = peak / loudest;
  for (float& s : samples_) s *= k;
}

void SoundBuffer::fadeEdges(double inSeconds, double outSeconds) {
  const size_t n = samples_.size();
  const size_t fadeIn = std::min(n, static_cast<size_t>(inSeconds * kSampleRate));
  const size_t fadeOut = std::min(n, static_cast<size_t>(outSeconds * kSampleRate));
  for (size_t i = 0; i < fadeIn; ++i)
    samples_[i] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / fadeIn));
  for (size_t i = 0; i < fadeOut; ++i)
    samples_[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / fadeOut));
}

void SoundBuffer::saturate(float drive) {
  // Dividing by tanh(drive) maps an input of 1 back to 1, while quieter samples are lifted.
  const float norm = std::tanh(drive);
  for (float& s : samples_) s = std::tanh(s * drive) / norm;
}

}  // namespace baker
