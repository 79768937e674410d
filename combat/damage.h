// What a landed mark does to the two fighters: the damage rules, the common
// hit feedback (SP, combo, hit spark, flinch, invulnerability) and the
// counter of the counter stance. Used by the hit step.
#pragma once

#include <cstdint>

#include "battle/state/fighter.h"
#include "battle/state/grid.h"

// What one kind of mark is worth, beyond its damage.
struct HitCredit {
  int32_t attackerSp;
  int32_t targetSp;
  int32_t combo;       // added to the attacker's combo
  bool flinch;         // the target goes into Hit
  bool invulnerable;   // ... and is safe from hits for 60 frames
};

// A normal shot: 1 point off the barrier, the decoy or the HP, whatever the
// panel or the half-damage guard.
void ApplyShotDamage(Fighter& target);

// SP for both, the attacker's combo, the target's combo reset, the hit spark
// and, where the credit says so, the flinch and the invulnerability.
void HitFeedback(Fighter& target, Fighter& attacker, const HitCredit& credit);

// The flinch of a landed hit, which the barrier and the decoy do not suffer.
void Flinch(Fighter& target, bool invulnerable);

// A fighter in the counter stance answers any mark with a darkening of its
// own. Returns true when the counter started; the mark then does nothing to
// the target (the caller still consumes it).
bool TryCounter(Fighter& target, Fighter& attacker);


// A decoy of the decoy special move is up in the fighter's place.
inline bool IsDecoy(const Fighter& f) { return f.decoyState == 1; }


// Explosion sound of missiles and breaking blocks.
void PlayExplosionSound();
