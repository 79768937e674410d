// The enumerations of the battle. Every value is stored in a 32-bit field of
// the battle records, so these are plain constants, not enum classes.
#pragma once

#include <cstdint>

enum BattlePhase : int32_t { Countdown = 0, Fighting = 1, Finished = 2 };

enum CharacterId : int32_t {
  JohnDoe = 0,
  Knuckrow = 1,
  Kaguya = 2,
  Magnarian = 3,
  Mk21 = 4,
  SotaiKun = 5,
  Gunmar = 6,
  Gears = 7,
  Go = 8,
  ShigotoShinobi = 9,
  AsshukuKeishiki = 10,  // the random character
};

enum ActionId : int32_t {
  Stand = 0,
  Hit = 1,   // flinch after a hit
  Down = 2,  // knocked out
  Step = 3,  // moving one panel
  Shot = 4,
  Throw = 5,  // charged-shot release and item throw
  SpecialAttack = 6,
  SpecialMove = 7,
};
constexpr int ActionCount = 8;

enum PanelKind : int32_t { Normal = 0, Fire = 1, Water = 2, Iron = 3, Light = 4, Dark = 5 };

enum ItemId : int32_t {
  PoisonBomb = 0,
  ParalysisBomb = 1,
  ConfusionBomb = 2,
  FirstAid = 3,
  DarkPanel = 4,
  HolyPanel = 5,
  MagmaPanel = 6,
  AquaPanel = 7,
  IronPanel = 8,
  PanelSteal = 9,
  Barrier = 10,
  PanelReturn = 11,
};
constexpr int ItemCount = 12;

enum TimeStop : int32_t { TimeStopNone = 0, TimeStopDarkening = 1, TimeStopEffect = 2 };

// Keyboard, pad or computer; a confused fighter's activeControlType is 3.
enum ControlType : int32_t { Keyboard = 0, Pad = 1, Cpu = 2, Confused = 3 };

// The twelve buttons of a player's virtual controller. The first eleven have
// their `held` / `holdFrames` entries in that order; Select has its own pair.
// The first ten can also be pressed virtually (cpuPress).
enum VirtualButton : int32_t {
  ButtonUp = 0,
  ButtonDown = 1,
  ButtonLeft = 2,
  ButtonRight = 3,
  ButtonA = 4,
  ButtonB = 5,
  ButtonC = 6,
  ButtonD = 7,
  ButtonL = 8,
  ButtonR = 9,
  ButtonStart = 10,
  ButtonSelect = 11,
};
constexpr int HeldButtonCount = 11;     // Up .. Start
constexpr int VirtualPressCount = 10;   // Up .. R
