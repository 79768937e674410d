// What the fighter files share: the prop codes that poses set and painters
// read, and each fighter's rig, dress and stance.
#pragma once

#include "tools/assetgen/figure.h"

namespace assetgen {

// Prop codes shared by all fighters (each painter reads what it knows).
enum Prop {
  PropNone = 0,
  PropMuzzle = 1,   // shot: a burst at the front hand
  PropOrb = 2,      // an energy ball in the front hand (charged throw)
  PropWeapon = 10,  // the character's weapon in hand
  PropWeaponHot = 11,  // the weapon striking (glow, trails)
  PropBigFx = 12,   // the character's big special effect at the hand
  PropGuard = 13,   // guard / stance gear up
};

struct Cast {
  Body body;
  Look look;
  Pose stance;  // the fighter's own way of standing
};

// The fighter of a CharacterId (clamped to the eleven).
const Cast& CastOf(int id);

}  // namespace assetgen
