// The normal shot, the plain charged shot, the homing shot and the shuriken:
// how each travels along its row, where it marks the panels and where it
// ends.
#include <gtest/gtest.h>

#include "combat/shots.h"
#include "support/actions_battle.h"

using namespace actions_test;

namespace {

// The single column of a row whose panel carries the mark, or -1 when none
// does and -2 when several do.
int MarkedColumn(int row, int32_t Panel::*mark) {
  int found = -1;
  for (int k = 0; k < GridColumns; ++k) {
    if (PanelAt(row, k).*mark == 0) continue;
    if (found != -1) return -2;
    found = k;
  }
  return found;
}

class ShotTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFight(); }
};

// From every column of both halves, and from a stolen panel across the
// middle, the shot marks one panel per frame toward the far border and ends
// on the frame it reaches the border.
TEST_F(ShotTest, NormalShotTravelsToTheBorderFromEveryColumn) {
  struct Case {
    int side, column;
  } cases[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 6}, {2, 5}, {2, 4}, {2, 3}};
  for (const Case& c : cases) {
    StartFight();
    Fighter& f = FighterOfSide(c.side);
    Fighter& other = OpponentOf(f);
    PlaceFighter(other, c.side == 1 ? 6 : 1, 1);  // out of the way, other row
    PlaceFighter(f, c.column, 2);
    LaunchShot(f);
    const int fwd = c.side == 1 ? 1 : -1;
    const int travelFrames = c.side == 1 ? 6 - c.column : c.column - 1;
    for (int i = 1; i <= travelFrames; ++i) {
      ShotStep(f, other);
      ASSERT_EQ(f.shotActive, 1) << "side " << c.side << " from " << c.column << ", frame " << i;
      EXPECT_EQ(MarkedColumn(2, &Panel::shotMark), c.column + i * fwd)
          << "side " << c.side << " from " << c.column << ", frame " << i;
    }
    ShotStep(f, other);
    EXPECT_EQ(f.shotActive, 0) << "side " << c.side << " from " << c.column << ": not ended";
    EXPECT_EQ(MarkedColumn(2, &Panel::shotMark), -1) << "side " << c.side << " from " << c.column;
    ShotStep(f, other);  // an idle shot clears its record
    EXPECT_EQ(f.shotOffset, 0);
    EXPECT_EQ(f.shotMoving, 0);
  }
}

// The edge case of the front column: column 3 marks 4, 5, 6, then ends.
TEST_F(ShotTest, FromTheFrontColumnTheShotEndsOnTheFourthFrame) {
  Fighter& f = Battle.P1;
  PlaceFighter(f, 3, 3);
  LaunchShot(f);
  int marked[4];
  for (int& m : marked) {
    ShotStep(f, Battle.P2);
    m = MarkedColumn(3, &Panel::shotMark);
  }
  EXPECT_EQ(marked[0], 4);
  EXPECT_EQ(marked[1], 5);
  EXPECT_EQ(marked[2], 6);
  EXPECT_EQ(marked[3], -1);
  EXPECT_EQ(f.shotActive, 0);
}

// The shot's panel is counted from the owner's current column: stepping back
// delays it by a column, stepping forward jumps it ahead and leaves the mark
// it had reached behind.
TEST_F(ShotTest, ShotFollowsItsOwnersStep) {
  Fighter& f = Battle.P1;
  PlaceFighter(f, 3, 2);
  LaunchShot(f);
  ShotStep(f, Battle.P2);
  ShotStep(f, Battle.P2);
  ASSERT_EQ(MarkedColumn(2, &Panel::shotMark), 5);

  PlaceFighter(f, 2, 2);  // steps back
  ShotStep(f, Battle.P2);
  EXPECT_EQ(MarkedColumn(2, &Panel::shotMark), 5) << "the shot should stay a column behind";
  ShotStep(f, Battle.P2);
  EXPECT_EQ(MarkedColumn(2, &Panel::shotMark), 6);
  ShotStep(f, Battle.P2);
  EXPECT_EQ(f.shotActive, 0);

  StartFight();
  Fighter& g = Battle.P1;
  PlaceFighter(g, 1, 2);
  LaunchShot(g);
  ShotStep(g, Battle.P2);
  ShotStep(g, Battle.P2);
  ASSERT_EQ(MarkedColumn(2, &Panel::shotMark), 3);
  PlaceFighter(g, 2, 2);  // steps forward
  ShotStep(g, Battle.P2);
  EXPECT_EQ(PanelAt(2, 5).shotMark, 1);
  EXPECT_EQ(PanelAt(2, 4).shotMark, 0);
  EXPECT_EQ(PanelAt(2, 3).shotMark, 1) << "the mark the shot had reached stays behind";
}

// A second shot restarts the one record from the owner's column, in the
// owner's current row.
TEST_F(ShotTest, NewShotRestartsTheRecord) {
  Fighter& f = Battle.P1;
  LaunchShot(f);
  ShotStep(f, Battle.P2);
  ShotStep(f, Battle.P2);
  PlaceFighter(f, 2, 3);
  LaunchShot(f);
  EXPECT_EQ(f.shotOffset, 0);
  EXPECT_EQ(f.shotRow, 3);
  ShotStep(f, Battle.P2);
  EXPECT_EQ(MarkedColumn(3, &Panel::shotMark), 3);
}

// The plain charged shot travels like the normal shot, with its own mark.
TEST_F(ShotTest, PlainChargedShotTravelsLikeTheNormalShot) {
  Fighter& f = Battle.P2;
  f.chargeShotKind = 4;
  PlaceFighter(f, 4, 1);
  f.chargeShotFiring = 1;
  LaunchChargedShot(f);
  EXPECT_EQ(f.chargeShotFiring, 0);
  EXPECT_EQ(f.chargeShotActive, 1);
  EXPECT_EQ(f.chargeShotRow, 1);
  for (int column = 3; column >= 1; --column) {
    ShotStep(f, Battle.P1);
    EXPECT_EQ(MarkedColumn(1, &Panel::chargeShotMark), column);
    EXPECT_EQ(MarkedColumn(1, &Panel::shotMark), -1) << "a charged shot sets no normal mark";
  }
  ShotStep(f, Battle.P1);
  EXPECT_EQ(f.chargeShotActive, 0);
  EXPECT_EQ(MarkedColumn(1, &Panel::chargeShotMark), -1);
}

// Rows the homing shot flies through, one entry per frame, until it leaves.
struct HomingFlight {
  int rowChanges = 0;
  int columnAtTurn = -1;
  int finalRow = 0;
  int frames = 0;
  bool markOffRow = false;
};

HomingFlight FlyHomingShot(Fighter& f, Fighter& opponent) {
  HomingFlight flight;
  f.chargeShotKind = 7;
  LaunchChargedShot(f);
  int row = f.chargeShotRow;
  while (f.chargeShotActive && flight.frames < 200) {
    ShotStep(f, opponent);
    ++flight.frames;
    if (f.chargeShotRow != row) {
      ++flight.rowChanges;
      flight.columnAtTurn = f.chargeShotColumn;
      row = f.chargeShotRow;
    }
    if (f.chargeShotActive && f.specialShotState != 1 && f.specialShotState != 2) {
      const int col = MarkedColumn(f.chargeShotRow, &Panel::chargeShotMark);
      const Panel& p = PanelAt(f.chargeShotRow, f.chargeShotColumn);
      if (Battle.SideGrid[f.chargeShotRow][f.chargeShotColumn] != -1 &&
          (col != f.chargeShotColumn || p.chargeShotMark != 1)) {
        flight.markOffRow = true;
      }
    }
  }
  flight.finalRow = f.chargeShotRow;
  return flight;
}

// The homing shot turns one row toward the opponent once, in the column in
// front of the opponent; in the opponent's row it flies straight on.
TEST_F(ShotTest, HomingShotChangesRowOnce) {
  struct Case {
    int side, ownRow, opponentRow, opponentColumn, rowChanges, finalRow;
  } cases[] = {
      {1, 2, 1, 5, 1, 1}, {1, 2, 3, 5, 1, 3}, {1, 3, 1, 6, 1, 2},  // two rows away: one row only
      {1, 2, 2, 5, 0, 2}, {2, 1, 3, 2, 1, 2}, {2, 3, 2, 1, 1, 2}, {2, 2, 2, 3, 0, 2},
  };
  for (const Case& c : cases) {
    StartFight(Gears, Gears);
    Fighter& f = FighterOfSide(c.side);
    Fighter& opponent = OpponentOf(f);
    PlaceFighter(f, c.side == 1 ? 2 : 5, c.ownRow);
    PlaceFighter(opponent, c.opponentColumn, c.opponentRow);
    HomingFlight flight = FlyHomingShot(f, opponent);
    const char* what = c.side == 1 ? "side 1" : "side 2";
    EXPECT_EQ(flight.rowChanges, c.rowChanges) << what << " row " << c.ownRow << " vs " << c.opponentRow;
    EXPECT_EQ(flight.finalRow, c.finalRow) << what << " row " << c.ownRow << " vs " << c.opponentRow;
    if (c.rowChanges == 1) {
      EXPECT_EQ(flight.columnAtTurn, c.side == 1 ? c.opponentColumn - 1 : c.opponentColumn + 1)
          << what;
    }
    EXPECT_FALSE(flight.markOffRow) << what << ": the mark should sit under the shot";
    EXPECT_EQ(f.specialShotOn, 0) << what << ": the shot should leave the screen";
    EXPECT_LT(flight.frames, 200);
  }
}

// Rising takes 10 px steps; dropping takes a single 60 px step.
TEST_F(ShotTest, HomingShotRisesInStepsAndDropsAtOnce) {
  StartFight(Gears, JohnDoe);
  Fighter& f = Battle.P1;
  PlaceFighter(Battle.P2, 5, 1);
  f.chargeShotKind = 7;
  LaunchChargedShot(f);
  EXPECT_EQ(f.specialShotX, f.x + 177);
  EXPECT_EQ(f.specialShotY, PanelAt(2, 2).top - 45);
  while (f.specialShotState == 0) ShotStep(f, Battle.P2);
  int rising = 0;
  while (f.specialShotState == 1) {
    ShotStep(f, Battle.P2);
    ++rising;
  }
  EXPECT_EQ(f.specialShotY, PanelAt(1, 1).top - 45);
  EXPECT_EQ(rising, 7) << "six 10 px steps, then the turn to straight flight";

  StartFight(JohnDoe, JohnDoe);
  Fighter& g = Battle.P1;  // another character holding the homing kind
  PlaceFighter(Battle.P2, 5, 3);
  g.chargeShotKind = 7;
  LaunchChargedShot(g);
  EXPECT_EQ(g.specialShotX, g.x + 137);
  while (g.specialShotState == 0) ShotStep(g, Battle.P2);
  ShotStep(g, Battle.P2);
  EXPECT_EQ(g.specialShotY, PanelAt(3, 1).top - 45);
  ShotStep(g, Battle.P2);
  EXPECT_EQ(g.specialShotState, 3);
}

// The shuriken enters at the far edge, sweeps back through the row and ends
// on reaching its owner's panel without ever marking it.
TEST_F(ShotTest, ShurikenSweepsBackAndNeverHitsItsOwner) {
  struct Case {
    int side, column, row, startX;
  } cases[] = {{1, 2, 2, 640}, {1, 1, 3, 640}, {1, 3, 1, 640}, {2, 5, 2, -96}, {2, 6, 1, -96}};
  for (const Case& c : cases) {
    StartFight(ShigotoShinobi, ShigotoShinobi);
    Fighter& f = FighterOfSide(c.side);
    Fighter& opponent = OpponentOf(f);
    PlaceFighter(opponent, c.side == 1 ? 6 : 1, c.row == 2 ? 1 : 2);
    PlaceFighter(f, c.column, c.row);
    f.chargeShotKind = 9;
    LaunchChargedShot(f);
    EXPECT_EQ(f.shurikenX, c.startX);
    EXPECT_EQ(f.shurikenY, PanelAt(c.row, c.column).top - 30);
    int visited[GridColumns] = {};
    int frames = 0;
    while (f.chargeShotActive && frames < 100) {
      ShotStep(f, opponent);
      ++frames;
      EXPECT_EQ(PanelAt(c.row, c.column).chargeShotMark, 0)
          << "side " << c.side << ": the owner's panel was marked on frame " << frames;
      const int col = MarkedColumn(c.row, &Panel::chargeShotMark);
      if (col >= 0) visited[col] = 1;
    }
    EXPECT_EQ(f.shurikenOn, 0);
    EXPECT_EQ(f.chargeShotColumn, c.column) << "side " << c.side << ": should end at its owner";
    // Every panel between the far border and the owner was swept.
    const int fwd = c.side == 1 ? 1 : -1;
    for (int k = c.column + fwd; k >= 1 && k <= 6; k += fwd) {
      EXPECT_EQ(visited[k], 1) << "side " << c.side << ": column " << k << " not swept";
    }
  }
}

// Only one charged shot is in flight: while any form of it travels the charge
// cannot build, and a finished one clears its record.
TEST_F(ShotTest, IdleChargedShotClearsItsRecord) {
  Fighter& f = Battle.P1;
  f.chargeShotKind = 0;
  LaunchChargedShot(f);
  for (int i = 0; i < 6; ++i) ShotStep(f, Battle.P2);
  EXPECT_EQ(f.chargeShotActive, 0);
  ShotStep(f, Battle.P2);
  EXPECT_EQ(f.chargeShotColumn, 0);
  EXPECT_EQ(f.chargeShotRow, 0);
  EXPECT_EQ(f.chargeShotMoving, 0);
}

}  // namespace
