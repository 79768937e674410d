// The screen darkening: its start, the None / Darkening / Effect turnover
// with the battle frame's countdown, the interruption of the owner, the
// clean-up when it is over, and the fighters' visibility.
#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "battle/darkening.h"
#include "battle/state/battle_state.h"
#include "support/game_fixture.h"
#include "support/hits_field.h"

namespace {

// Each test works on the global Battle through p1 and p2, so a step reads exactly the fields the
// test has set; the case loops call hitsfield::SetUp again at the top of each case so one case's
// leftovers never reach the next.
class Darkening : public ::testing::Test {
 protected:
  void SetUp() override { hitsfield::SetUp(); }
  // Bound once to the global fighters, these references are still used after each hitsfield::SetUp
  // inside the loops below.
  Fighter& p1 = Battle.P1;
  Fighter& p2 = Battle.P2;

  // Steps 2 and 3 of the fighter update: the item and darkening step for
  // both fighters, then the countdown while a darkening is in force.
  void Frame() {
    // Player 1 always steps first, so when its step ends the effect, player 2's step in the same
    // frame already finds no darkening; the turnover test counts on this order.
    ItemAndDarkeningStep(p1, p2);
    ItemAndDarkeningStep(p2, p1);
    // The countdown runs after both steps and only while a darkening is in force, so once a step
    // returns the phase to none the counter stays where it is, which is why it reads 0 after the
    // effect.
    if (Battle.timeStop != TimeStopNone) Battle.timeStopFrames -= 1;
  }
};

// Starting takes the user out of its action (Shot at frame 3 becomes Stand at frame 0) and marks
// only the user as owner. It lowers each opponent hold counter by one: a press begun this frame
// (1) drops to 0 and is lost, and a longer hold (7) becomes 6. The phase becomes Darkening with 60
// frames, and the darkening sound plays once.
TEST_F(Darkening, StartTakesTheUserAndSwallowsTheOpponentsPress) {
  p1.action = Shot;
  p1.actionFrame = 3;
  p2.holdFrames[ButtonC] = 1;
  p2.holdFrames[ButtonD] = 7;
  StartDarkening(p1, p2);
  EXPECT_EQ(p1.action, Stand);
  EXPECT_EQ(p1.actionFrame, 0);
  EXPECT_EQ(p1.timeStopOwner, 1);
  EXPECT_EQ(p2.timeStopOwner, 0);
  EXPECT_EQ(p2.holdFrames[ButtonC], 0) << "a press in this frame is not taken";
  EXPECT_EQ(p2.holdFrames[ButtonD], 6);
  EXPECT_EQ(Battle.timeStop, TimeStopDarkening);
  EXPECT_EQ(Battle.timeStopFrames, 60);
  EXPECT_EQ(hitsfield::Count(platform::Call::PlaySoundMem, Assets.DarkenSound), 1);

  // Reset between the halves so the sound count starts from zero; with the battle paused the
  // darkening still begins, from player 2 this time, but no sound is played.
  hitsfield::SetUp();
  Battle.paused = 1;
  StartDarkening(p2, p1);
  EXPECT_EQ(Battle.timeStop, TimeStopDarkening);
  EXPECT_EQ(hitsfield::Count(platform::Call::PlaySoundMem, Assets.DarkenSound), 0)
      << "silent while paused";
}

TEST_F(Darkening, SixtyFramesOfDarkeningThenNinetyOfEffect) {
  // Player 1's step ends the effect; player 2's step of the same frame
  // already finds no darkening, player 1's only on the next frame.
  for (int owner = 1; owner <= 2; ++owner) {
    hitsfield::SetUp();
    Fighter& user = owner == 1 ? p1 : p2;
    StartDarkening(user, owner == 1 ? p2 : p1);
    int darkening = 0, effect = 0, frames = 0;
    // The phase is read after each Frame, so the frame that switches counts for the new phase: 60
    // read Darkening, 90 read Effect, and the loop stops on the first frame that reads None. The
    // 400-frame cap, well past 60 + 90, stops the loop if the phase never returns to none.
    while (Battle.timeStop != TimeStopNone && frames < 400) {
      Frame();
      ++frames;
      if (Battle.timeStop == TimeStopDarkening) ++darkening;
      if (Battle.timeStop == TimeStopEffect) ++effect;
    }
    SCOPED_TRACE(testing::Message() << "owner " << owner);
    EXPECT_EQ(darkening, 60);
    EXPECT_EQ(effect, 90);
    EXPECT_EQ(Battle.timeStopFrames, 0);
    // For owner 1 the mark survives the last frame because player 1's own step ended the effect;
    // for owner 2, player 2's later step in that frame already cleared it. One more frame clears
    // it in both cases.
    EXPECT_EQ(user.timeStopOwner, owner == 1 ? 1 : 0);
    Frame();
    EXPECT_EQ(user.timeStopOwner, 0);
    EXPECT_EQ(Battle.timeStop, TimeStopNone);
  }
}

// An effect with 0 frames left ends on the next step, and ending clears the special-move mark on
// both panels set here but leaves the slash mark alone.
TEST_F(Darkening, EffectEndClearsEverySpecialMoveMark) {
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 0;
  PanelAt(1, 4).specialMoveMark = 1;
  PanelAt(3, 6).specialMoveMark = 1;
  PanelAt(2, 2).slashMark = 1;
  Frame();
  EXPECT_EQ(Battle.timeStop, TimeStopNone);
  EXPECT_EQ(PanelAt(1, 4).specialMoveMark, 0);
  EXPECT_EQ(PanelAt(3, 6).specialMoveMark, 0);
  EXPECT_EQ(PanelAt(2, 2).slashMark, 1);
}

TEST_F(Darkening, OwnerStruckOrNumbedDuringTheDarkeningLosesIt) {
  // Only the Darkening phase can be cancelled, and only by the owner being in Hit or being
  // paralysed; a hit during the Effect phase leaves everything as it was.
  struct Case {
    const char* what;
    int timeStop, action, paralysed;
    bool cancelled;
  } cases[] = {
      {"struck", TimeStopDarkening, Hit, 0, true},
      {"paralysed", TimeStopDarkening, Stand, 1, true},
      {"neither", TimeStopDarkening, Stand, 0, false},
      {"struck during the effect", TimeStopEffect, Hit, 0, false},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    Battle.timeStop = c.timeStop;
    // With 30 frames left, a cancel shows as the counter dropping to 0, and the single step below
    // has no countdown, so uncancelled cases keep exactly 30.
    Battle.timeStopFrames = 30;
    p1.timeStopOwner = 1;
    p1.action = c.action;
    p1.paralysed = c.paralysed;
    p1.paralysisFrames = c.paralysed ? 50 : 0;
    // Every case sets decoyState to 1, so a cancel shows it cleared to 0 along with the paralysis
    // flag and its 50 frames.
    p1.decoyState = 1;
    ItemAndDarkeningStep(p1, p2);
    SCOPED_TRACE(c.what);
    if (c.cancelled) {
      EXPECT_EQ(Battle.timeStop, TimeStopNone);
      EXPECT_EQ(Battle.timeStopFrames, 0);
      EXPECT_EQ(p1.timeStopOwner, 0);
      EXPECT_EQ(p1.paralysed, 0);
      EXPECT_EQ(p1.paralysisFrames, 0);
      EXPECT_EQ(p1.decoyState, 0);
    } else {
      EXPECT_EQ(Battle.timeStop, c.timeStop);
      EXPECT_EQ(Battle.timeStopFrames, 30);
      EXPECT_EQ(p1.timeStopOwner, 1);
    }
  }
}

// Only the owner's own state counts: player 2 in Hit while player 1 holds the darkening leaves the
// phase unchanged through a whole frame.
TEST_F(Darkening, TheOpponentStruckDoesNotCancel) {
  Battle.timeStop = TimeStopDarkening;
  Battle.timeStopFrames = 30;
  p1.timeStopOwner = 1;
  p2.action = Hit;
  Frame();
  EXPECT_EQ(Battle.timeStop, TimeStopDarkening);
}

// With no darkening in force, an owner still holding item 3 has it put away in one step. The item,
// the owner mark and both special kinds go to 0. Panel (2, 4), with slash mark 1, loses its mark
// and warning. Falling-missile entry 3 is switched off and its used flag cleared.
TEST_F(Darkening, DarkeningItemIsPutAwayOnTheFirstFrameWithoutDarkening) {
  p1.itemInUse = 3;
  p1.timeStopOwner = 1;
  p1.specialAttackKind = 4;
  p1.specialMoveKind = 2;
  PanelAt(2, 4).slashMark = 1;
  PanelAt(2, 4).warning = 1;
  PanelAt(1, 4).slashMark = 2;
  PanelAt(1, 4).warning = 1;
  Battle.FallingMissiles[3] = {1, 10, 20, 4, 2, 1};
  ItemAndDarkeningStep(p1, p2);
  EXPECT_EQ(p1.itemInUse, 0);
  EXPECT_EQ(p1.timeStopOwner, 0);
  EXPECT_EQ(p1.specialAttackKind, 0);
  EXPECT_EQ(p1.specialMoveKind, 0);
  EXPECT_EQ(PanelAt(2, 4).slashMark, 0);
  EXPECT_EQ(PanelAt(2, 4).warning, 0);
  EXPECT_EQ(PanelAt(1, 4).slashMark, 2) << "the other side's slash stays";
  EXPECT_EQ(PanelAt(1, 4).warning, 1);
  EXPECT_EQ(Battle.FallingMissiles[3].active, 0);
  EXPECT_EQ(Battle.FallingMissiles[3].used, 0);
}

// The same step, with no item in use and no owner mark, leaves the special kinds and the slash
// mark untouched.
TEST_F(Darkening, WithoutADarkeningItemTheSpecialsStay) {
  p1.specialMoveKind = 2;
  p1.specialAttackKind = 3;
  PanelAt(2, 4).slashMark = 1;
  ItemAndDarkeningStep(p1, p2);
  EXPECT_EQ(p1.specialMoveKind, 2);
  EXPECT_EQ(p1.specialAttackKind, 3);
  EXPECT_EQ(PanelAt(2, 4).slashMark, 1);
}

// While fighting, a fighter is shown only if it is not blinking. Once the battle is Finished, it
// is shown for phaseFrames below 40 whether blinking or not: 39 shows, while 40 and 45 leave it
// hidden.
TEST_F(Darkening, Visibility) {
  struct Case {
    const char* what;
    int blinkCounter, phase, phaseFrames, visibleBefore, visibleAfter;
  } cases[] = {
      {"not blinking: shown", 0, Fighting, 0, 0, 1},
      {"blinking: left to the blink", 2, Fighting, 0, 0, 0},
      {"blinking, just finished: shown", 2, Finished, 10, 0, 1},
      {"not blinking after the knock-out burst: left hidden", 0, Finished, 40, 0, 0},
      {"blinking after the burst: left hidden", 2, Finished, 45, 0, 0},
      {"not blinking, finished before the burst: shown", 0, Finished, 39, 0, 1},
  };
  for (const Case& c : cases) {
    hitsfield::SetUp();
    p1.blinkCounter = c.blinkCounter;
    // Every case starts hidden, so only a step that sets visible to 1 can be seen.
    p1.visible = c.visibleBefore;
    Battle.battlePhase = c.phase;
    Battle.phaseFrames = c.phaseFrames;
    ItemAndDarkeningStep(p1, p2);
    EXPECT_EQ(p1.visible, c.visibleAfter) << c.what;
  }
}

}  // namespace

namespace {

// With real sounds loaded: the darkening sound stops when the owner loses
// its darkening.
class DarkeningSound : public fixture::GameTest {};

TEST_F(DarkeningSound, InterruptionStopsTheDarkeningSound) {
  fixture::Passes(2);  // everything loaded
  Battle.P1.side = 1;
  Battle.P2.side = 2;
  Battle.battlePhase = Fighting;
  StartDarkening(Battle.P1, Battle.P2);
  // With real sounds loaded, CheckSoundMem reporting 1 confirms the darkening sound is playing
  // before the interruption.
  ASSERT_EQ(CheckSoundMem(Assets.DarkenSound), 1);
  // Clearing the recording here makes the StopSoundMem count cover only the step below.
  platform::ClearRecording();
  // Player 1 struck during its own darkening cancels it, and the cancel stops the darkening sound
  // exactly once.
  Battle.P1.action = Hit;
  ItemAndDarkeningStep(Battle.P1, Battle.P2);
  EXPECT_EQ(Battle.timeStop, TimeStopNone);
  EXPECT_EQ(fixture::CountCalls(platform::Call::StopSoundMem, Assets.DarkenSound), 1);
  EXPECT_EQ(CheckSoundMem(Assets.DarkenSound), 0);
}

}  // namespace
