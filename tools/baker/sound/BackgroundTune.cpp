#include "tools/baker/sound/BackgroundTune.h"

#include <cmath>

#include "tools/baker/common/SeededRandom.h"
#include "tools/baker/sound/Synth.h"

namespace baker {

namespace {

using synth::Wave;

constexpr double kBeat = 60.0 / BackgroundTune::kBeatsPerMinute;
constexpr double kBar = 4 * kBeat;

struct Chord {
  int bass;      // MIDI note of the bass root
  int tones[3];  // pad voicing
};

// Am F C G Dm Am F E: the closing E major leads back into the opening A minor.
const Chord kChords[8] = {
    {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
    {38, {57, 62, 65}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {40, {56, 59, 64}},
};

struct Note {
  double beat;
  int midi;
  double beats;
};

// Sixteen bars of melody, as (bar, note) pairs; the second half answers the first an octave-ish higher.
struct BarNotes {
  int count;
  Note notes[4];
};
const BarNotes kMelody[16] = {
    {4, {{0, 76, 1.5}, {1.5, 74, 0.5}, {2, 72, 1}, {3, 69, 1}}},
    {3, {{0, 72, 2}, {2, 74, 1}, {3, 76, 1}}},
    {3, {{0, 79, 1.5}, {1.5, 76, 0.5}, {2, 74, 2}}},
    {3, {{0, 74, 1}, {1, 71, 1}, {2, 67, 2}}},
    {4, {{0, 69, 1}, {1, 72, 1}, {2, 74, 1.5}, {3.5, 76, 0.5}}},
    {3, {{0, 76, 2}, {2, 72, 1}, {3, 69, 1}}},
    {4, {{0, 72, 1}, {1, 74, 1}, {2, 76, 1}, {3, 77, 1}}},
    {3, {{0, 76, 2}, {2, 68, 1}, {3, 71, 1}}},
    {4, {{0, 81, 1}, {1, 79, 0.5}, {1.5, 76, 0.5}, {2, 76, 2}}},
    {3, {{0, 77, 1}, {1, 76, 1}, {2, 72, 2}}},
    {3, {{0, 76, 1}, {1, 79, 1}, {2, 84, 2}}},
    {3, {{0, 83, 1}, {1, 79, 1}, {2, 74, 2}}},
    {4, {{0, 77, 1.5}, {1.5, 76, 0.5}, {2, 74, 1}, {3, 72, 1}}},
    {3, {{0, 72, 1}, {1, 76, 1}, {2, 81, 2}}},
    {4, {{0, 79, 1}, {1, 77, 1}, {2, 76, 1}, {3, 74, 1}}},
    {3, {{0, 71, 2}, {2, 68, 1}, {3, 64, 1}}},
};

SoundBuffer padVoice(double hz, double seconds) {
  SoundBuffer voice = synth::tone(
      seconds, Wave::Triangle, [hz](double) { return hz * 1.0015; },
      [seconds](double t) { return synth::swell(t, seconds, 0.7, 1.0); });
  voice.mix(synth::tone(
                seconds, Wave::Triangle, [hz](double) { return hz * 0.9985; },
                [seconds](double t) { return synth::swell(t, seconds, 0.9, 1.0); }),
            0.0, 1.0f);
  synth::lowPass(voice, 1400.0);
  return voice;
}

SoundBuffer bassNote(double hz, double seconds) {
  SoundBuffer note = synth::tone(
      seconds, Wave::Sine, [hz](double) { return hz; },
      [seconds](double t) {
        return synth::percussive(t, 0.01, 0.6) * synth::swell(t, seconds, 0.005, 0.08);
      });
  note.mix(synth::tone(
               seconds, Wave::Triangle, [hz](double) { return hz; },
               [seconds](double t) {
                 return synth::percussive(t, 0.005, 0.2) * synth::swell(t, seconds, 0.005, 0.08);
               }),
           0.0, 0.25f);
  return note;
}

SoundBuffer melodyNote(double hz, double seconds) {
  const double ratios[] = {1.0, 2.0, 3.0};
  const double gains[] = {1.0, 0.25, 0.08};
  SoundBuffer note = synth::bell(seconds + 0.8, hz, 0.55, ratios, gains, 3);
  // A soft flute-like sustain under the strike, so long notes sing.
  note.mix(synth::tone(
               seconds + 0.3, Wave::Sine,
               [hz](double t) { return hz * (1.0 + 0.003 * std::sin(2 * M_PI * 5.0 * t)); },
               [seconds](double t) { return 0.35 * synth::swell(t, seconds + 0.3, 0.05, 0.3); }),
           0.0, 1.0f);
  note.fadeEdges(0.0, 0.05);
  return note;
}

}  // namespace

SoundBuffer BackgroundTune::render() {
  SoundBuffer pads(kBars * kBar);
  SoundBuffer bass(kBars * kBar);
  SoundBuffer melody(kBars * kBar);
  SoundBuffer twinkles(kBars * kBar);

  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar % 8];
    const double start = bar * kBar;
    // Pads start a little early and overlap the next bar, so chords melt into each other.
    for (int tone : chord.tones)
      pads.mixWrapped(padVoice(synth::noteHz(tone), kBar + 1.2), start - 0.3, 0.22f);
    bass.mixWrapped(bassNote(synth::noteHz(chord.bass), 3 * kBeat), start, 0.55f);
    bass.mixWrapped(bassNote(synth::noteHz(chord.bass + 7), kBeat), start + 3 * kBeat, 0.4f);
    const BarNotes& line = kMelody[bar];
    for (int i = 0; i < line.count; ++i) {
      const Note& n = line.notes[i];
      melody.mixWrapped(melodyNote(synth::noteHz(n.midi), n.beats * kBeat), start + n.beat * kBeat, 0.3f);
    }
  }

  // Twinkles: faint high bells from A minor pentatonic on random off-beats.
  SeededRandom random(909);
  const int pentatonic[] = {93, 96, 98, 100, 103, 105};
  const double ratios[] = {1.0, 2.76};
  const double gains[] = {1.0, 0.2};
  for (int bar = 0; bar < kBars; ++bar) {
    const int count = 1 + static_cast<int>(random.below(2));
    for (int i = 0; i < count; ++i) {
      const double at = bar * kBar + (0.5 + static_cast<int>(random.below(8))) * (kBeat / 2);
      const double hz = synth::noteHz(pentatonic[static_cast<int>(random.below(6))]);
      twinkles.mixWrapped(synth::bell(0.9, hz, 0.18, ratios, gains, 2), at, 0.06f);
    }
  }

  // A circular echo on the melody (a dotted eighth, three taps) for a spacious night feel.
  SoundBuffer echoed = melody;
  const double echo = 0.75 * kBeat;
  const float taps[] = {0.32f, 0.16f, 0.08f};
  for (int k = 0; k < 3; ++k) echoed.mixWrapped(melody, echo * (k + 1), taps[k]);

  SoundBuffer out = pads;
  out.mixWrapped(bass, 0.0);
  out.mixWrapped(echoed, 0.0);
  out.mixWrapped(twinkles, 0.0);
  out.normalise(0.7f);
  return out;
}

}  // namespace baker
