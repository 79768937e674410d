// One player's fighter: position, action, HP and SP, the virtual controller,
// inventory, ailments and the state of every shot and special. Two records
// exist, P1 (side 1, the left half) and P2 (side 2, the right half).
//
// The fields keep the order the game has always used; the dump and the
// snapshot hash rely on it, so add new fields only at the end.
#pragma once

#include <cstdint>

#include "battle/state/enums.h"

struct Fighter {
  int32_t x;             // screen x of the sprite anchor
  int32_t y;             // screen y of the sprite anchor
  int32_t actionFrame;   // frames into the current action
  int32_t action;        // current ActionId
  int32_t inputType;     // device code read for this player
  int32_t previousInputBits;
  int32_t inputBits;
  int32_t newInputBits;
  int32_t character;     // CharacterId chosen on the selection screen
  int32_t shotActive;    // the normal shot is travelling
  int32_t shotOffset;    // columns travelled by the normal shot
  int32_t shotRow;
  int32_t shotMoving;
  int32_t chargeShotActive;
  int32_t chargeShotColumn;
  int32_t chargeShotRow;
  int32_t chargeShotMoving;
  int32_t held[HeldButtonCount];        // Up, Down, Left, Right, A, B, C, D, L, R, Start
  int32_t holdFrames[HeldButtonCount];  // 1 = went down in this read, 0 = up
  int32_t sp;
  int32_t spMax;
  int32_t activeControlType;  // ControlType in force; 3 while confused
  int32_t controlType;        // ControlType chosen on the selection screen
  int32_t heldSelect;
  int32_t holdFramesSelect;
  int32_t hp;
  int32_t maxHp;
  int32_t cpuPress[2 * VirtualPressCount];  // {pressed, frames left} for Up .. R
  int32_t cpuMove;
  int32_t cpuAction;
  int32_t cpuItemChoice;
  int32_t characterChosen;
  int32_t selectCursorX;
  int32_t selectCursorY;
  int32_t selectIconAlpha;
  int32_t column;  // 1..6
  int32_t row;     // 1..3
  int32_t side;    // 1 player 1, 2 player 2
  int32_t chargeFrames;
  int32_t chargeReady;
  int32_t charging;
  int32_t chargeEffectCell;
  int32_t chargeEffectCycles;
  int32_t chargeShotFiring;
  int32_t timeStopOwner;
  int32_t longSwordOn;
  int32_t longSwordCell;
  int32_t longSwordX;
  int32_t longSwordY;
  int32_t combo;
  int32_t comboX;
  int32_t specialAttackKind;  // 1..10
  int32_t specialMoveKind;    // 1..10
  int32_t cpuPlan;
  int32_t hitEffectOn;
  int32_t hitEffectCell;
  int32_t hitEffectX;
  int32_t hitEffectY;
  int32_t visible;
  int32_t shownHp;
  int32_t hpDigitsX;
  int32_t shownSp;
  int32_t spDigitsX;
  int32_t blinkCounter;
  int32_t portraitCell;
  int32_t selectColumn;
  int32_t selectRow;
  int32_t waterStunFrames;
  int32_t paralysisFrames;
  int32_t paralysed;
  int32_t selectedItem;  // ItemId 0..11
  int32_t itemInUse;     // 0 none, 1 thrown item, 2 first aid, 3 darkening item
  int32_t usedItem;
  int32_t bombEffect;    // 1 poison, 2 paralysis, 3 confusion
  int32_t poisoned;
  int32_t poisonFrames;
  int32_t confused;
  int32_t confusionFrames;
  int32_t healEffectFrame;
  int32_t barrierOn;
  int32_t barrierHp;
  int32_t barrierCell;
  int32_t ailmentCell;
  int32_t won;
  int32_t slideMode;  // 0 none, 1 toward the opponent's side, 2 toward the own back edge
  int32_t slideTargetX;
  int32_t punchReach;
  int32_t spearX;
  int32_t spearY[3];
  int32_t spearSide;
  int32_t spearFrames;
  int32_t halfDamageOn;
  int32_t halfDamageEffectOn;
  int32_t halfDamageEffectCell;
  int32_t aiming;
  int32_t aimTimer;
  int32_t aimColumn;
  int32_t counterStance;
  int32_t counterStanceFrames;
  int32_t counterColumn;
  int32_t counterArmed;
  int32_t chargeShotDamage;
  int32_t chargeShotHits;
  int32_t chargeShotKind;  // carries over from one battle to the next
  int32_t cannonOn;
  int32_t cannonOffset;
  int32_t cannonRow;
  int32_t blowBack;
  int32_t blowBackOffset;
  int32_t blowBackDone;
  int32_t slideFast;
  int32_t bladeOn;
  int32_t bladeX;
  int32_t bladeY;
  int32_t bladeColumn;
  int32_t bladeRow;
  int32_t bladeCell;
  int32_t specialMoveAllowed;
  int32_t holdTimer;
  int32_t slashOn;
  int32_t slashCell;
  int32_t slashX;
  int32_t slashY;
  int32_t specialShotOn;
  int32_t specialShotCell;
  int32_t specialShotX;
  int32_t specialShotY;
  int32_t specialShotState;
  int32_t waveOn;
  int32_t waveCell;
  int32_t waveX;
  int32_t waveY;
  int32_t waveColumn;
  int32_t waveRow;
  int32_t waveHitMe;
  int32_t dreamSwordOn;
  int32_t dreamSwordCell;
  int32_t dreamSwordX;
  int32_t dreamSwordY;
  int32_t lungeColumn;
  int32_t lunging;
  int32_t lungeStartX;
  int32_t lungeHitMe;
  int32_t shurikenOn;
  int32_t shurikenCell;
  int32_t shurikenX;
  int32_t shurikenY;
  int32_t homeX;
  int32_t homeY;
  int32_t homeColumn;
  int32_t homeRow;
  int32_t targetColumn;
  int32_t targetRow;
  int32_t sliceState;  // 0 idle, 1 leaving, 2 away, 3 returning
  int32_t decoyFrames;
  int32_t decoyState;  // 0 none, 1 decoy up, 2 decoy broken, 3 counter-attack, 4 returning
  int32_t drawAlpha;
  int32_t decoyHp;
  int32_t decoyX;
  int32_t decoyY;
  int32_t decoyColumn;
  int32_t decoyRow;
  int32_t decoyTargetColumn;
  int32_t decoyTargetRow;
  int32_t away;
  int32_t invulnerableFrames;
  int32_t bombOn;
  int32_t bombX;
  int32_t bombY;
  double bombAngle;
  int32_t bombVy;
  int32_t bombColumn;
  int32_t bombRow;
  int32_t itemCount[ItemCount];
  int32_t specialAttackReady;
  int32_t specialAttackRecharge;
  int32_t whirlwindOut;
  int32_t itemBombOn;
  int32_t itemBombX;
  int32_t itemBombY;
  double itemBombAngle;
  int32_t itemTargetColumn;
  int32_t itemTargetRow;
  int32_t itemBombColumn;  // -1 when none
};

// The virtual press of button b (Up .. R): cpuPress[2b] is the pressed flag,
// cpuPress[2b + 1] the frames left.
inline int32_t& CpuPressed(Fighter& f, int button) { return f.cpuPress[2 * button]; }
inline int32_t& CpuPressFrames(Fighter& f, int button) { return f.cpuPress[2 * button + 1]; }

// A press is a hold count of exactly 1.
inline bool Pressed(const Fighter& f, int button) {
  return button == ButtonSelect ? f.holdFramesSelect == 1 : f.holdFrames[button] == 1;
}
inline bool Held(const Fighter& f, int button) {
  return button == ButtonSelect ? f.heldSelect == 1 : f.held[button] == 1;
}
