#pragma once

#include <cstdint>
#include <functional>

#include "tools/baker/sound/SoundBuffer.h"

namespace baker {

// Building blocks for the baked sounds: oscillators with gliding pitch, envelopes and noise.
namespace synth {

enum class Wave { Sine, Triangle, Saw, Square };

using Curve = std::function<double(double seconds)>;

double waveAt(Wave wave, double phase);
// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);
// Linear attack, then exponential decay with the given time constant.
double percussive(double t, double attack, double decay);
// Attack, hold at 1, then a linear release ending at `length`.
double swell(double t, double length, double attack, double release);

// An oscillator whose frequency and amplitude follow curves; phase is integrated so glides stay smooth.
SoundBuffer tone(double seconds, Wave wave, const Curve& hz, const Curve& amplitude);
// A bell-like note: a few decaying partials at the given frequency ratios.
SoundBuffer bell(double seconds, double hz, double decay, const double* ratios, const double* gains,
                 int count);
// White noise from a fixed seed, shaped by the amplitude curve.
SoundBuffer noise(double seconds, uint64_t seed, const Curve& amplitude);
// Runs the buffer through a band-pass whose centre follows a curve.
void sweepBandPass(SoundBuffer& buffer, const Curve& hz, double q);
void lowPass(SoundBuffer& buffer, double hz, double q = 0.707);
void highPass(SoundBuffer& buffer, double hz, double q = 0.707);

}  // namespace synth
}  // namespace baker
