// The two music tracks: a calm one for the selection screen and a driving one
// for the battle. Both are rendered into a ring: whatever rings on past the
// end of the last bar is added back at the start, so the track loops without
// a click or a gap.
#include <cmath>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

namespace {

// Sample rate as a float, so the beat-to-sample and sample-to-second conversions in Play stay in
// float arithmetic.
constexpr float Rate = float(SampleRate);

// The voice chooses both the envelope shape and the waveform recipe in Play. The last three voices
// are drums, and Play ignores their pitch.
enum class Voice { Pad, Pluck, Bass, SoftBass, Lead, Bell, Kick, Snare, Hat };

// The buffer holds exactly bars * 4 beats, so each bar is taken as four beats. Add folds every
// index back into range, so any tail that runs past the end is summed onto the start of the loop.
struct Ring {
  std::vector<float> buf;
  float beat;  // seconds per beat

  // The length is truncated to whole samples. For example, 12 bars at 92 bpm gives 48 beats * 60 /
  // 92, about 31.3 seconds, and beat = 60 / 92, about 0.652 s.
  Ring(float bpm, int bars) : buf(size_t(bars * 4 * 60.0f / bpm * Rate), 0.0f), beat(60.0f / bpm) {}

  // The modulo wraps an index of any size, even one several loop lengths past the end. It needs a
  // non-empty buffer, which means bars > 0.
  void Add(size_t i, float v) { buf[i % buf.size()] += v; }

  // The note is rendered sample by sample and added into the ring at its start position. The
  // frequency uses equal temperament with MIDI 69 = 440 Hz, so MIDI 81 gives 880 Hz and MIDI 57
  // gives 220 Hz.
  void Play(Voice v, float atBeat, float beats, int midi, float gain, uint32_t seed = 0) {
    float f = 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
    size_t s0 = size_t(atBeat * beat * Rate);
    float dur = beats * beat;
    // A default decay of 10 s keeps the exponential nearly flat over a note, so voices that don't
    // override it are shaped mainly by their attack and release.
    float release = 0.08f, attack = 0.005f, decay = 10;
    switch (v) {
      case Voice::Pad: attack = 0.35f, release = 0.6f; break;
      case Voice::Pluck: decay = 0.22f, release = 0.05f; break;
      case Voice::Bass: decay = 0.5f, release = 0.04f; break;
      case Voice::SoftBass: attack = 0.02f, decay = 1.5f, release = 0.2f; break;
      case Voice::Lead: attack = 0.01f, decay = 3, release = 0.06f; break;
      case Voice::Bell: decay = 0.9f, release = 0.5f; break;
      // The drums replace the requested length with a fixed duration, so the beats argument has no
      // effect on them.
      case Voice::Kick: dur = 0.25f, decay = 0.09f; break;
      case Voice::Snare: dur = 0.2f, decay = 0.07f; break;
      case Voice::Hat: dur = 0.05f, decay = 0.018f; break;
    }
    // The rendered length covers the held part plus the release tail. Samples past the end of the
    // ring wrap to its start through Add.
    size_t n = size_t((dur + release) * Rate);
    double p1 = 0, p2 = 0;
    float lp = 0;
    // The seed mixes in the start beat, so repeated hits of one drum get different noise, yet
    // rerunning the generator gives identical output.
    Rng rng(seed + uint32_t(atBeat * 97) + 1);
    for (size_t i = 0; i < n; ++i) {
      float t = i / Rate;
      // A linear ramp over the attack is multiplied by an exponential decay. For example, the Pad
      // at t = 0.175 s is halfway up its 0.35 s ramp.
      float env = (t < attack ? t / attack : 1.0f) * std::exp(-t / decay);
      // After the held part the level fades linearly to zero across the release. The clamp stops
      // it from going negative at the last samples.
      if (t > dur) env *= std::max(0.0f, 1 - (t - dur) / release);
      float x = 0;
      switch (v) {
        case Voice::Pad: {
          // Two phases are detuned by +0.4% and -0.4% and averaged, then a one-pole low-pass with
          // coefficient 0.12 softens the saw edges.
          p1 += f * 1.004f / Rate, p2 += f * 0.996f / Rate;
          float raw = 0.5f * (Oscillator(Wave::Saw, float(p1)) + Oscillator(Wave::Saw, float(p2)));
          lp += (raw - lp) * 0.12f;
          x = lp;
          break;
        }
        case Voice::Pluck: p1 += f / Rate; x = Oscillator(Wave::Triangle, float(p1)); break;
        case Voice::Bass: {
          p1 += f / Rate;
          float raw = Oscillator(Wave::Saw, float(p1));
          lp += (raw - lp) * 0.15f;
          x = lp * 1.6f;
          break;
        }
        case Voice::SoftBass: p1 += f / Rate; x = Oscillator(Wave::Sine, float(p1)) + 0.2f * Oscillator(Wave::Triangle, float(p1) * 2); break;
        case Voice::Lead: {
          // Vibrato at 5.5 Hz with 0.6% depth fades in over the first third of a second through
          // min(1, t * 3).
          p1 += f * (1 + 0.006f * std::sin(2 * Pi * 5.5f * t) * std::min(1.0f, t * 3)) / Rate;
          float raw = Oscillator(Wave::Square, float(p1));
          lp += (raw - lp) * 0.35f;
          x = lp;
          break;
        }
        case Voice::Bell: p1 += f / Rate; x = Oscillator(Wave::Sine, float(p1)) + 0.3f * Oscillator(Wave::Sine, float(p1) * 3.01f) * std::exp(-t * 6); break;
        // The pitch sweeps down from 135 Hz at t = 0 toward 45 Hz, which gives the kick its thump.
        case Voice::Kick: p1 += (45 + 90 * std::exp(-t * 30)) / Rate; x = Oscillator(Wave::Sine, float(p1)); break;
        case Voice::Snare: {
          p1 += 185 / Rate;
          float noise = rng.Next();
          lp += (noise - lp) * 0.5f;
          x = 0.6f * lp + 0.4f * Oscillator(Wave::Sine, float(p1)) * std::exp(-t * 30);
          break;
        }
        case Voice::Hat: {
          float noise = rng.Next();
          lp += (noise - lp) * 0.5f;
          // Subtracting the low-passed noise from the raw noise leaves only its high frequencies.
          x = noise - lp;
          break;
        }
      }
      Add(s0 + i, gain * env * x);
    }
  }

  // Every sample is scaled so the largest absolute value equals peak. A silent buffer skips the
  // scaling, which avoids dividing by zero. A copy of the buffer is returned.
  std::vector<float> Finish(float peak) {
    float m = 0;
    for (float v : buf) m = std::max(m, std::fabs(v));
    if (m > 0) {
      for (float& v : buf) v *= peak / m;
    }
    return buf;
  }
};

struct Chord {
  int root;   // midi of the root, around octave 3
  bool minor;
};

struct Note {
  float beat, length;
  int midi;
};

}  // namespace

// Each of the 12 bars gets a three-note pad chord, two bass notes and an eighth-note pluck
// arpeggio built on that bar's chord. The bell melody is then laid on top using absolute beat
// numbers.
std::vector<float> MakeSelectMusic() {
  // 12 bars at 92 beats per minute: about 31 seconds.
  const Chord chords[12] = {{48, false}, {57, true}, {53, false}, {55, false}, {48, false}, {57, true},
                            {50, true},  {55, false}, {53, false}, {52, true}, {50, true},  {55, false}};
  // The beats are absolute across the whole track. The last note starts at beat 47 and ends at 48,
  // the loop point, so its bell tail wraps onto the opening.
  const Note melody[] = {
      {0, 1, 76},  {1, 1, 79},  {2, 2, 84},   {4, 1.5f, 81}, {5.5f, 0.5f, 79}, {6, 2, 76},  {8, 1, 77},  {9, 1, 81},
      {10, 2, 84}, {12, 1, 83}, {13, 1, 79},  {14, 2, 74},   {16, 1, 76},      {17, 1, 72}, {18, 2, 79}, {20, 1, 76},
      {21, 1, 81}, {22, 2, 84}, {24, 1, 86},  {25, 1, 84},   {26, 2, 81},      {28, 1.5f, 79}, {29.5f, 0.5f, 77},
      {30, 2, 74}, {32, 2, 81}, {34, 2, 77},  {36, 2, 79},   {38, 2, 76},      {40, 1, 74}, {41, 1, 77}, {42, 2, 81},
      {44, 3, 79}, {47, 1, 74},
  };
  Ring r(92, 12);
  for (int bar = 0; bar < 12; ++bar) {
    const Chord& c = chords[bar];
    // A minor third is 3 semitones and a major third is 4, so this one flag decides the chord
    // quality everywhere it is used below.
    int third = c.minor ? 3 : 4;
    float b0 = bar * 4.0f;
    // The triad sits an octave above the root: root, third, and root + 19, which is the fifth an
    // octave up.
    for (int n : {c.root + 12, c.root + 12 + third, c.root + 19}) r.Play(Voice::Pad, b0, 4, n, 0.10f);
    // The bass plays the root an octave down for two beats, then the fifth below the root for the
    // second half of the bar.
    r.Play(Voice::SoftBass, b0, 2, c.root - 12, 0.30f);
    r.Play(Voice::SoftBass, b0 + 2, 2, c.root - 5, 0.22f);
    // The offsets are relative to root + 12 and rise through fifth, octave, third and twelfth,
    // then fall back. That gives one note per half beat.
    const int arp[8] = {0, 7, 12, third + 12, 19, third + 12, 12, 7};
    for (int k = 0; k < 8; ++k) r.Play(Voice::Pluck, b0 + k * 0.5f, 0.5f, c.root + 12 + arp[k], 0.08f);
  }
  for (const Note& n : melody) r.Play(Voice::Bell, n.beat, n.length, n.midi, 0.2f);
  return r.Finish(0.7f);
}

// One four-chord progression is cycled through all 20 bars, carrying bass, drums, pad and
// arpeggio. The lead enters after the first four bars.
std::vector<float> MakeBattleMusic() {
  // 20 bars at 152 beats per minute: about 32 seconds.
  const Chord prog[4] = {{45, true}, {41, false}, {43, false}, {40, false}};
  const Note phraseA[] = {{0, 0.5f, 76},  {0.5f, 0.5f, 76}, {1, 0.5f, 79},  {1.5f, 1, 81},    {2.5f, 0.5f, 79}, {3, 1, 76},
                          {4, 0.5f, 77},  {4.5f, 0.5f, 77}, {5, 0.5f, 81},  {5.5f, 1, 84},    {6.5f, 0.5f, 81}, {7, 1, 77},
                          {8, 0.5f, 79},  {8.5f, 0.5f, 79}, {9, 0.5f, 83},  {9.5f, 1, 86},    {10.5f, 0.5f, 83}, {11, 1, 79},
                          {12, 1, 80},    {13, 1, 83},      {14, 1, 88},    {15, 1, 86}};
  const Note phraseB[] = {{0, 1.5f, 81}, {1.5f, 0.5f, 79}, {2, 1, 76},  {3, 1, 72},  {4, 1.5f, 77}, {5.5f, 0.5f, 76},
                          {6, 1, 72},    {7, 1, 69},       {8, 1.5f, 79}, {9.5f, 0.5f, 77}, {10, 1, 74}, {11, 1, 71},
                          {12, 2, 76},   {14, 1, 80},      {15, 1, 83}};
  Ring r(152, 20);
  for (int bar = 0; bar < 20; ++bar) {
    // bar % 4 picks the chord, so bars 0, 4, 8, 12 and 16 restart the progression. The bass loop
    // lifts every fourth eighth (k = 3, 7) by an octave and holds each note 0.45 beats, leaving
    // short gaps.
    const Chord& c = prog[bar % 4];
    int third = c.minor ? 3 : 4;
    if (bar % 4 == 3) third = 4;  // the E chord is major: it leads home
    float b0 = bar * 4.0f;
    // Bass: driving eighths with octave jumps.
    for (int k = 0; k < 8; ++k) r.Play(Voice::Bass, b0 + k * 0.5f, 0.45f, c.root - 12 + (k % 4 == 3 ? 12 : 0), 0.28f);
    // Drums.
    for (int k = 0; k < 4; ++k) {
      // Kicks fall on beats 1 and 3 and snares on beats 2 and 4. The snare passes seed 5, and Play
      // varies its noise per hit by start beat.
      if (k % 2 == 0) r.Play(Voice::Kick, b0 + k, 0.5f, 0, 0.55f);
      else r.Play(Voice::Snare, b0 + k, 0.5f, 0, 0.32f, 5);
    }
    // Odd bars add a kick on the half beat before the next bar.
    if (bar % 2 == 1) r.Play(Voice::Kick, b0 + 3.5f, 0.5f, 0, 0.45f);
    // Hats play on every eighth, at 0.12 on the beat and 0.08 off it.
    for (int k = 0; k < 8; ++k) r.Play(Voice::Hat, b0 + k * 0.5f, 0.25f, 0, k % 2 ? 0.08f : 0.12f, 9);
    // Stabbing chord pad and a sixteenth arpeggio.
    for (int n : {c.root + 12, c.root + 12 + third, c.root + 19}) r.Play(Voice::Pad, b0, 4, n, 0.06f);
    const int arp[4] = {0, 7, 12, third + 12};
    // Sixteen sixteenths per bar cycle root, fifth, octave and tenth, two octaves above the chord
    // root.
    for (int k = 0; k < 16; ++k) r.Play(Voice::Pluck, b0 + k * 0.25f, 0.25f, c.root + 24 + arp[k % 4], 0.05f);
  }
  // Lead: silent in the four-bar intro, then A, B, A, B.
  for (int section = 1; section < 5; ++section) {
    // Each section spans 16 beats, or 4 bars, so sections 1 to 4 start at beats 16, 32, 48 and 64.
    // The last one ends exactly at beat 80, the loop point.
    float b0 = section * 16.0f;
    // Odd sections use phraseA and even sections use phraseB, giving A, B, A, B.
    const Note* notes = section % 2 ? phraseA : phraseB;
    // The counts come from sizeof because the two arrays differ in length. The count must match
    // the array that notes points to.
    int count = section % 2 ? int(sizeof(phraseA) / sizeof(Note)) : int(sizeof(phraseB) / sizeof(Note));
    for (int k = 0; k < count; ++k) {
      // Shortening each note to 90% of its written length leaves a small gap between repeated
      // pitches.
      r.Play(Voice::Lead, b0 + notes[k].beat, notes[k].length * 0.9f, notes[k].midi, 0.16f);
      // The final section doubles the lead a fourth lower (5 semitones) at half gain.
      if (section == 4) r.Play(Voice::Lead, b0 + notes[k].beat, notes[k].length * 0.9f, notes[k].midi - 5, 0.08f);
    }
  }
  return r.Finish(0.75f);
}

}  // namespace assetgen
