// Battle setup: the starting position of the fighters, the panel grid and its
// kinds, the stores and the battle globals.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "app/field_tables.h"
#include "app/game_state.h"
#include "app/shell_state.h"
#include "app/transitions.h"
#include "battle/battle_setup.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/select_state.h"
#include "support/battle_helpers.h"

namespace {

// Markers FillFighter writes into every field: 7777 in each int element, 7.5 in each double
// element.
constexpr int32_t Sentinel = 7777;
constexpr double SentinelDouble = 7.5;

// Every value of a fighter set to a marker, so that a test can tell which
// fields setup wrote and which it left alone.
void FillFighter(Fighter& f) {
  // Walks the FighterFields table of offsets, element counts and types; an Int32 element takes 4
  // bytes, any other type is treated as an 8-byte double, and memcpy avoids reading through a
  // mistyped pointer.
  auto* base = reinterpret_cast<unsigned char*>(&f);
  for (uint32_t i = 0; i < FighterFields.fieldCount; ++i) {
    const FieldInfo& field = FighterFields.fields[i];
    for (uint32_t k = 0; k < field.count; ++k) {
      if (field.type == FieldType::Int32) {
        std::memcpy(base + field.offset + k * 4, &Sentinel, 4);
      } else {
        std::memcpy(base + field.offset + k * 8, &SentinelDouble, 8);
      }
    }
  }
}

class Setup : public ::testing::Test {
 protected:
  // A fixed seed of 11 makes every random draw in these tests repeat from run to run.
  void SetUp() override {
    platform::ResetForTests();
    platform::UseOffscreen(true);
    platform::SeedRand(11);
    ResetGameState();
  }

  // Sets up both fighters as the transition into a battle does.
  void Both(int32_t c1, int32_t c2) {
    Battle.P1.character = c1;
    Battle.P2.character = c2;
    BattleSetup(Battle.P1);
    BattleSetup(Battle.P2);
  }
};

// x1 is player 1's start x, x2 player 2's; y and HP are the same for both sides.
struct CharacterCase {
  int32_t character;
  int32_t hp;
  int32_t x1, x2, y;
};

// Gears and Go start at x 62 and 278 with y 70; every other fixed character starts at 110 and 350
// with y 150.
constexpr CharacterCase Characters[] = {
    {JohnDoe, 1000, 110, 350, 150},    {Knuckrow, 1000, 110, 350, 150},
    {Kaguya, 800, 110, 350, 150},      {Magnarian, 1400, 110, 350, 150},
    {Mk21, 1000, 110, 350, 150},       {SotaiKun, 1000, 110, 350, 150},
    {Gunmar, 1000, 110, 350, 150},     {Gears, 800, 62, 278, 70},
    {Go, 1000, 62, 278, 70},           {ShigotoShinobi, 800, 110, 350, 150},
};

// The item counts every fixed character receives, one entry per item in item order.
constexpr int32_t StandardItems[ItemCount] = {1, 2, 2, 3, 4, 4, 4, 4, 4, 5, 1, 1};

}  // namespace

TEST_F(Setup, EveryFixedCharacterOnEitherSide) {
  for (const CharacterCase& c : Characters) {
    SCOPED_TRACE("character " + std::to_string(c.character));
    Both(c.character, c.character);
    for (Fighter* f : {&Battle.P1, &Battle.P2}) {
      EXPECT_EQ(f->hp, c.hp);
      EXPECT_EQ(f->maxHp, c.hp);
      EXPECT_EQ(f->shownHp, c.hp);
      EXPECT_EQ(f->y, c.y);
      for (int item = 0; item < ItemCount; ++item) {
        EXPECT_EQ(f->itemCount[item], StandardItems[item]) << "item " << item;
      }
    }
    EXPECT_EQ(Battle.P1.x, c.x1);
    EXPECT_EQ(Battle.P2.x, c.x2);
  }
}

// Although only player 1's setup runs, player 2's column, row, side and spear x are rewritten as
// well: player 1 goes to column 2, row 2, side 1 and spear x 640, player 2 to column 5, row 2,
// side 2 and spear x -128.
TEST_F(Setup, GridPositionsAndSpearsOfBothFightersAreWrittenOnEveryCall) {
  Battle.P1.character = Battle.P2.character = JohnDoe;
  Battle.P1.column = 3;
  Battle.P1.row = 1;
  Battle.P2.column = 6;
  Battle.P2.row = 3;
  Battle.P2.side = 0;
  Battle.P2.spearX = 5;
  BattleSetup(Battle.P1);  // only player 1's call
  EXPECT_EQ(Battle.P1.column, 2);
  EXPECT_EQ(Battle.P1.row, 2);
  EXPECT_EQ(Battle.P1.side, 1);
  EXPECT_EQ(Battle.P2.column, 5);
  EXPECT_EQ(Battle.P2.row, 2);
  EXPECT_EQ(Battle.P2.side, 2);
  EXPECT_EQ(Battle.P1.spearX, 640);
  EXPECT_EQ(Battle.P2.spearX, -128);
}

// The random character draws its HP first, then the ten item counts in item
// order, each with GetRand(9).
TEST_F(Setup, RandomCharacterDrawsHpThenEachItemCount) {
  // For each seed, the first 11 GetRand(9) values are drawn as a reference, then the seed is reset
  // so setup meets the same sequence: value 0 indexes RandomHpTable, values 1 to 10 become the
  // first ten item counts.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    platform::SeedRand(seed);
    int32_t draws[11];
    for (int32_t& d : draws) d = GetRand(9);

    platform::SeedRand(seed);
    Battle.P1.character = AsshukuKeishiki;
    BattleSetup(Battle.P1);
    const Fighter& f = Battle.P1;
    ASSERT_EQ(f.hp, RandomHpTable[draws[0]]) << "seed " << seed;
    EXPECT_EQ(f.maxHp, f.hp);
    EXPECT_EQ(f.shownHp, f.hp);
    for (int item = 0; item < 10; ++item) EXPECT_EQ(f.itemCount[item], draws[1 + item]);
    // The last two item counts are not drawn; they are fixed at 1.
    EXPECT_EQ(f.itemCount[Barrier], 1);
    EXPECT_EQ(f.itemCount[PanelReturn], 1);
    EXPECT_EQ(f.x, 110);
    EXPECT_EQ(f.y, 150);
  }
}

// 300 setups in a row without reseeding, starting from the fixture's seed 11, so the collected
// sets are the same on every run.
TEST_F(Setup, RandomCharacterCoversTheWholeRangeIncludingZeroItems) {
  std::set<int32_t> hps;
  std::set<int32_t> counts;
  Battle.P2.character = AsshukuKeishiki;
  for (int i = 0; i < 300; ++i) {
    BattleSetup(Battle.P2);
    hps.insert(Battle.P2.hp);
    for (int item = 0; item < 10; ++item) counts.insert(Battle.P2.itemCount[item]);
  }
  // Every HP drawn comes from the three values 800, 1000 and 1400, and the item counts reach every
  // value from 0 to 9.
  EXPECT_EQ(hps, (std::set<int32_t>{800, 1000, 1400}));
  EXPECT_EQ(counts, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Fields with a starting value get it; every other field (the controller,
// the selection screen, scratch fields, the charged-shot kind that carries
// over between battles) keeps what it had.
TEST_F(Setup, WritesExactlyTheFieldsThatHaveAStartingValue) {
  struct Expect {
    const char* name;
    int32_t value;
  };
  // The values setup writes for Magnarian on side 1 with a Pad controller: HP 1400, column 2,
  // spear x 640, draw alpha 255 and item bomb column -1, with most other entries 0.
  static const Expect Written[] = {
      {"x", 110}, {"y", 150}, {"actionFrame", 0}, {"action", Stand}, {"shotActive", 0},
      {"shotOffset", 0}, {"shotRow", 0}, {"shotMoving", 0}, {"chargeShotActive", 0},
      {"chargeShotColumn", 0}, {"chargeShotRow", 0}, {"chargeShotMoving", 0}, {"sp", 0},
      {"spMax", 100}, {"activeControlType", Pad}, {"controlType", Pad}, {"hp", 1400},
      {"maxHp", 1400}, {"characterChosen", 0}, {"column", 2}, {"row", 2}, {"side", 1},
      {"chargeFrames", 0}, {"chargeReady", 0}, {"charging", 0}, {"chargeEffectCycles", 0},
      {"timeStopOwner", 0}, {"longSwordOn", 0}, {"combo", 0}, {"specialAttackKind", 0},
      {"specialMoveKind", 0}, {"hitEffectOn", 0}, {"visible", 1}, {"shownHp", 1400},
      {"shownSp", 0}, {"waterStunFrames", 0}, {"paralysisFrames", 0}, {"paralysed", 0},
      {"selectedItem", 0}, {"itemInUse", 0}, {"poisoned", 0}, {"poisonFrames", 0},
      {"confused", 0}, {"confusionFrames", 0}, {"barrierOn", 0}, {"barrierHp", 100},
      {"won", 0}, {"slideMode", 0}, {"slideTargetX", 0}, {"spearX", 640},
      {"halfDamageOn", 0}, {"halfDamageEffectOn", 0}, {"halfDamageEffectCell", 0},
      {"aiming", 0}, {"aimTimer", 0}, {"counterStance", 0}, {"cannonOn", 0}, {"blowBack", 0},
      {"blowBackDone", 0}, {"slideFast", 0}, {"bladeOn", 0}, {"specialMoveAllowed", 1},
      {"holdTimer", 0}, {"slashOn", 0}, {"specialShotOn", 0}, {"specialShotState", 0},
      {"waveOn", 0}, {"waveHitMe", 0}, {"dreamSwordOn", 0}, {"lunging", 0},
      {"lungeHitMe", 0}, {"shurikenOn", 0}, {"sliceState", 0}, {"decoyState", 0},
      {"drawAlpha", 255}, {"away", 0}, {"invulnerableFrames", 0}, {"bombOn", 0},
      {"specialAttackReady", 1}, {"specialAttackRecharge", 50}, {"whirlwindOut", 0},
      {"itemBombOn", 0}, {"itemBombColumn", -1},
  };

  Fighter& f = Battle.P1;
  // Every field is marked first, so any field setup skips still reads as a marker afterwards.
  FillFighter(f);
  // These three inputs get real values in place of the markers; the character picks the 1400 HP in
  // the table.
  f.character = Magnarian;
  f.controlType = Pad;
  f.side = 1;
  BattleSetup(f);

  const auto* base = reinterpret_cast<const unsigned char*>(&f);
  for (uint32_t i = 0; i < FighterFields.fieldCount; ++i) {
    const FieldInfo& field = FighterFields.fields[i];
    const std::string name = field.name;
    SCOPED_TRACE(name);
    // itemCount and character are checked on their own, so they need no entry in Written.
    if (name == "itemCount") {
      for (int item = 0; item < ItemCount; ++item) EXPECT_EQ(f.itemCount[item], StandardItems[item]);
      continue;
    }
    if (name == "character") {
      EXPECT_EQ(f.character, Magnarian);
      continue;
    }
    // A field whose name is not found in Written must keep its marker.
    const Expect* expect = nullptr;
    for (const Expect& e : Written) {
      if (name == e.name) expect = &e;
    }
    // Every element of an array field is checked against the same value.
    for (uint32_t k = 0; k < field.count; ++k) {
      // No double field has a starting value, so each one must still hold 7.5.
      if (field.type == FieldType::Double) {
        double d;
        std::memcpy(&d, base + field.offset + k * 8, 8);
        EXPECT_EQ(d, SentinelDouble) << "setup must leave it alone";
        continue;
      }
      int32_t v;
      std::memcpy(&v, base + field.offset + k * 4, 4);
      if (expect != nullptr) {
        EXPECT_EQ(v, expect->value);
      } else {
        EXPECT_EQ(v, Sentinel) << "setup must leave it alone";
      }
    }
  }
}

TEST_F(Setup, PanelGeometryForEveryCellBorderIncluded) {
  // Leftovers of a battle in every panel.
  for (auto& row : Battle.PanelGrid) {
    // The 0x11 bytes make each int32 field read 0x11111111, so a field setup leaves untouched is
    // easy to spot.
    for (Panel& p : row) std::memset(&p, 0x11, sizeof p);
  }
  Battle.StageChoice = Iron;
  Both(JohnDoe, JohnDoe);

  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(k));
      const Panel& p = Battle.PanelGrid[r][k];
      // For row 2, column 3 these give left 224, top 240, effect 227 by 210, change x 212 and
      // whirlwind 237 by 151.
      EXPECT_EQ(p.left, 96 * k - 64);
      EXPECT_EQ(p.top, 60 * r + 120);
      EXPECT_EQ(p.burstFrame, -1);
      EXPECT_EQ(p.effectX, 96 * k - 61);
      EXPECT_EQ(p.effectY, 59 * r + 92);
      EXPECT_EQ(p.changeX, 95 * k - 73);
      EXPECT_EQ(p.whirlwindX, 96 * k - 51);
      EXPECT_EQ(p.whirlwindY, 62 * r + 27);
      // Kept from before: the falling panel's y, the true owner and the
      // whirlwind countdown (each written before it is next read).
      EXPECT_EQ(p.dropY, 0x11111111);
      EXPECT_EQ(p.trueOwner, 0x11111111);
      EXPECT_EQ(p.whirlwindFrames, 0x11111111);
      // Everything else is clear.
      const int32_t zeros[] = {p.burstActive, p.warning, p.changeActive, p.changeCell,
                               p.stealFrames, p.stolen, p.occupant, p.stealBlink,
                               p.objectHere, p.punchPush, p.shotMark, p.chargeShotMark,
                               p.bombBlastMark, p.punchMark, p.itemBombMark,
                               p.specialMoveMark, p.panelDropMark, p.whirlwindOn,
                               p.whirlwindCell, p.whirlwindMark, p.blastMark, p.cursorMark,
                               p.missileMark, p.cannonMark, p.bladeMark, p.waveMark,
                               p.slashMark, p.sliceMark};
      for (int32_t z : zeros) EXPECT_EQ(z, 0);

      const int32_t owner = InitialSideGrid[r][k];
      EXPECT_EQ(Battle.SideGrid[r][k], owner);
      EXPECT_EQ(p.ownerShown, owner);
      EXPECT_EQ(Battle.StageKindGrid[r][k], Iron);
      // The image index is 2 * kind + owner, or -1 where the owner is negative.
      EXPECT_EQ(p.image, owner < 0 ? -1 : 2 * Iron + owner);
    }
  }
}

TEST_F(Setup, OwnershipOfStolenPanelsGoesBack) {
  // Two panels are taken from their owners before setup; setup copies InitialSideGrid back over
  // the whole grid.
  Battle.SideGrid[2][4] = 0;
  Battle.SideGrid[1][3] = 1;
  Both(JohnDoe, JohnDoe);
  EXPECT_EQ(std::memcmp(Battle.SideGrid, InitialSideGrid, sizeof Battle.SideGrid), 0);
  // Images 1 and 0 fit 2 * kind + owner only with kind 0 and original owners 1 and 0.
  EXPECT_EQ(Battle.PanelGrid[2][4].image, 1);
  EXPECT_EQ(Battle.PanelGrid[1][3].image, 0);
}

TEST_F(Setup, EachSingleKindStageFillsTheWholeGrid) {
  // Each stage kind from Normal to Dark is used, and every cell of the grid, border included, must
  // get that kind.
  for (int32_t stage = Normal; stage <= Dark; ++stage) {
    Battle.StageChoice = stage;
    Both(JohnDoe, Go);
    for (int r = 0; r < GridRows; ++r) {
      for (int k = 0; k < GridColumns; ++k) {
        ASSERT_EQ(Battle.StageKindGrid[r][k], stage);
        const int32_t owner = Battle.SideGrid[r][k];
        ASSERT_EQ(Battle.PanelGrid[r][k].image, owner < 0 ? -1 : 2 * stage + owner);
      }
    }
  }
}

// Random panels: one GetRand(5) per panel in row-major order, border
// included, on each fighter's call; the second call's layout stays.
TEST_F(Setup, RandomPanelsDrawAKindPerPanelOnEachCall) {
  // Stage choice 6 lays out random panels. The reference skips one draw per cell for player 1's
  // layout, so the next draws give player 2's, the layout that stays; this matches only if setup
  // draws nothing else for these characters.
  Battle.StageChoice = 6;
  Battle.P1.character = Battle.P2.character = JohnDoe;
  platform::SeedRand(99);
  int32_t expected[GridRows][GridColumns];
  for (int i = 0; i < GridRows * GridColumns; ++i) GetRand(5);  // player 1's call
  for (auto& row : expected) {
    for (int32_t& kind : row) kind = GetRand(5);
  }

  platform::SeedRand(99);
  BattleSetup(Battle.P1);
  BattleSetup(Battle.P2);
  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      EXPECT_EQ(Battle.StageKindGrid[r][k], expected[r][k]);
      const int32_t owner = Battle.SideGrid[r][k];
      EXPECT_EQ(Battle.PanelGrid[r][k].image, owner < 0 ? -1 : 2 * expected[r][k] + owner);
    }
  }
}

// Over 50 layouts, the inner cells (rows 1 to 3, columns 1 to 6) must show all six kinds, and a
// layout whose columns k and 7 - k match in every inner row may appear at most once.
TEST_F(Setup, RandomPanelsAreIndependentOfNeighboursAndSides) {
  Battle.StageChoice = 6;
  std::set<int32_t> kinds;
  int mirroredLayouts = 0;
  for (int i = 0; i < 50; ++i) {
    Both(JohnDoe, JohnDoe);
    bool mirrored = true;
    for (int r = 1; r <= 3; ++r) {
      for (int k = 1; k <= 6; ++k) {
        kinds.insert(Battle.StageKindGrid[r][k]);
        if (k <= 3 && Battle.StageKindGrid[r][k] != Battle.StageKindGrid[r][7 - k]) mirrored = false;
      }
    }
    if (mirrored) ++mirroredLayouts;
  }
  EXPECT_EQ(kinds, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_LT(mirroredLayouts, 2);
}

TEST_F(Setup, StoresAndGlobalsOfTheLastBattleAreCleared) {
  // A finished, paused, darkened battle with everything in use.
  for (auto& group : Battle.KoFragments) {
    // Active, two doubles, cell 2: afterwards only the active flag is expected to be cleared.
    for (KoFragment& piece : group) piece = KoFragment{1, 3.0, 4.0, 2};
  }
  for (FieldObject& o : Battle.FieldObjects) std::memset(&o, 0x22, sizeof o);
  // A negative alive value is cleared like every other byte, since each record must come back all
  // zero.
  Battle.FieldObjects[3].alive = -5;
  for (MissileSlot& m : Battle.MissileSlots) m = MissileSlot{1, 2, 3, 4, 5};
  for (FallingMissile& m : Battle.FallingMissiles) m = FallingMissile{1, 2, 3, 4, 5, 6};
  Battle.battleFrame = 12345;
  Battle.battlePhase = Finished;
  Battle.phaseFrames = 120;
  Battle.countdownCount = -1;
  Battle.paused = 1;
  Battle.pauseCursor = 2;
  Battle.menuCursorY = 285;
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 40;
  Battle.stageScroll = 900;
  Battle.stageCell = 5;
  Battle.stageDrift = -30;
  Select.SelectStep = 4;

  Both(JohnDoe, JohnDoe);

  for (auto& group : Battle.KoFragments) {
    for (const KoFragment& piece : group) {
      EXPECT_EQ(piece.active, 0);
      EXPECT_EQ(piece.cell, 2) << "only the active flag is cleared";
    }
  }
  for (const FieldObject& o : Battle.FieldObjects) {
    const FieldObject zero{};
    EXPECT_EQ(std::memcmp(&o, &zero, sizeof o), 0) << "every block record is cleared whole";
  }
  for (const MissileSlot& m : Battle.MissileSlots) EXPECT_EQ(m.active + m.x + m.y + m.column + m.row, 0);
  for (const FallingMissile& m : Battle.FallingMissiles) {
    EXPECT_EQ(m.active + m.x + m.y + m.column + m.row + m.used, 0);
  }
  // The frame counter carries on; the phase goes back to the countdown at 1 and the pause and time
  // stop are cleared.
  EXPECT_EQ(Battle.battleFrame, 12345) << "the frame counter is never reset";
  EXPECT_EQ(Battle.battlePhase, Countdown);
  EXPECT_EQ(Battle.phaseFrames, 0);
  EXPECT_EQ(Battle.countdownCount, 1);
  EXPECT_EQ(Battle.paused, 0);
  EXPECT_EQ(Battle.pauseCursor, 0);
  EXPECT_EQ(Battle.timeStop, TimeStopNone);
  EXPECT_EQ(Battle.timeStopFrames, 0);
  EXPECT_EQ(Battle.stageScroll, 0);
  EXPECT_EQ(Battle.stageDrift, 0);
  // The fire and water cell is not reset; only scroll and drift go back to 0.
  EXPECT_EQ(Battle.stageCell, 5) << "the fire and water cell carries on";
  EXPECT_EQ(Select.SelectStep, 0);
}

TEST_F(Setup, TheRandomCharactersRewrittenAnimationRowLastsIntoTheNextBattle) {
  // A row of the random character's animation table written before setup must still hold the same
  // values after it.
  Battle.AnimationTable[AsshukuKeishiki][SpecialAttack] = AnimationRow{40, 4, 10, 20};
  Both(AsshukuKeishiki, AsshukuKeishiki);
  EXPECT_EQ(Battle.AnimationTable[AsshukuKeishiki][SpecialAttack].totalFrames, 40);
  EXPECT_EQ(Battle.AnimationTable[AsshukuKeishiki][SpecialAttack].framesPerCell, 4);
}

// The transitions into a battle run the setup for player 1, then player 2.
class SetupThroughTransition : public Setup {
 protected:
  // Fakes the end of the selection screen with select step 4 and a fade-out request, then runs the
  // transition; the tests below expect cursor 3 to give Iron, 2 Water, 6 random panels and 7 a
  // drawn stage.
  void Enter(int32_t cursor) {
    Select.StageCursor = cursor;
    Select.SelectStep = 4;
    Shell.CurrentScene = SceneSelect;
    Shell.FadeOutRequest = 1;
    RunTransition();
  }
  // Fakes the result screen after a finished battle, with the pause cursor at 0, then runs the
  // transition.
  void Rematch() {
    Battle.battlePhase = Finished;
    Battle.pauseCursor = 0;
    Shell.CurrentScene = SceneResult;
    Shell.FadeOutRequest = 1;
    RunTransition();
  }
};

// Player 1's HP of 3 is overwritten by Kaguya's 800, and each active controller is copied from the
// chosen controller type.
TEST_F(SetupThroughTransition, SelectionToBattleSetsUpBothFighters) {
  Battle.P1.character = Kaguya;
  Battle.P2.character = Gears;
  Battle.P1.controlType = Pad;
  Battle.P2.controlType = Cpu;
  Battle.P1.hp = 3;
  Enter(3);
  EXPECT_EQ(Shell.CurrentScene, SceneBattle);
  EXPECT_EQ(Battle.P1.hp, 800);
  EXPECT_EQ(Battle.P2.hp, 800);
  EXPECT_EQ(Battle.P2.x, 278);
  EXPECT_EQ(Battle.P1.activeControlType, Pad);
  EXPECT_EQ(Battle.P2.activeControlType, Cpu);
  EXPECT_EQ(Battle.StageKindGrid[2][2], Iron);
  EXPECT_EQ(Battle.battlePhase, Countdown);
  EXPECT_EQ(Select.SelectStep, 0);
}

TEST_F(SetupThroughTransition, RematchKeepsTheStageButDrawsNewRandomPanels) {
  Battle.P1.character = Battle.P2.character = JohnDoe;
  Enter(2);
  // Leftovers of the ended battle that the rematch must reset.
  Battle.P1.hp = 0;
  Battle.P2.won = 1;
  Rematch();
  EXPECT_EQ(Shell.CurrentScene, SceneBattle);
  EXPECT_EQ(Battle.P1.hp, 1000);
  EXPECT_EQ(Battle.P2.won, 0);
  EXPECT_EQ(Battle.StageKindGrid[1][1], Water) << "a rematch keeps the stage";

  // With the fixed seed, a rematch on random panels is expected to lay out a different grid from
  // the first battle.
  Enter(6);
  int32_t first[GridRows][GridColumns];
  std::memcpy(first, Battle.StageKindGrid, sizeof first);
  Rematch();
  EXPECT_EQ(Battle.StageChoice, 6);
  EXPECT_NE(std::memcmp(first, Battle.StageKindGrid, sizeof first), 0)
      << "the random-panels stage lays out new panels";
}

TEST_F(SetupThroughTransition, RematchAfterADrawnRandomStageKeepsTheDrawnStage) {
  Battle.P1.character = Battle.P2.character = JohnDoe;
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    platform::SeedRand(seed);
    // Cursor 7 draws a stage; when the draw gives random panels the seed is skipped, as that case
    // is covered above.
    Enter(7);
    const int32_t choice = Battle.StageChoice;
    const int32_t stage = Battle.battleStage;
    if (choice == 6) continue;  // the draw was the random-panels stage
    Rematch();
    EXPECT_EQ(Battle.StageChoice, choice);
    EXPECT_EQ(Battle.battleStage, stage);
    // The redrawn grid, border cell [3][6] included, holds the drawn stage's kind.
    EXPECT_EQ(Battle.StageKindGrid[3][6], choice);
  }
}
