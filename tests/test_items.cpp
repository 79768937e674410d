// The inventory through the real fighter update: choosing, using, refusals
// that spend nothing, every item's effect, the thrown bomb, thrown panels,
// the panel steal with its timed return, the barrier and the panel return.
#include <gtest/gtest.h>

#include <string>

#include "app/catalogue.h"
#include "battle/state/battle_state.h"
#include "combat/actions.h"
#include "support/battle_helpers.h"
#include "support/fight_ticks.h"

using battlefix::PlaceOn;
using fightticks::Panels;
using fightticks::PanelsWith;
using fightticks::Sounds;
using fightticks::Tap;
using fightticks::Tick;
using fightticks::TickUntil;

namespace {

// References into the shared battle state. Each test rebuilds that state through SetUpItems before
// using them.
Fighter& P1 = Battle.P1;
Fighter& P2 = Battle.P2;

// A fight on the normal stage, both fighters on their start panels (player 1
// on (2, 2), player 2 on (2, 5)) with 1000 HP and two of every item.
void SetUpItems(int stageChoice = Normal, uint32_t seed = 1) {
  battlefix::BattleChoice choice;
  choice.stageChoice = stageChoice;
  battlefix::SetUpFight(choice, seed);
  for (Fighter* f : {&P1, &P2}) {
    // The loop writes every entry of itemCount, so all item kinds start at 2.
    f->hp = f->maxHp = f->shownHp = 1000;
    for (int32_t& count : f->itemCount) count = 2;
  }
  PlaceOn(P1, 2, 2);
  PlaceOn(P2, 2, 5);
  // Sound counting restarts here, so each Sounds check counts only what happened after setup.
  fightticks::RecordSounds();
}

// Using an item means selecting it and tapping D. Both tests and refusals go through the real
// input step.
void Use(Fighter& f, int item) {
  f.selectedItem = item;
  Tap(f, ButtonD);
}

int KindAt(int row, int column) { return Battle.StageKindGrid[row][column]; }

bool DarkeningOver() { return Battle.timeStop == TimeStopNone; }

// ------------------------------------------------------------ choosing

TEST(ItemChoice, LAndRTurnTheCarouselRoundAtEitherEndWhateverTheFighterDoes) {
  struct Case {
    int from, button, to;
  };
  // The carousel wraps at both ends, 0 with L gives 11 and 11 with R gives 0, and each tap plays
  // the switch sound exactly once. The shot started first shows that choosing is not blocked while
  // the fighter is busy.
  const Case cases[] = {{0, ButtonL, 11}, {11, ButtonR, 0}, {4, ButtonL, 3}, {4, ButtonR, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from));
    SetUpItems();
    P1.selectedItem = c.from;
    StartAction(P1, Shot);  // busy: choosing still works
    Tap(P1, c.button);
    EXPECT_EQ(P1.selectedItem, c.to);
    EXPECT_EQ(Sounds(Assets.ItemSwitchSound), 1);
  }
}

TEST(ItemChoice, LWinsOverRAndTheSwitchIsSilentOutsideTheFight) {
  SetUpItems();
  P1.selectedItem = 5;
  // Pressing L and R in the same frame moves the selection one step left, from 5 to 4.
  battlefix::Press(P1, ButtonL);
  battlefix::Press(P1, ButtonR);
  Tick();
  EXPECT_EQ(P1.selectedItem, 4);

  SetUpItems();
  Battle.battlePhase = Finished;  // the input step no longer runs at all
  Tap(P1, ButtonR);
  // The selection is still 0 after the tap, so with the phase at Finished no switch happened and
  // no sound played.
  EXPECT_EQ(P1.selectedItem, 0);
  EXPECT_EQ(Sounds(Assets.ItemSwitchSound), 0);
}

// ------------------------------------------------------------ using

TEST(ItemUse, EachItemIsSpentOnceAndStartsItsOwnWork) {
  struct Case {
    int item;
    int action;   // the fighter's action right after the use
    int inUse;    // itemInUse right after the use
    bool darkening;
  };
  // Bombs and thrown panels start a Throw with itemInUse 1. First aid keeps the fighter standing
  // with itemInUse 2. The barrier and panel return set itemInUse 3 and start a darkening owned by
  // player 1.
  const Case cases[] = {
      {PoisonBomb, Throw, 1, false},   {ParalysisBomb, Throw, 1, false},
      {ConfusionBomb, Throw, 1, false}, {FirstAid, Stand, 2, false},
      {DarkPanel, Throw, 1, false},    {HolyPanel, Throw, 1, false},
      {MagmaPanel, Throw, 1, false},   {AquaPanel, Throw, 1, false},
      {IronPanel, Throw, 1, false},    {Barrier, Stand, 3, true},
      {PanelReturn, Stand, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    SetUpItems();
    Use(P1, c.item);
    EXPECT_EQ(P1.itemCount[c.item], 1);
    EXPECT_EQ(P1.usedItem, c.item);
    EXPECT_EQ(P1.action, c.action);
    EXPECT_EQ(P1.itemInUse, c.inUse);
    EXPECT_EQ(Battle.timeStop, c.darkening ? TimeStopDarkening : TimeStopNone);
    EXPECT_EQ(P1.timeStopOwner, c.darkening ? 1 : 0);
    // Only the used item's count drops from 2 to 1.
    for (int other = 0; other < ItemCount; ++other) {
      if (other != c.item) EXPECT_EQ(P1.itemCount[other], 2);
    }
  }
}

TEST(ItemUse, RefusalsSpendNothing) {
  struct Case {
    const char* name;
    int item;
    void (*prepare)();
  };
  // Each case leaves the use refused: the count, the darkening state and the HP stay as they were,
  // and no throw starts. With player 1 on its start panel (2, 2), the panel in front is still its
  // own, so a steal has nothing to take.
  const Case cases[] = {
      {"none left", PoisonBomb, [] { P1.itemCount[PoisonBomb] = 0; }},
      {"a bomb still in the air", FirstAid, [] { P1.itemBombOn = 1; }},
      {"the heal still playing", FirstAid, [] { P1.itemInUse = 2; }},
      {"busy shooting", Barrier, [] { StartAction(P1, Shot); }},
      {"sliding", Barrier, [] { P1.slideMode = 2; }},
      {"steal with the own side in front", PanelSteal, [] {}},
      {"steal from the second-to-last column", PanelSteal,
       [] {
         // Player 1 stands on a stolen panel, column 5; the panel in front
         // is the opponent's but the border lies beyond it.
         Battle.SideGrid[2][3] = Battle.SideGrid[2][4] = Battle.SideGrid[2][5] = 0;
         PlaceOn(P2, 1, 6);
         PlaceOn(P1, 2, 5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpItems();
    c.prepare();
    const int before = P1.itemCount[c.item];
    const int hp = P1.hp;
    Use(P1, c.item);
    EXPECT_EQ(P1.itemCount[c.item], before);
    EXPECT_EQ(Battle.timeStop, TimeStopNone);
    EXPECT_EQ(P1.hp, hp);
    EXPECT_NE(P1.action, Throw);
  }
}

// C and D are pressed in the same frame with 50 SP. The special move's darkening starts, the item
// is neither spent nor put in use, and within 80 frames the fighter reaches the SpecialMove
// action.
TEST(ItemUse, NoItemOnTopOfASpecialMoveAskedForInTheSameFrame) {
  for (int item : {Barrier, MagmaPanel, FirstAid}) {
    SCOPED_TRACE("item " + std::to_string(item));
    SetUpItems();
    P1.sp = 50;
    P1.selectedItem = item;
    battlefix::Press(P1, ButtonC);
    battlefix::Press(P1, ButtonD);
    Tick();
    battlefix::Release(P1, ButtonC);
    battlefix::Release(P1, ButtonD);
    EXPECT_EQ(Battle.timeStop, TimeStopDarkening);
    EXPECT_EQ(P1.itemCount[item], 2) << "nothing spent";
    EXPECT_EQ(P1.itemInUse, 0);
    EXPECT_EQ(P1.specialMoveKind, JohnDoe + 1);
    ASSERT_GT(TickUntil(80, [] { return P1.action == SpecialMove; }), 0) << "the move goes ahead";
  }
}

// One first aid is spent and its heal allowed to finish. The second use then finds a count of 0
// and is refused: the count stays 0 and the HP stays at the single heal's 600.
TEST(ItemUse, ACountNeverGoesBelowZero) {
  SetUpItems();
  P1.itemCount[FirstAid] = 1;
  P1.hp = 500;
  Use(P1, FirstAid);
  ASSERT_GT(TickUntil(20, [] { return P1.itemInUse == 0; }), 0);
  Use(P1, FirstAid);
  EXPECT_EQ(P1.itemCount[FirstAid], 0);
  EXPECT_EQ(P1.hp, 600);
}

TEST(ItemUse, StartsOfTheSameFrameAreJudgedFromStandAndTheLastOneWins) {
  struct Case {
    const char* name;
    int button;
  };
  // A step or a shot is pressed in the same frame as D. The throw ends up as the action and is
  // spent once. After a step, the fighter is on row 1 and the throw is aimed from that row.
  for (const Case c : {Case{"a step", ButtonUp}, Case{"a shot", ButtonA}}) {
    SCOPED_TRACE(c.name);
    SetUpItems();
    P1.selectedItem = MagmaPanel;
    battlefix::Press(P1, c.button);
    battlefix::Press(P1, ButtonD);
    Tick();
    EXPECT_EQ(P1.action, Throw) << "the item comes last and takes the action";
    EXPECT_EQ(P1.itemCount[MagmaPanel], 1) << "spent exactly once";
    EXPECT_EQ(P1.itemInUse, 1);
    if (c.button == ButtonUp) {
      EXPECT_EQ(P1.row, 1) << "the step was taken, and the throw is aimed from its panel";
      EXPECT_EQ(P1.itemTargetRow, 1);
    }
    Tick(5);
    EXPECT_EQ(P1.action, Throw) << "nothing starts twice";
    EXPECT_EQ(P1.itemCount[MagmaPanel], 1);
  }
}

// ------------------------------------------------------------ first aid

TEST(FirstAid, HealsAHundredCappedAtMaxHpWithItsSound) {
  struct Case {
    int hp, healed;
  };
  // The heal adds 100 but stops at maxHp, so 500 becomes 600 and 950 becomes 1000, not 1050.
  for (const Case c : {Case{500, 600}, Case{950, 1000}}) {
    SetUpItems();
    P1.hp = c.hp;
    Use(P1, FirstAid);
    EXPECT_EQ(P1.hp, c.healed);
    EXPECT_EQ(Sounds(Assets.HealSound), 1);
    ASSERT_GT(TickUntil(20, [] { return P1.itemInUse == 0; }), 0);
  }
}

// ------------------------------------------------------------ bombs

TEST(ItemBomb, FliesAlongItsRowAndGivesItsAilmentWithoutDamage) {
  struct Case {
    int item;
    int32_t Fighter::*ailment;
    int32_t Fighter::*frames;
    int expectedFrames;
  };
  // Each bomb is matched to the ailment flag and frame counter it sets on the target, with the
  // expected length. The frames check allows one less, in case a countdown tick has already passed
  // when the ailment is seen.
  const Case cases[] = {{PoisonBomb, &Fighter::poisoned, &Fighter::poisonFrames, 600},
                        {ParalysisBomb, &Fighter::paralysed, &Fighter::paralysisFrames, 60},
                        {ConfusionBomb, &Fighter::confused, &Fighter::confusionFrames, 160}};
  for (const Case& c : cases) {
    for (int side : {1, 2}) {
      SCOPED_TRACE("item " + std::to_string(c.item) + " side " + std::to_string(side));
      SetUpItems();
      Fighter& thrower = side == 1 ? P1 : P2;
      Fighter& target = side == 1 ? P2 : P1;
      Use(thrower, c.item);
      ASSERT_GT(TickUntil(10, [&] { return thrower.itemBombOn == 1; }), 0);
      // bombEffect is the item number plus one.
      EXPECT_EQ(thrower.bombEffect, c.item + 1);
      EXPECT_EQ(Sounds(Assets.BombShotSound), 1);
      ASSERT_GT(TickUntil(30, [&] { return target.*c.ailment == 1; }), 0);
      EXPECT_GE(target.*c.frames, c.expectedFrames - 1);
      EXPECT_EQ(target.hp, 1000);
      EXPECT_NE(target.action, Hit);
      // Once the bomb lands, the thrower's bomb state is fully cleared. itemBombColumn goes back
      // to -1, so another item can be used.
      EXPECT_EQ(thrower.itemBombOn, 0);
      EXPECT_EQ(thrower.itemInUse, 0);
      EXPECT_EQ(thrower.itemBombColumn, -1);
      if (c.item == ConfusionBomb) EXPECT_EQ(target.activeControlType, Confused);
    }
  }
}

TEST(ItemBomb, AMissLeavesTheScreenAndFreesTheInventory) {
  SetUpItems();
  // Player 2 steps off row 2, so the bomb thrown along player 1's row misses.
  PlaceOn(P2, 1, 5);
  Use(P1, PoisonBomb);
  ASSERT_GT(TickUntil(10, [] { return P1.itemBombOn == 1; }), 0);
  bool marked = false;
  ASSERT_GT(TickUntil(40,
                      [&] {
                        marked = marked || !PanelsWith(&Panel::itemBombMark).empty();
                        return P1.itemBombOn == 0;
                      }),
            0);
  EXPECT_TRUE(marked) << "the bomb marks the panels it passes";
  EXPECT_EQ(P1.itemInUse, 0);
  EXPECT_TRUE(PanelsWith(&Panel::itemBombMark).empty());
  EXPECT_EQ(P2.poisoned, 0);
  // itemInUse becomes 2, showing that the missed bomb freed the inventory for first aid.
  Use(P1, FirstAid);
  EXPECT_EQ(P1.itemInUse, 2) << "the next item can be used";
}

// ------------------------------------------------------------ thrown panels

TEST(ThrownPanel, ChangesThePanelThreeAheadOnEitherSide) {
  struct Case {
    int item, kind, side;
    int row, column;  // the thrower's panel
    int targetColumn;
  };
  // The target is three columns ahead: +3 for player 1 and -3 for player 2. So (2, 2) targets
  // column 5, and player 2 on (3, 5) targets column 2.
  const Case cases[] = {
      {DarkPanel, Dark, 1, 2, 2, 5},   {MagmaPanel, Fire, 1, 1, 1, 4},
      {AquaPanel, Water, 2, 3, 5, 2},  {IronPanel, Iron, 2, 2, 6, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item) + " side " + std::to_string(c.side));
    SetUpItems();
    Fighter& thrower = c.side == 1 ? P1 : P2;
    PlaceOn(thrower, c.row, c.column);
    Use(thrower, c.item);
    const Panel& p = PanelAt(c.row, c.targetColumn);
    ASSERT_GT(TickUntil(10, [&] { return p.changeActive == 1; }), 0);
    EXPECT_EQ(p.changeCell, 5) << "the flash starts at the sixth cell";
    EXPECT_EQ(Sounds(Assets.PanelChange2Sound), 1);
    // The kind stays Normal while the change animation runs. It changes only by the time itemInUse
    // is back to 0.
    EXPECT_EQ(KindAt(c.row, c.targetColumn), Normal);
    ASSERT_GT(TickUntil(20, [&] { return thrower.itemInUse == 0; }), 0);
    EXPECT_EQ(KindAt(c.row, c.targetColumn), c.kind);
    Tick();
    // The image is 2 × kind, plus 1 when player 1 threw the panel.
    EXPECT_EQ(p.image, 2 * c.kind + (c.side == 1 ? 1 : 0)) << "shown in its owner's colour";
    EXPECT_EQ(thrower.itemCount[c.item], 1);
  }
}

TEST(ThrownPanel, HolyPanelFallsOntoTheThrowersOwnPanel) {
  for (int side : {1, 2}) {
    SCOPED_TRACE("side " + std::to_string(side));
    SetUpItems();
    Fighter& f = side == 1 ? P1 : P2;
    Use(f, HolyPanel);
    // Both fighters start on row 2, so the first drop position is 61 × 2 − 114, plus one 30 px
    // step.
    const Panel& p = PanelAt(f.row, f.column);
    ASSERT_GT(TickUntil(10, [&] { return p.changeActive == 1; }), 0);
    EXPECT_EQ(p.dropY, 61 * 2 - 114 + 30) << "falls 30 px a frame from high above";
    EXPECT_EQ(Sounds(Assets.PanelChange1Sound), 1);
    int held = 0;
    ASSERT_GT(TickUntil(60,
                        [&] {
                          // Counts frames in which the panel is still above its landing height, 61
                          // × row + 111, with the animation held at cell 3.
                          if (p.dropY < 61 * 2 + 111 && p.changeCell == 3) ++held;
                          return f.itemInUse == 0;
                        }),
              0);
    EXPECT_GT(held, 0) << "the animation waits at its fourth cell until the panel lands";
    EXPECT_EQ(KindAt(f.row, f.column), Light);
    EXPECT_EQ(Sounds(Assets.PanelChange2Sound), 2)
        << "heard on the two frames the landed panel shows its fifth cell";
  }
}

TEST(ThrownPanel, FromDeepInTheOpponentsHalfNothingChangesAndTheItemIsDone) {
  SetUpItems();
  // Player 1 stands on a panel taken from player 2, at column 4. A panel three columns ahead would
  // be column 7.
  Battle.SideGrid[2][4] = 0;  // a stolen panel
  PlaceOn(P2, 1, 6);
  PlaceOn(P1, 2, 4);
  Use(P1, MagmaPanel);
  ASSERT_GT(TickUntil(20, [] { return P1.itemInUse == 0; }), 0);
  EXPECT_TRUE(PanelsWith(&Panel::changeActive).empty());
  EXPECT_EQ(KindAt(2, 6), Normal);
  EXPECT_EQ(P1.itemCount[MagmaPanel], 1);
  // No change starts, yet the item is spent and finishes, and no charged shot is fired in its
  // place.
  EXPECT_EQ(P1.chargeShotActive, 0);
}

// ------------------------------------------------------------ panel steal

// Player 1 on column 3 steals (2, 4) while the opponent stands elsewhere.
void StealFromColumn3() {
  // Player 2 moves to (1, 6), so the target (2, 4) in front of player 1 is empty.
  SetUpItems();
  PlaceOn(P1, 2, 3);
  PlaceOn(P2, 1, 6);
  Use(P1, PanelSteal);
}

TEST(PanelSteal, TakesThePanelInFrontAfterItFallsAndEndsTheEffectEarly) {
  StealFromColumn3();
  ASSERT_EQ(Battle.timeStop, TimeStopDarkening);
  EXPECT_EQ(P1.itemCount[PanelSteal], 1);
  ASSERT_GT(TickUntil(70, [] { return Battle.timeStop == TimeStopEffect; }), 0);
  EXPECT_EQ(PanelAt(2, 4).changeActive, 1);
  EXPECT_EQ(Sounds(Assets.PanelChange1Sound), 1);
  const int effectFrames = TickUntil(100, DarkeningOver);
  ASSERT_GT(effectFrames, 0);
  // The effect ends well before 90 frames. SideGrid 0 marks the panel as player 1's, while
  // trueOwner keeps 1, player 2, for the later return.
  EXPECT_LT(effectFrames, 40) << "done long before 90 frames";
  const Panel& p = PanelAt(2, 4);
  EXPECT_EQ(Battle.SideGrid[2][4], 0);
  EXPECT_EQ(p.stolen, 1);
  EXPECT_EQ(p.trueOwner, 1);
  EXPECT_EQ(p.ownerShown, 0);
  EXPECT_EQ(p.stealFrames, 600 - 2) << "two ownership passes a frame";
  Tick();
  EXPECT_EQ(P1.itemInUse, 0) << "cleared on the first frame without darkening";
}

TEST(PanelSteal, AStolenPanelGoesBackAfter300FramesButNotWhileSomeoneStandsOnIt) {
  StealFromColumn3();
  ASSERT_GT(TickUntil(200, DarkeningOver), 0);
  const Panel& p = PanelAt(2, 4);
  // Player 1 steps onto its new panel just before the time runs out.
  ASSERT_GT(TickUntil(400, [&] { return p.stealFrames <= 4; }), 0);
  fightticks::Tap(P1, ButtonRight);
  ASSERT_GT(TickUntil(10, [] { return P1.action == Stand; }), 0);
  ASSERT_EQ(P1.column, 4);
  Tick(30);
  EXPECT_EQ(p.stolen, 1) << "waits while it is occupied";
  // While the panel is occupied, the countdown holds at 1 instead of going on. Within 10 frames of
  // player 1 stepping back, the panel returns to player 2 (SideGrid 1) and is shown as player 2's
  // again.
  EXPECT_EQ(p.stealFrames, 1);
  fightticks::Tap(P1, ButtonLeft);
  ASSERT_GT(TickUntil(10, [&] { return p.stolen == 0; }), 0);
  EXPECT_EQ(Battle.SideGrid[2][4], 1);
  EXPECT_EQ(p.ownerShown, 1);
}

// With the opponent on the target panel, the steal deals 40 damage (1000 to 960) and resets the
// combo. No drop is marked and ownership does not change.
TEST(PanelSteal, TheOpponentOnTheTargetIsStruckInsteadAndKeepsThePanel) {
  SetUpItems();
  PlaceOn(P1, 2, 3);
  PlaceOn(P2, 2, 4);
  P2.combo = 7;
  Use(P1, PanelSteal);
  ASSERT_GT(TickUntil(200, DarkeningOver), 0);
  EXPECT_EQ(P2.hp, 960);
  EXPECT_EQ(P2.combo, 0);
  EXPECT_NE(P2.action, Hit) << "the strike does not flinch";
  EXPECT_EQ(Battle.SideGrid[2][4], 1);
  EXPECT_EQ(PanelAt(2, 4).stolen, 0);
  EXPECT_EQ(PanelAt(2, 4).panelDropMark, 0);
}

TEST(PanelSteal, TheHomePanelOfAnOpponentAwayOnAnAttackIsNotTaken) {
  SetUpItems();
  PlaceOn(P1, 2, 3);
  // Player 2 is away on its slice, in front of player 1's row elsewhere;
  // its home is (2, 4), the panel in front of player 1.
  PlaceOn(P2, 2, 4);
  P2.homeRow = 2;
  P2.homeColumn = 4;
  P2.homeX = P2.x;
  P2.homeY = P2.y;
  PanelAt(2, 4).occupant = 0;
  PlaceOn(P2, 1, 2);
  P2.away = 1;
  P2.sliceState = 2;
  Use(P1, PanelSteal);
  ASSERT_GT(TickUntil(200, DarkeningOver), 0);
  EXPECT_EQ(Battle.SideGrid[2][4], 1);
  EXPECT_EQ(PanelAt(2, 4).stolen, 0);
}

// Player 1 takes back its own panel: ownership returns to 0 and the steal countdown is zeroed.
// Even after 700 frames the panel is still player 1's.
TEST(PanelSteal, TakingBackAPanelTheOpponentStoleIsForGood) {
  SetUpItems();
  // Player 2 holds (2, 3), stolen from player 1.
  Panel& p = PanelAt(2, 3);
  Battle.SideGrid[2][3] = 1;
  p.stolen = 1;
  p.trueOwner = 0;
  p.stealFrames = 500;
  p.ownerShown = 1;
  PlaceOn(P2, 1, 5);
  Use(P1, PanelSteal);
  ASSERT_GT(TickUntil(200, DarkeningOver), 0);
  EXPECT_EQ(Battle.SideGrid[2][3], 0);
  EXPECT_EQ(p.stolen, 0);
  EXPECT_EQ(p.stealFrames, 0);
  Tick(700);
  EXPECT_EQ(Battle.SideGrid[2][3], 0) << "no timer sends it back";
}

// ------------------------------------------------------------ barrier

TEST(Barrier, RaisedForTheWholeEffectThenTakesShotsWithoutAFlinch) {
  SetUpItems();
  Use(P1, Barrier);
  ASSERT_GT(TickUntil(70, [] { return Battle.timeStop == TimeStopEffect; }), 0);
  EXPECT_EQ(P1.barrierOn, 1);
  EXPECT_EQ(Sounds(Assets.BarrierSound), 1);
  // Every frame of the effect resets barrierHp to 100, so the 10 written here reads 100 after one
  // tick.
  P1.barrierHp = 10;  // whatever happens meanwhile, every effect frame sets it back
  Tick();
  EXPECT_EQ(P1.barrierHp, 100);
  const int effectFrames = TickUntil(100, DarkeningOver);
  EXPECT_GT(effectFrames, 80) << "the barrier's darkening runs its full effect";

  // A normal shot takes 1, a charged shot its damage; neither flinches.
  // Both are held still on player 1's panel.
  P2.shotActive = 1;
  // The shot's row and its column offset (here 2 - 5 = -3) place it on player 1's panel. Its
  // offset is not advanced in these single ticks.
  P2.shotRow = P1.row;
  P2.shotOffset = P1.column - P2.column;
  Tick();
  EXPECT_EQ(P1.barrierHp, 99);
  P2.chargeShotActive = 1;
  P2.chargeShotKind = 0;
  P2.chargeShotRow = P1.row;
  P2.chargeShotColumn = P1.column - P2.column;
  P2.chargeShotDamage = 40;
  Tick();
  // The barrier absorbs both hits: 100 - 1 = 99 from the shot, then 99 - 40 = 59 from the charged
  // shot. HP, action and invulnerability stay unchanged.
  EXPECT_EQ(P1.barrierHp, 59);
  EXPECT_EQ(P1.hp, 1000);
  EXPECT_NE(P1.action, Hit);
  EXPECT_EQ(P1.invulnerableFrames, 0);
}

TEST(Barrier, ADarkeningStartedTheFrameItsEffectEndsBelongsToTheOtherFighterAlone) {
  SetUpItems();
  Use(P1, Barrier);
  ASSERT_GT(TickUntil(70, [] { return Battle.timeStop == TimeStopEffect; }), 0);
  ASSERT_GT(TickUntil(100, [] { return Battle.timeStopFrames == 0; }), 0);
  // The effect ends in the next frame's darkening step, before the input
  // step in which player 2 asks for its own darkening.
  Battle.StageKindGrid[2][5] = Dark;
  P2.selectedItem = PanelReturn;
  battlefix::Press(P2, ButtonD);
  Tick();
  battlefix::Release(P2, ButtonD);
  ASSERT_EQ(Battle.timeStop, TimeStopDarkening);
  EXPECT_EQ(P2.timeStopOwner, 1);
  // Only player 2 owns the new darkening. Player 1's ownership from its barrier has already been
  // cleared.
  EXPECT_EQ(P1.timeStopOwner, 0);
  ASSERT_GT(TickUntil(200, DarkeningOver), 0);
  EXPECT_EQ(KindAt(2, 5), Normal) << "player 2's panel return did its work";
}

// ------------------------------------------------------------ panel return

TEST(PanelReturn, RestoresTheStageKindOnTheUsersSideOnly) {
  // Stage choice Iron gives an all-Iron stage. Player 1's nine panels are rows 1 to 3 by columns 1
  // to 3, and the stolen (2, 4) counts as its side.
  SetUpItems(Iron);
  Battle.StageKindGrid[1][1] = Dark;
  Battle.StageKindGrid[3][3] = Fire;
  Battle.StageKindGrid[2][5] = Water;   // the opponent's
  Battle.SideGrid[2][4] = 0;            // stolen by the user: it counts as the user's
  Battle.StageKindGrid[2][4] = Light;
  PanelAt(2, 4).stolen = 1;
  PanelAt(2, 4).trueOwner = 1;
  PanelAt(2, 4).stealFrames = 600;
  PlaceOn(P2, 1, 6);
  Use(P1, PanelReturn);
  ASSERT_GT(TickUntil(70, [] { return Battle.timeStop == TimeStopEffect; }), 0);
  EXPECT_EQ(PanelsWith(&Panel::changeActive).size(), 10u) << "nine panels and the stolen one";
  ASSERT_GT(TickUntil(100, DarkeningOver), 0);
  EXPECT_EQ(KindAt(1, 1), Iron);
  EXPECT_EQ(KindAt(3, 3), Iron);
  EXPECT_EQ(KindAt(2, 4), Iron);
  // The opponent's Water panel at (2, 5) is not touched.
  EXPECT_EQ(KindAt(2, 5), Water);
}

TEST(PanelReturn, OnTheRandomStageEachPanelDrawsAgain) {
  // Stage choice 6 with seed 7. On this stage the panel return draws each of the user's panels
  // again.
  SetUpItems(6, 7);
  int before[GridRows][GridColumns];
  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) before[r][k] = KindAt(r, k);
  }
  Use(P1, PanelReturn);
  ASSERT_GT(TickUntil(200, DarkeningOver), 0);
  int changed = 0;
  for (int r = 1; r <= 3; ++r) {
    for (int k = 1; k <= 3; ++k) {
      // Each of the user's nine panels must end with a kind between 0 and 5, and at least one must
      // differ from before. Columns 4 to 6, the opponent's side, must stay exactly as they were.
      EXPECT_GE(KindAt(r, k), 0);
      EXPECT_LE(KindAt(r, k), 5);
      changed += KindAt(r, k) != before[r][k] ? 1 : 0;
    }
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(KindAt(r, k), before[r][k]);
  }
  EXPECT_GT(changed, 0);
}

}  // namespace
