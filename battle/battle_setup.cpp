/*
 * Puts a battle into its starting position. Each call sets up one fighter's HP, items, pixel
 * position and flags, writes both fighters' grid cells and spear positions, then rebuilds the
 * shared state: panel grid, panel kinds, knock-out fragments, field objects, missiles and phase
 * globals. The transition calls it for player 1 and then player 2, so any shared random draw, such
 * as the panel kinds on the random-panels stage, is the second call's. InitPanelGrid must run
 * before AssignPanelKinds, which reads the SideGrid it copies.
 */
#include "battle/battle_setup.h"

#include <cstring>

#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/select_state.h"

namespace {

constexpr int RandomPanelsStage = 6;

// Everyone starts with the same bag; the random character draws its own.
constexpr int32_t StandardItems[ItemCount] = {1, 2, 2, 3, 4, 4, 4, 4, 4, 5, 1, 1};

int32_t CharacterHp(int32_t character) {
  switch (character) {
    case Kaguya:
    case Gears:
    case ShigotoShinobi:
      return 800;
    case Magnarian:
      return 1400;
    default:
      return 1000;
  }
}

bool LargeSprite(int32_t character) { return character == Gears || character == Go; }

void SetUpFighter(Fighter& f) {
  // Both fighters' grid positions are written on every call.
  Battle.P1.column = 2;
  Battle.P1.row = 2;
  Battle.P1.side = 1;
  Battle.P2.column = 5;
  Battle.P2.row = 2;
  Battle.P2.side = 2;

  if (LargeSprite(f.character)) {
    f.x = f.side == 1 ? 62 : 278;
    f.y = 70;
  } else {
    f.x = f.side == 1 ? 110 : 350;
    f.y = 150;
  }

  if (f.character == AsshukuKeishiki) {
    // The random character draws its HP from RandomHpTable and 0 to 9 of each item from PoisonBomb
    // to PanelSteal. Barrier and PanelReturn are fixed at one each.
    f.hp = RandomHpTable[GetRand(9)];
    for (int item = PoisonBomb; item <= PanelSteal; ++item) f.itemCount[item] = GetRand(9);
    f.itemCount[Barrier] = 1;
    f.itemCount[PanelReturn] = 1;
  } else {
    f.hp = CharacterHp(f.character);
    std::memcpy(f.itemCount, StandardItems, sizeof f.itemCount);
  }

  // The maximum and shown values copy the drawn HP, so the gauge starts full and GaugeSmoothing
  // has nothing to catch up.
  f.maxHp = f.hp;
  f.shownHp = f.hp;
  f.spMax = 100;
  f.barrierHp = 100;
  f.sp = 0;
  f.shownSp = 0;

  // Confusion left over from the last battle ends here, and the player's chosen control type comes
  // back.
  f.activeControlType = f.controlType;

  // Action, shots and charge.
  f.actionFrame = 0;
  f.action = Stand;
  f.shotActive = 0;
  f.shotOffset = 0;
  f.shotRow = 0;
  f.shotMoving = 0;
  f.chargeShotActive = 0;
  f.chargeShotColumn = 0;
  f.chargeShotRow = 0;
  f.chargeShotMoving = 0;
  f.characterChosen = 0;
  f.chargeFrames = 0;
  f.chargeReady = 0;
  f.charging = 0;
  f.chargeEffectCycles = 0;
  f.timeStopOwner = 0;
  f.longSwordOn = 0;
  f.combo = 0;
  f.specialAttackKind = 0;
  f.specialMoveKind = 0;
  f.hitEffectOn = 0;
  f.visible = 1;

  // Ailments, items and the barrier.
  f.waterStunFrames = 0;
  f.paralysisFrames = 0;
  f.paralysed = 0;
  f.selectedItem = 0;
  f.itemInUse = 0;
  f.poisoned = 0;
  f.poisonFrames = 0;
  f.confused = 0;
  f.confusionFrames = 0;
  f.barrierOn = 0;
  f.won = 0;
  f.slideMode = 0;
  f.slideTargetX = 0;
  f.halfDamageOn = 0;
  f.halfDamageEffectOn = 0;
  f.halfDamageEffectCell = 0;

  // Specials.
  f.aiming = 0;
  f.aimTimer = 0;
  f.counterStance = 0;
  f.cannonOn = 0;
  f.blowBack = 0;
  f.blowBackDone = 0;
  f.slideFast = 0;
  f.bladeOn = 0;
  f.specialMoveAllowed = 1;
  f.holdTimer = 0;
  f.slashOn = 0;
  f.specialShotOn = 0;
  f.specialShotState = 0;
  f.waveOn = 0;
  f.waveHitMe = 0;
  f.dreamSwordOn = 0;
  f.lunging = 0;
  f.lungeHitMe = 0;
  f.shurikenOn = 0;
  f.sliceState = 0;
  f.decoyState = 0;
  f.drawAlpha = 255;
  f.away = 0;
  f.invulnerableFrames = 0;
  f.bombOn = 0;
  f.specialAttackReady = 1;
  f.specialAttackRecharge = 50;
  f.whirlwindOut = 0;
  f.itemBombOn = 0;
  f.itemBombColumn = -1;

  // The bamboo spears rest off the far edge of the screen.
  Battle.P1.spearX = 640;
  Battle.P2.spearX = -128;
}

void ClearFieldObjects() {
  // Every object is marked dead first, so the second loop resets all of them to empty values.
  for (FieldObject& o : Battle.FieldObjects) o.alive = 0;
  for (FieldObject& o : Battle.FieldObjects) {
    if (o.alive <= 0) o = FieldObject{};
  }
}

}  // namespace

void InitPanelGrid() {
  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      Panel& p = Battle.PanelGrid[r][k];
      // These four keep their values; everything else is set afresh.
      const int32_t dropY = p.dropY;
      const int32_t ownerShown = p.ownerShown;
      const int32_t trueOwner = p.trueOwner;
      const int32_t whirlwindFrames = p.whirlwindFrames;
      p = Panel{};
      p.dropY = dropY;
      p.ownerShown = ownerShown;
      p.trueOwner = trueOwner;
      p.whirlwindFrames = whirlwindFrames;

      // Example: column 0, row 0 gets left -64 and top 120, and column 1 gets left 32. Each column
      // is 96 pixels wide and each row 60 high, and the first column starts left of the screen
      // edge.
      p.left = 96 * k - 64;
      p.top = 60 * r + 120;
      p.image = -1;
      p.burstFrame = -1;
      p.effectX = 96 * k - 61;
      p.effectY = 59 * r + 92;
      p.changeX = 95 * k - 73;
      p.whirlwindX = 96 * k - 51;
      p.whirlwindY = 62 * r + 27;
    }
  }
  std::memcpy(Battle.SideGrid, InitialSideGrid, sizeof Battle.SideGrid);
}

void AssignPanelKinds() {
  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      // The random-panels stage draws for the border too.
      const int32_t kind = Battle.StageChoice == RandomPanelsStage ? GetRand(5) : Battle.StageChoice;
      Battle.StageKindGrid[r][k] = kind;
      Panel& p = Battle.PanelGrid[r][k];
      const int32_t owner = Battle.SideGrid[r][k];
      p.ownerShown = owner;
      // Example: kind 3 gives image 6 on a panel owned by 0 and image 7 on one owned by 1. Any
      // other owner keeps the image InitPanelGrid set, which is -1 here.
      if (owner == 0) {
        p.image = 2 * kind;
      } else if (owner == 1) {
        p.image = 2 * kind + 1;
      }
    }
  }
}

void BattleSetup(Fighter& self) {
  SetUpFighter(self);

  InitPanelGrid();
  AssignPanelKinds();

  for (auto& group : Battle.KoFragments) {
    for (KoFragment& piece : group) piece.active = 0;
  }

  Battle.battlePhase = Countdown;
  Battle.phaseFrames = 0;
  // The phase clock adds 5 per frame up to 250, so each count lasts 50 frames. The count goes from
  // 1 to 0 to below zero, which starts the fight about 100 frames after the fade-in.
  Battle.countdownCount = 1;
  Select.SelectStep = 0;
  Battle.pauseCursor = 0;
  Battle.paused = 0;
  Battle.timeStop = TimeStopNone;
  Battle.timeStopFrames = 0;
  Battle.stageScroll = 0;
  Battle.stageDrift = 0;

  ClearFieldObjects();

  for (MissileSlot& m : Battle.MissileSlots) m = MissileSlot{};
  for (FallingMissile& m : Battle.FallingMissiles) m = FallingMissile{};
}
