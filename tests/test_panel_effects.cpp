// What panels do to the fighter standing on them, and stolen panels running
// down and returning to their owner.
#include <gtest/gtest.h>

#include "battle/panel_effects.h"
#include "battle/state/battle_state.h"
#include "battle/status.h"
#include "platform/platform.h"
#include "support/battle_helpers.h"

using namespace battlefix;

namespace {

class PanelEffect : public ::testing::Test {
 protected:
  // Puts a kind under player 1 (its own colour unless stated) and refreshes
  // the panel images as the status upkeep does.
  void Under(int kind) {
    Battle.StageKindGrid[Battle.P1.row][Battle.P1.column] = kind;
    PanelOwnershipPass();
  }
  void SetUp() override { SetUpFight(); }
};

}  // namespace

TEST_F(PanelEffect, FireBurnsEveryTenthFrameButNeverKills) {
  Under(Fire);
  Battle.P1.hp = 3;
  int frames = 0;
  for (; frames < 100; ++frames) {
    ++Battle.battleFrame;
    PanelEffects(Battle.P1, Battle.P2);
  }
  EXPECT_EQ(Battle.P1.hp, 1);
  Battle.P1.hp = 50;
  Battle.battleFrame = 29;
  PanelEffects(Battle.P1, Battle.P2);
  EXPECT_EQ(Battle.P1.hp, 50) << "only on every tenth frame";
  Battle.battleFrame = 30;
  PanelEffects(Battle.P1, Battle.P2);
  EXPECT_EQ(Battle.P1.hp, 49);
}

TEST_F(PanelEffect, WaterCountsTheStunDownAndLeavingClearsIt) {
  Under(Water);
  Battle.P1.waterStunFrames = 20;
  for (int i = 0; i < 25; ++i) PanelEffects(Battle.P1, Battle.P2);
  EXPECT_EQ(Battle.P1.waterStunFrames, 0) << "never below 0";

  Battle.P1.waterStunFrames = 12;
  Under(Normal);
  PanelEffects(Battle.P1, Battle.P2);
  EXPECT_EQ(Battle.P1.waterStunFrames, 0);
}

TEST_F(PanelEffect, IronNumbsOnlyAFighterNotYetParalysed) {
  Under(Iron);
  platform::SeedRand(11);
  int numbings = 0;
  for (int frame = 0; frame < 12100; ++frame) {
    PanelEffects(Battle.P1, Battle.P2);
    if (Battle.P1.paralysed) {
      ++numbings;
      EXPECT_EQ(Battle.P1.paralysisFrames, 60);
      // Already numb: no new draw changes anything.
      Battle.P1.paralysisFrames = 5;
      PanelEffects(Battle.P1, Battle.P2);
      EXPECT_EQ(Battle.P1.paralysisFrames, 5);
      Battle.P1.paralysed = 0;
      Battle.P1.paralysisFrames = 0;
    }
  }
  // One chance in 121 per frame.
  EXPECT_GT(numbings, 60);
  EXPECT_LT(numbings, 150);
}

TEST_F(PanelEffect, NoEffectOnAPanelShownInTheOtherColour) {
  Under(Fire);
  PanelAt(Battle.P1.row, Battle.P1.column).ownerShown = 1;  // blinking stolen panel
  PanelOwnershipPass();
  EXPECT_FALSE(StandsOnKind(Battle.P1, Fire));
  Battle.P1.hp = 50;
  Battle.battleFrame = 40;
  PanelEffects(Battle.P1, Battle.P2);
  EXPECT_EQ(Battle.P1.hp, 50);
}

TEST_F(PanelEffect, ImagesFollowKindAndShownOwner) {
  Battle.StageKindGrid[2][5] = Dark;
  PanelOwnershipPass();
  EXPECT_EQ(PanelAt(2, 5).image, 2 * Dark + 1);
  EXPECT_EQ(PanelAt(2, 2).image, 2 * Normal + 0);
}

TEST_F(PanelEffect, StolenPanelReturnsWhenFreeAndBlinksBeforeIt) {
  // Player 2 stole player 1's front panel at row 1.
  Panel& p = PanelAt(1, 3);
  p.stolen = 1;
  p.trueOwner = 0;
  p.stealFrames = 202;
  p.ownerShown = 1;
  Battle.SideGrid[1][3] = 1;

  PanelOwnershipPass();
  EXPECT_EQ(p.stealFrames, 201);
  EXPECT_EQ(p.ownerShown, 1) << "no blink before the last 200 frames";
  PanelOwnershipPass();
  EXPECT_EQ(p.stealFrames, 200);
  EXPECT_EQ(p.stealBlink, 1);
  EXPECT_EQ(p.ownerShown, 0) << "blinks between both colours";

  // Someone standing on it holds the return back.
  p.stealFrames = 1;
  p.occupant = 2;
  PanelOwnershipPass();
  EXPECT_EQ(p.stolen, 1);
  EXPECT_EQ(p.stealFrames, 1);

  p.occupant = 0;
  PanelOwnershipPass();
  EXPECT_EQ(p.stolen, 0);
  EXPECT_EQ(Battle.SideGrid[1][3], 0);
  EXPECT_EQ(p.ownerShown, 0);
  EXPECT_EQ(p.image, 0);
}

TEST_F(PanelEffect, ADeeperStolenPanelPausesTheOneBeforeIt) {
  // Two of player 1's panels stolen in a row: column 2 lies deeper in player
  // 1's half than column 3, so column 3 waits until column 2 has gone back.
  for (int c : {2, 3}) {
    Panel& p = PanelAt(1, c);
    p.stolen = 1;
    p.trueOwner = 0;
    p.stealFrames = 400;
    Battle.SideGrid[1][c] = 1;
  }
  PanelOwnershipPass();
  EXPECT_EQ(PanelAt(1, 2).stealFrames, 399);
  EXPECT_EQ(PanelAt(1, 3).stealFrames, 400);
}

TEST_F(PanelEffect, StolenPanelsStandStillWhilePaused) {
  Panel& p = PanelAt(1, 3);
  p.stolen = 1;
  p.trueOwner = 0;
  p.stealFrames = 100;
  Battle.paused = 1;
  PanelOwnershipPass();
  EXPECT_EQ(p.stealFrames, 100);
  EXPECT_EQ(p.stealBlink, 0);
}
