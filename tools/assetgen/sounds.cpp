// Sound effects, synthesised from a few oscillators, noise, envelopes and
// simple filters. Every effect is short, starts at once and ends in silence,
// and each has its own character so players tell them apart by ear.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/synth.h"

namespace assetgen {

namespace {

constexpr float Rate = float(SampleRate);

using Buffer = std::vector<float>;

// The sample count is seconds × Rate, truncated. The buffer starts silent so layers can add into
// it.
Buffer Make(float seconds) { return Buffer(size_t(seconds * Rate), 0.0f); }

// A tone whose frequency glides from f0 to f1 (exponentially), with a wave
// shape and an amplitude envelope of attack and exponential decay.
void Tone(Buffer& b, float start, float length, float f0, float f1, Wave wave, float gain, float attack, float decay,
          float vibrato = 0) {
  // Start and length in seconds become sample offsets. Samples are added, so calls layer, and the
  // loop stops at the buffer end, cutting any tone that runs past it.
  size_t s0 = size_t(start * Rate), n = size_t(length * Rate);
  double phase = 0;
  for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
    float t = i / Rate;
    float u = float(i) / n;
    // Exponential glide: at the midpoint u = 0.5, going from 180 to 720 gives 180 × 2 = 360 Hz.
    // Vibrato is a 6 Hz wobble of that fraction of the frequency.
    float f = f0 * std::pow(f1 / f0, u) * (1 + vibrato * std::sin(2 * Pi * 6 * t));
    // Phase accumulates in cycles per sample, in double, so long tones do not drift.
    phase += f / Rate;
    // Linear attack up to attack seconds. The exponential decay runs from t = 0, even during the
    // attack. With decay 0.2, the level at t = 0.2 is about 0.37.
    float env = (t < attack ? t / attack : 1.0f) * std::exp(-(t) / decay);
    // Ramps the last 4 ms linearly to zero.
    float tail = std::min(1.0f, (n - i) / (0.004f * Rate));  // no click at the end
    b[s0 + i] += gain * env * tail * Oscillator(wave, float(phase));
  }
}

// Noise through a low-pass (cutoff gliding from c0 to c1 Hz) with an envelope.
void Noise(Buffer& b, float start, float length, float c0, float c1, float gain, float attack, float decay, bool highPass = false,
           uint32_t seed = 1) {
  size_t s0 = size_t(start * Rate), n = size_t(length * Rate);
  Rng rng(seed);
  float lp = 0;
  for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
    float t = i / Rate;
    float u = float(i) / n;
    float cutoff = c0 * std::pow(c1 / c0, u);
    // One-pole low-pass coefficient for the current cutoff. It rises toward 1 as the cutoff nears
    // the sample rate.
    float a = 1 - std::exp(-2 * Pi * cutoff / Rate);
    float x = rng.Next();
    lp += (x - lp) * a;
    // The high-pass is the raw noise minus its low-passed part.
    float y = highPass ? x - lp : lp;
    float env = (t < attack ? t / attack : 1.0f) * std::exp(-t / decay);
    float tail = std::min(1.0f, (n - i) / (0.004f * Rate));
    b[s0 + i] += gain * env * tail * y;
  }
}

// Band-passed noise with a wandering centre (wind, whirlwinds).
void Wind(Buffer& b, float start, float length, float centre, float wobble, float rateHz, float gain, uint32_t seed) {
  size_t s0 = size_t(start * Rate), n = size_t(length * Rate);
  Rng rng(seed);
  Svf f;
  for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
    float t = i / Rate;
    float fc = centre * (1 + wobble * std::sin(2 * Pi * rateHz * t));
    // A half-sine envelope rises from silence and returns to it across the length, so no attack or
    // tail is needed.
    float env = std::sin(Pi * float(i) / n);
    // The filter centre swings by ±wobble of centre at rateHz.
    b[s0 + i] += gain * env * f.BandPass(rng.Next(), fc, 3.0f);
  }
}

Buffer Finish(Buffer b, float peak = 0.8f) {
  float m = 0;
  for (float v : b) m = std::max(m, std::fabs(v));
  // A silent or empty buffer has m = 0 and skips scaling, avoiding a division by zero.
  if (m > 0) {
    for (float& v : b) v *= peak / m;
  }
  // The last few milliseconds fade to silence so no effect ends in a click.
  size_t fade = std::min(b.size(), size_t(0.006f * Rate));
  // i counts back from the last sample, so the final sample is multiplied by 0 and the one fade
  // samples earlier by almost 1.
  for (size_t i = 0; i < fade; ++i) b[b.size() - 1 - i] *= float(i) / fade;
  return b;
}

// Converts a MIDI note to Hz with 69 at 440. For example, note 84 is 440 × 2^(15/12) ≈ 1046.5 Hz.
float Note(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

}  // namespace

// Matches name exactly and builds the effect by layering Tone, Noise or Wind into a fixed-length
// buffer. Finish then normalises it to that effect's peak. Unknown names return an empty vector.
std::vector<float> MakeSound(const char* name) {
  auto is = [name](const char* n) { return std::strcmp(name, n) == 0; };
  if (is("DecideSound")) {
    Buffer b = Make(0.25f);
    Tone(b, 0, 0.08f, Note(84), Note(84), Wave::Square, 0.4f, 0.002f, 0.2f);
    // The second, higher note starts 10 ms before the first ends, so the two blend into one rising
    // blip.
    Tone(b, 0.07f, 0.18f, Note(91), Note(91), Wave::Square, 0.4f, 0.002f, 0.08f);
    return Finish(b, 0.6f);
  }
  if (is("CancelSound")) {
    Buffer b = Make(0.22f);
    Tone(b, 0, 0.08f, Note(79), Note(79), Wave::Triangle, 0.5f, 0.002f, 0.2f);
    // The cancel sound goes the other way: a higher note first, then a lower note sagging from 72
    // to 70.
    Tone(b, 0.07f, 0.15f, Note(72), Note(70), Wave::Triangle, 0.5f, 0.002f, 0.07f);
    return Finish(b, 0.6f);
  }
  if (is("SelectSound")) {
    Buffer b = Make(0.06f);
    Tone(b, 0, 0.06f, 1320, 1500, Wave::Sine, 0.5f, 0.001f, 0.025f);
    return Finish(b, 0.5f);
  }
  if (is("ShotSound")) {
    Buffer b = Make(0.12f);
    Tone(b, 0, 0.12f, 1600, 380, Wave::Square, 0.35f, 0.001f, 0.05f);
    Noise(b, 0, 0.03f, 6000, 2000, 0.25f, 0.0005f, 0.01f);
    return Finish(b, 0.55f);
  }
  if (is("ChargeSound")) {
    Buffer b = Make(0.7f);
    Tone(b, 0, 0.7f, 180, 720, Wave::Saw, 0.25f, 0.05f, 2.0f, 0.03f);
    Tone(b, 0, 0.7f, 360, 1440, Wave::Sine, 0.2f, 0.05f, 2.0f);
    return Finish(b, 0.45f);
  }
  if (is("ChargeCompleteSound")) {
    Buffer b = Make(0.45f);
    const int notes[4] = {88, 91, 95, 100};
    // Four rising notes staggered 50 ms apart overlap into an arpeggio.
    for (int k = 0; k < 4; ++k) Tone(b, k * 0.05f, 0.3f, Note(notes[k]), Note(notes[k]), Wave::Sine, 0.4f, 0.002f, 0.12f);
    return Finish(b, 0.55f);
  }
  if (is("ChargeShotSound")) {
    Buffer b = Make(0.4f);
    Tone(b, 0, 0.4f, 900, 90, Wave::Saw, 0.4f, 0.002f, 0.15f);
    Tone(b, 0, 0.3f, 180, 60, Wave::Sine, 0.5f, 0.002f, 0.12f);
    Noise(b, 0, 0.25f, 5000, 600, 0.35f, 0.001f, 0.07f, false, 3);
    return Finish(b, 0.75f);
  }
  if (is("ExplosionSound")) {
    Buffer b = Make(0.8f);
    Noise(b, 0, 0.8f, 3000, 200, 0.8f, 0.002f, 0.22f, false, 5);
    Tone(b, 0, 0.5f, 90, 40, Wave::Sine, 0.7f, 0.002f, 0.18f);
    return Finish(b, 0.8f);
  }
  if (is("KoSound")) {
    Buffer b = Make(1.2f);
    Noise(b, 0, 1.2f, 2500, 120, 0.7f, 0.002f, 0.35f, false, 7);
    Tone(b, 0, 1.1f, 220, 55, Wave::Saw, 0.35f, 0.002f, 0.4f);
    Tone(b, 0.02f, 1.1f, 880, 440, Wave::Sine, 0.2f, 0.01f, 0.35f);
    return Finish(b, 0.85f);
  }
  if (is("NgSound")) {
    Buffer b = Make(0.3f);
    // A decay of 1.0 s keeps these 0.11 s buzzes nearly flat. A 40 ms gap separates the two, and
    // the second sags slightly.
    Tone(b, 0, 0.11f, 140, 140, Wave::Square, 0.4f, 0.002f, 1.0f);
    Tone(b, 0.15f, 0.13f, 140, 130, Wave::Square, 0.4f, 0.002f, 1.0f);
    return Finish(b, 0.5f);
  }
  if (is("SlashSound")) {
    Buffer b = Make(0.3f);
    Noise(b, 0, 0.28f, 1500, 9000, 0.7f, 0.02f, 0.08f, true, 9);
    Tone(b, 0.03f, 0.2f, 2400, 1800, Wave::Sine, 0.1f, 0.01f, 0.06f);
    return Finish(b, 0.65f);
  }
  if (is("PanelChange1Sound")) {
    Buffer b = Make(0.4f);
    Tone(b, 0, 0.35f, 300, 1200, Wave::Triangle, 0.35f, 0.01f, 0.3f);
    Noise(b, 0, 0.3f, 800, 5000, 0.2f, 0.05f, 0.1f, true, 11);
    return Finish(b, 0.55f);
  }
  if (is("PanelChange2Sound")) {
    Buffer b = Make(0.3f);
    Tone(b, 0, 0.25f, 220, 150, Wave::Sine, 0.6f, 0.001f, 0.08f);
    Noise(b, 0, 0.05f, 4000, 1000, 0.3f, 0.0005f, 0.015f, false, 13);
    Tone(b, 0.02f, 0.25f, Note(84), Note(84), Wave::Sine, 0.15f, 0.002f, 0.08f);
    return Finish(b, 0.6f);
  }
  if (is("DarkenSound")) {
    Buffer b = Make(0.9f);
    Tone(b, 0, 0.9f, 330, 70, Wave::Saw, 0.3f, 0.15f, 0.6f);
    Tone(b, 0, 0.9f, 165, 35, Wave::Sine, 0.4f, 0.1f, 0.6f);
    Noise(b, 0, 0.9f, 400, 100, 0.3f, 0.2f, 0.5f, false, 15);
    return Finish(b, 0.7f);
  }
  if (is("BombShotSound")) {
    Buffer b = Make(0.3f);
    Tone(b, 0, 0.25f, 320, 90, Wave::Sine, 0.7f, 0.001f, 0.07f);
    Noise(b, 0, 0.08f, 2500, 600, 0.3f, 0.001f, 0.03f, false, 17);
    return Finish(b, 0.65f);
  }
  if (is("BattleStartSound")) {
    Buffer b = Make(1.0f);
    const int notes[3] = {67, 72, 76};
    for (int k = 0; k < 3; ++k) Tone(b, k * 0.1f, 0.12f, Note(notes[k]), Note(notes[k]), Wave::Square, 0.3f, 0.003f, 0.2f);
    // The four-note saw chord starts at 0.32 s, after the three-note fanfare ends at 0.32 s. It
    // ends at 0.98 s, inside the 1.0 s buffer.
    for (int n : {72, 76, 79, 84}) Tone(b, 0.32f, 0.66f, Note(n), Note(n), Wave::Saw, 0.18f, 0.01f, 0.35f, 0.004f);
    Noise(b, 0.32f, 0.4f, 9000, 4000, 0.12f, 0.002f, 0.12f, true, 19);
    return Finish(b, 0.75f);
  }
  if (is("BarrierSound")) {
    Buffer b = Make(0.7f);
    for (int k = 0; k < 4; ++k) {
      // Gives 500, 750, 1000 and 1250 Hz, each gliding up by a factor of 1.6.
      float f = 500.0f * (1 + 0.5f * k);
      Tone(b, 0, 0.7f, f, f * 1.6f, Wave::Sine, 0.2f, 0.05f, 0.4f, 0.02f);
    }
    Noise(b, 0, 0.6f, 4000, 9000, 0.1f, 0.1f, 0.3f, true, 21);
    return Finish(b, 0.6f);
  }
  if (is("HealSound")) {
    Buffer b = Make(0.8f);
    const int notes[5] = {72, 76, 79, 84, 88};
    for (int k = 0; k < 5; ++k) Tone(b, k * 0.07f, 0.45f, Note(notes[k]), Note(notes[k]), Wave::Sine, 0.35f, 0.003f, 0.18f);
    return Finish(b, 0.6f);
  }
  if (is("ItemSwitchSound")) {
    Buffer b = Make(0.05f);
    Tone(b, 0, 0.05f, 900, 900, Wave::Square, 0.3f, 0.001f, 0.015f);
    return Finish(b, 0.45f);
  }
  if (is("TornadoSound")) {
    Buffer b = Make(0.9f);
    Wind(b, 0, 0.9f, 900, 0.6f, 5, 1.0f, 23);
    Wind(b, 0, 0.9f, 2200, 0.4f, 7, 0.5f, 25);
    return Finish(b, 0.6f);
  }
  if (is("CounterSound")) {
    Buffer b = Make(0.6f);
    const float partials[4] = {520, 1384, 2210, 3130};
    // Inharmonic partials, each higher one quieter and shorter. k = 3 gets gain 0.12 and decay
    // about 0.13 s.
    for (int k = 0; k < 4; ++k) Tone(b, 0, 0.6f, partials[k], partials[k], Wave::Sine, 0.3f / (1 + k * 0.5f), 0.001f, 0.25f / (1 + k * 0.3f));
    Noise(b, 0, 0.03f, 8000, 3000, 0.3f, 0.0005f, 0.01f, false, 27);
    return Finish(b, 0.7f);
  }
  if (is("MissileLaunchSound")) {
    Buffer b = Make(0.6f);
    Noise(b, 0, 0.6f, 600, 5000, 0.6f, 0.03f, 0.3f, false, 29);
    Tone(b, 0, 0.5f, 200, 900, Wave::Saw, 0.15f, 0.02f, 0.3f);
    return Finish(b, 0.65f);
  }
  if (is("CannonReadySound")) {
    Buffer b = Make(0.45f);
    Noise(b, 0, 0.03f, 5000, 2000, 0.5f, 0.0005f, 0.01f, false, 31);
    // The second click comes 120 ms after the first, together with the start of the rising square
    // tone.
    Noise(b, 0.12f, 0.03f, 6000, 2500, 0.5f, 0.0005f, 0.01f, false, 33);
    Tone(b, 0.12f, 0.33f, 120, 360, Wave::Square, 0.15f, 0.05f, 0.5f);
    return Finish(b, 0.6f);
  }
  if (is("CannonFireSound")) {
    Buffer b = Make(0.7f);
    Tone(b, 0, 0.5f, 110, 35, Wave::Sine, 0.9f, 0.001f, 0.15f);
    Noise(b, 0, 0.7f, 4000, 150, 0.7f, 0.001f, 0.15f, false, 35);
    return Finish(b, 0.85f);
  }
  if (is("RushSound")) {
    Buffer b = Make(0.45f);
    Noise(b, 0, 0.45f, 400, 6000, 0.7f, 0.05f, 0.3f, true, 37);
    Tone(b, 0, 0.4f, 150, 500, Wave::Saw, 0.12f, 0.03f, 0.3f);
    return Finish(b, 0.65f);
  }
  if (is("PunchSound")) {
    Buffer b = Make(0.25f);
    Tone(b, 0, 0.2f, 160, 60, Wave::Sine, 0.8f, 0.001f, 0.06f);
    Noise(b, 0, 0.06f, 5000, 800, 0.5f, 0.0005f, 0.02f, false, 39);
    return Finish(b, 0.75f);
  }
  // Both music names hand off to their own builders and skip Finish.
  if (is("CharacterSelectBgm")) return MakeSelectMusic();
  if (is("MainBgm")) return MakeBattleMusic();
  return {};
}

}  // namespace assetgen
