/*
 * Fills a BattleState with every special-attack object at once. ArmEverySpecial runs ArmFighter
 * for each fighter, which sets that fighter's bomb, item bomb, blade, wave, slash, cannon and two
 * missile slots from its side, position, row and column. It then marks whirlwinds on one panel
 * column and bursts on another. Afterwards both fighters are put into their special-attack action
 * partway through its animation.
 */
#include "specials_in_flight.h"

namespace {

void Whirlwinds(BattleState& s, int column) {
  for (int row = 1; row <= 3; ++row) {
    Panel& p = s.PanelGrid[row][column];
    p.whirlwindOn = 1;
    p.whirlwindMark = 1;
    p.whirlwindFrames = 20;
  }
}

void Bursts(BattleState& s, int column) {
  for (int row = 1; row <= 3; ++row) {
    Panel& p = s.PanelGrid[row][column];
    p.burstActive = 1;
    p.burstFrame = 4 + row;
    p.warning = 1;
  }
}

// Everything a fighter can have flying at once, mirrored for player 2.
void ArmFighter(BattleState& s, Fighter& f) {
  // Side 1 counts as the left side. fwd is +1 for it and -1 otherwise, so player 2's column
  // offsets point the other way.
  const bool left = f.side == 1;
  const int fwd = left ? 1 : -1;

  f.bombOn = 1;
  f.bombX = left ? f.x + 160 : f.x + 20;
  f.bombY = f.y + 20;
  f.bombVy = -8;
  f.bombColumn = f.column;
  f.bombRow = f.row;

  f.itemBombOn = 1;
  f.itemBombX = left ? f.x + 200 : f.x - 20;
  f.itemBombY = f.y + 40;
  f.itemTargetRow = f.row;
  f.itemBombColumn = f.column + 2 * fwd;

  f.bladeOn = 1;
  f.bladeX = left ? f.x + 122 : f.x - 22;
  f.bladeY = f.y + 59;
  f.bladeColumn = f.column + fwd;
  f.bladeRow = f.row;

  f.waveOn = 1;
  f.waveX = left ? 100 : 360;
  f.waveY = 304;
  f.waveRow = 3;
  f.waveColumn = left ? 2 : 5;
  f.waveCell = left ? 0 : 8;

  f.slashOn = 1;
  f.slashX = left ? f.x + 187 : f.x - 101;
  f.slashY = f.y + 34;

  f.cannonOn = 1;
  f.cannonRow = f.row;
  f.cannonOffset = fwd;

  // Player 1 fills missile slots 2 and 3, player 2 slots 4 and 5. The second missile sits 120
  // pixels lower, and its last field is 3 instead of 1.
  const int first = left ? 2 : 4;
  s.MissileSlots[first] = MissileSlot{1, f.x + (left ? 60 : 30), f.y + 33, f.column, 1};
  s.MissileSlots[first + 1] = MissileSlot{1, f.x + (left ? 60 : 30), f.y + 153, f.column, 3};

  Whirlwinds(s, left ? 3 : 4);
  Bursts(s, left ? 4 : 3);
}

}  // namespace

void ArmEverySpecial(BattleState& s) {
  ArmFighter(s, s.P1);
  ArmFighter(s, s.P2);

  // Player 1 mid-punch, player 2 aiming its explosion.
  s.P1.action = SpecialAttack;
  s.P1.specialAttackKind = 2;
  // Four whole cells into the animation: with 6 frames per cell, actionFrame is 24.
  s.P1.actionFrame = 4 * s.AnimationTable[s.P1.character][SpecialAttack].framesPerCell;
  s.P2.action = SpecialAttack;
  s.P2.specialAttackKind = 4;
  s.P2.aiming = 1;
  s.P2.aimColumn = 2;
  s.P2.actionFrame = 2 * s.AnimationTable[s.P2.character][SpecialAttack].framesPerCell;
  s.P1.specialAttackReady = s.P2.specialAttackReady = 0;
}
