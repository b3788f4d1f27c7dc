/*
 * Builds the sound effects by layering tones, bells and filtered noise into a SoundBuffer. Layers
 * are mixed first, then optionally saturated, then normalised, and the edges are faded last. The
 * normalise peak therefore sets how loud one effect is against another, from 0.55 for fail() to
 * 0.9 for bomb(). Random generators are local with fixed seeds, so no state passes from one call
 * to the next.
 */
#include "tools/baker/sound/SoundEffects.h"

#include <cmath>

#include "tools/baker/common/SeededRandom.h"
#include "tools/baker/sound/Synth.h"

namespace baker {
namespace effects {

using synth::Wave;

namespace {

// Holds the pitch still by ignoring the time argument; attack and decay shape the loudness alone.
SoundBuffer constantTone(double seconds, Wave wave, double hz, double attack, double decay) {
  return synth::tone(
      seconds, wave, [hz](double) { return hz; },
      [attack, decay](double t) { return synth::percussive(t, attack, decay); });
}

// A plucked note with a little brightness: triangle body plus a decaying octave sine.
SoundBuffer pluck(double hz, double seconds, double decay) {
  SoundBuffer body = constantTone(seconds, Wave::Triangle, hz, 0.004, decay);
  // The octave decays in 0.4 of the body's time, 0.072 against 0.18 for instance, so a note starts
  // bright and mellows as it rings.
  body.mix(constantTone(seconds, Wave::Sine, hz * 2.0, 0.002, decay * 0.4), 0.0, 0.35f);
  return body;
}

}  // namespace

SoundBuffer crush() {
  // Shards start by 0.08 s and last 0.25 s, so the latest ends at 0.33 s, within the 0.45 s
  // buffer.
  SoundBuffer out(0.45);
  SeededRandom random(101);
  // Glass shards: short inharmonic pings scattered over the first 80 ms.
  const double ratios[] = {1.0, 1.52, 2.31, 3.07};
  const double gains[] = {0.6, 0.35, 0.25, 0.15};
  for (int i = 0; i < 9; ++i) {
    const double hz = random.range(1800.0, 4200.0);
    out.mix(synth::bell(0.25, hz, random.range(0.025, 0.06), ratios, gains, 4), random.range(0.0, 0.08),
            static_cast<float>(random.range(0.25, 0.5)));
  }
  // The crunch: bright noise, gated into grains, fading fast.
  SeededRandom grains(202);
  // The gate outlives each call of the lambda: a rare draw below 0.004 reopens it to a random
  // level, and each call then shrinks it by 0.15 percent, halving it in about 460 calls. The
  // exponential fades the whole crunch on top of that.
  double gate = 0;
  SoundBuffer crunch = synth::noise(0.3, 303, [&](double t) {
    if (grains.unit() < 0.004) gate = grains.range(0.5, 1.0);
    gate *= 0.9985;
    return gate * std::exp(-t / 0.07);
  });
  synth::highPass(crunch, 1500.0);
  out.mix(crunch, 0.0, 0.9f);
  SoundBuffer thud = constantTone(0.12, Wave::Sine, 180.0, 0.002, 0.03);
  out.mix(thud, 0.0, 0.35f);
  out.normalise(0.85f);
  out.fadeEdges(0.001, 0.02);
  return out;
}

SoundBuffer chain() {
  // The pitch glides from 900 to 1440 Hz over 60 ms; capping the exponent at 1 then holds it
  // there.
  SoundBuffer out = synth::tone(
      0.14, Wave::Triangle, [](double t) { return 900.0 * std::pow(1.6, t / 0.06 > 1 ? 1 : t / 0.06); },
      [](double t) { return synth::percussive(t, 0.003, 0.04); });
  // Follows the same glide at twice the frequency, so the two layers stay exactly an octave apart.
  out.mix(synth::tone(
              0.14, Wave::Sine, [](double t) { return 1800.0 * std::pow(1.6, t / 0.06 > 1 ? 1 : t / 0.06); },
              [](double t) { return synth::percussive(t, 0.002, 0.025); }),
          0.0, 0.4f);
  out.normalise(0.7f);
  out.fadeEdges(0.001, 0.01);
  return out;
}

SoundBuffer click() {
  SoundBuffer out = constantTone(0.07, Wave::Sine, 1250.0, 0.001, 0.008);
  // A lower sine with a longer decay gives the click some body after the higher one has died away.
  out.mix(constantTone(0.07, Wave::Sine, 620.0, 0.001, 0.015), 0.0, 0.6f);
  SoundBuffer tick = synth::noise(0.02, 404, [](double t) { return std::exp(-t / 0.003); });
  synth::lowPass(tick, 3000.0);
  out.mix(tick, 0.0, 0.4f);
  out.normalise(0.6f);
  out.fadeEdges(0.0005, 0.01);
  return out;
}

SoundBuffer bomb() {
  // The pitch drops from 140 Hz towards 40 Hz, passing about 77 Hz at 0.12 s.
  SoundBuffer out = synth::tone(
      1.3, Wave::Sine, [](double t) { return 40.0 + 100.0 * std::exp(-t / 0.12); },
      [](double t) { return synth::percussive(t, 0.004, 0.35); });
  SoundBuffer blast = synth::noise(1.2, 505, [](double t) { return synth::percussive(t, 0.003, 0.22); });
  synth::lowPass(blast, 900.0);
  out.mix(blast, 0.0, 1.4f);
  SoundBuffer debris = synth::noise(1.0, 506, [](double t) { return synth::percussive(t, 0.01, 0.08); });
  synth::highPass(debris, 2500.0);
  out.mix(debris, 0.02, 0.25f);
  // Saturation depends on level, so it must see the raw mix; normalising first would change how
  // hard the peaks are bent.
  out.saturate(1.8f);
  out.normalise(0.9f);
  out.fadeEdges(0.001, 0.15);
  return out;
}

SoundBuffer meteor() {
  const double impactAt = 0.7;
  // Loudness grows with the square of time, reaching 0.25 at 0.35 s and 1 at the impact, then dies
  // within a few hundredths of a second.
  SoundBuffer whoosh = synth::noise(0.8, 606, [impactAt](double t) {
    const double rise = t / impactAt;
    return t < impactAt ? rise * rise : std::exp(-(t - impactAt) / 0.03);
  });
  // The band's centre climbs along the same squared curve, from 300 Hz through 1000 Hz at 0.35 s
  // to 3100 Hz at the impact, and stays there.
  synth::sweepBandPass(
      whoosh, [impactAt](double t) { return 300.0 + 2800.0 * std::pow(std::min(1.0, t / impactAt), 2.0); },
      1.8);
  SoundBuffer out(1.4);
  out.mix(whoosh, 0.0, 1.6f);
  SoundBuffer boom = synth::tone(
      0.7, Wave::Sine, [](double t) { return 45.0 + 80.0 * std::exp(-t / 0.08); },
      [](double t) { return synth::percussive(t, 0.002, 0.2); });
  // Starting at 0.7 s and lasting 0.7 s, the boom ends exactly with the 1.4 s buffer.
  out.mix(boom, impactAt, 1.0f);
  SoundBuffer crack = synth::noise(0.5, 607, [](double t) { return synth::percussive(t, 0.001, 0.09); });
  synth::lowPass(crack, 2500.0);
  out.mix(crack, impactAt, 0.8f);
  out.saturate(1.5f);
  out.normalise(0.9f);
  out.fadeEdges(0.005, 0.15);
  return out;
}

SoundBuffer flash() {
  SeededRandom jitter(707);
  // Captured by reference so the pitch offset persists between calls of the frequency lambda.
  double wobble = 0;
  SoundBuffer out = synth::tone(
      0.55, Wave::Saw,
      [&](double t) {
        // Time is cut into half-millisecond slots. In every seventh slot the offset is redrawn on
        // each call; through the other six the last value holds, which makes the pitch jump about
        // every 3.5 ms.
        if (static_cast<int>(t * 2000) % 7 == 0) wobble = jitter.range(-1.0, 1.0);
        return 140.0 + 60.0 * wobble + 200.0 * std::exp(-t / 0.05);
      },
      [](double t) {
        // Flickering amplitude, like an arc that sputters.
        const double flicker = 0.6 + 0.4 * std::sin(2 * M_PI * 37.0 * t) * std::sin(2 * M_PI * 11.0 * t);
        // The flicker factor stays between 0.2 and 1, so the arc dips but never cuts out before
        // the envelope fades it.
        return flicker * synth::percussive(t, 0.002, 0.16);
      });
  SoundBuffer sizzle = synth::noise(0.5, 708, [](double t) { return synth::percussive(t, 0.001, 0.12); });
  synth::highPass(sizzle, 4000.0);
  out.mix(sizzle, 0.0, 0.5f);
  synth::highPass(out, 180.0);
  out.saturate(2.5f);
  out.normalise(0.65f);
  out.fadeEdges(0.003, 0.05);
  return out;
}

SoundBuffer coin() {
  const double ratios[] = {1.0, 2.0, 3.0, 4.2};
  const double gains[] = {1.0, 0.35, 0.2, 0.1};
  SoundBuffer out(0.8);
  out.mix(synth::bell(0.7, synth::noteHz(83), 0.12, ratios, gains, 4), 0.0, 0.8f);   // B5
  // The second bell enters while the first still rings and ends at 0.79 s, just inside the 0.8 s
  // buffer.
  out.mix(synth::bell(0.7, synth::noteHz(88), 0.25, ratios, gains, 4), 0.09, 1.0f);  // E6
  out.normalise(0.75f);
  out.fadeEdges(0.001, 0.05);
  return out;
}

SoundBuffer success() {
  SoundBuffer out(2.2);
  const int arpeggio[] = {72, 76, 79, 84, 79, 84, 88};
  // Paired by index with the arpeggio; the wider gap from 0.36 to 0.6 splits it into a group of
  // four and a group of three.
  const double starts[] = {0.0, 0.12, 0.24, 0.36, 0.6, 0.72, 0.84};
  for (int i = 0; i < 7; ++i) out.mix(pluck(synth::noteHz(arpeggio[i]), 0.6, 0.18), starts[i], 0.6f);
  // Final chord, held and ringing out.
  const int chord[] = {72, 76, 79, 84};
  // These 1.2 s notes end at 2.22 s, so mix() grows the 2.2 s buffer slightly and the closing fade
  // works from the new end.
  for (int note : chord) out.mix(pluck(synth::noteHz(note), 1.2, 0.45), 1.02, 0.4f);
  const double ratios[] = {1.0, 2.76, 5.4};
  const double gains[] = {1.0, 0.3, 0.1};
  out.mix(synth::bell(1.1, synth::noteHz(96), 0.3, ratios, gains, 3), 1.02, 0.25f);
  out.mix(pluck(synth::noteHz(48), 1.2, 0.4), 1.02, 0.5f);
  out.mix(pluck(synth::noteHz(43), 0.5, 0.2), 0.0, 0.4f);
  out.normalise(0.9f);
  out.fadeEdges(0.002, 0.2);
  return out;
}

SoundBuffer fail() {
  SoundBuffer out(2.3);
  // A drooping trombone-like line: G4, F#4, F4, then a long wobbling E4.
  const double notes[] = {67, 66, 65, 64};
  // Starts are 0.38 s apart and the first three notes last 0.36 s, leaving a 20 ms breath between
  // notes.
  const double starts[] = {0.0, 0.38, 0.76, 1.14};
  const double lengths[] = {0.36, 0.36, 0.36, 1.1};
  for (int i = 0; i < 4; ++i) {
    const double hz = synth::noteHz(notes[i]);
    const double length = lengths[i];
    const bool last = i == 3;
    SoundBuffer note = synth::tone(
        length, Wave::Saw,
        [hz, last](double t) {
          // Just the last note moves: a 5 Hz vibrato of 1.2 percent, plus a sag of 1 percent per
          // second that leaves it about 1.1 percent flat at its end.
          return hz * (last ? 1.0 + 0.012 * std::sin(2 * M_PI * 5.0 * t) - 0.01 * t : 1.0);
        },
        [length](double t) { return synth::swell(t, length, 0.03, 0.12); });
    // Takes the harsh upper harmonics off the saw wave.
    synth::lowPass(note, 1200.0, 0.9);
    out.mix(note, starts[i], 0.6f);
  }
  out.normalise(0.55f);
  out.fadeEdges(0.005, 0.2);
  return out;
}

}  // namespace effects
}  // namespace baker
