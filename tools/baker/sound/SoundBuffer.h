#pragma once

#include <cstddef>
#include <vector>

namespace baker {

// Mono floating-point samples at a fixed rate; effects and the tune are mixed into these.
class SoundBuffer {
 public:
  static constexpr int kSampleRate = 44100;

  SoundBuffer() = default;
  explicit SoundBuffer(double seconds);

  size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds `other` scaled by gain, starting at `atSeconds`; grows the buffer when needed.
  void mix(const SoundBuffer& other, double atSeconds, float gain = 1.0f);
  // Same, but samples running past the end wrap to the start, so a loop stays seamless.
  void mixWrapped(const SoundBuffer& other, double atSeconds, float gain = 1.0f);
  // Scales so the loudest sample reaches `peak`.
  void normalise(float peak);
  // Raised-cosine ramps at both ends so playback starts and stops without a click.
  void fadeEdges(double inSeconds, double outSeconds);
  // Soft saturation, for a little warmth on booms.
  void saturate(float drive);

 private:
  std::vector<float> samples_;
};

}  // namespace baker
