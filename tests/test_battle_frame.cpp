// The battle frame: the frame counter and background, the countdown and the
// end timer, the order and gating of the fighter update, and the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/battle_frame.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"
#include "screens/select_state.h"
#include "support/battle_helpers.h"
#include "support/game_fixture.h"

using namespace battlefix;

namespace {

class Frame : public ::testing::Test {
 protected:
  void SetUp() override { SetUpFight(); }
  // Tracing is switched off after every test, so a case that turned it on leaves no recording
  // running for the next test.
  void TearDown() override { SetUpdateTracing(false); }
};

// --- the fighter update's order ----------------------------------------------

std::string StepName(int32_t step) {
  // Turns the step ids kept in the update trace into the short names used in the expected strings.
  // Any other id becomes "?", so an unexpected step still shows up in a failed comparison.
  switch (step) {
    case StepActionClocks: return "clocks";
    case StepItemAndDarkening: return "items";
    case StepDarkeningCount: return "darkening";
    case StepInput: return "input";
    case StepComputerOpponent: return "cpu";
    case StepConfusionPresses: return "confusion";
    case StepPanelEffects: return "panels";
    case StepStatusTimers: return "status";
    case StepShots: return "shots";
    case StepSpecials: return "specials";
    case StepSlideFieldObjects: return "slideBlocks";
    case StepSlide: return "slide";
    case StepEffectTimers: return "effects";
    case StepFieldObjectLifetimes: return "blockLife";
    case StepHits: return "hit";
    case StepBlocks: return "blocks";
    case StepGaugeSmoothing: return "gauges";
    case StepStatusUpkeep: return "upkeep";
    case StepActionStep: return "action";
    default: return "?";
  }
}

// The last update as "name" for steps without a fighter and "name1"/"name2"
// for a fighter's step, space-separated.
std::string TracedUpdate() {
  // Runs one fighter update, then reads back the trace it left. The loop stops at the smaller of
  // t.count and MaxUpdateTrace, so a count above the array size never reads past entries. For
  // example, entries {StepActionClocks, side 0} and {StepItemAndDarkening, side 1} give "clocks
  // items1".
  FighterUpdate();
  const UpdateTrace& t = LastUpdateTrace();
  std::string out;
  for (int i = 0; i < t.count && i < MaxUpdateTrace; ++i) {
    if (!out.empty()) out += ' ';
    out += StepName(t.entries[i].step);
    // Side 0 marks a step that runs once for both fighters, so no number is appended.
    if (t.entries[i].side != 0) out += std::to_string(t.entries[i].side);
  }
  return out;
}

// This is the shared ending of most expected traces, with hit2 before hit1. The countdown,
// finished and paused cases write out their own endings. The invulnerable case writes this ending
// out with hit1 only.
const std::string Tail =
    "effects1 effects2 blockLife hit2 hit1 blocks1 blocks2 gauges1 gauges2 "
    "upkeep1 upkeep2 action1 action2";

// Each case has a name for SCOPED_TRACE, a function that changes the freshly set-up fight, and the
// exact trace expected from one update.
struct OrderCase {
  const char* name;
  void (*arrange)();
  std::string expected;
};

const OrderCase OrderCases[] = {
    {"fighting",
     [] {},
     "clocks items1 items2 input1 input2 panels1 panels2 status1 status2 shots1 shots2 "
     "specials1 specials2 slideBlocks slide1 slide2 " + Tail},
    {"computer and confused players",
     [] {
       // A computer fighter gets cpu1 right after input1. A confused one gets confusion2 right
       // after input2.
       Battle.P1.activeControlType = Battle.P1.controlType = Cpu;
       Battle.P2.activeControlType = Confused;
     },
     "clocks items1 items2 input1 cpu1 input2 confusion2 panels1 panels2 status1 status2 "
     "shots1 shots2 specials1 specials2 slideBlocks slide1 slide2 " + Tail},
    {"stunned and paralysed fighters get no input and no computer",
     [] {
       // Water stun on player 1 and paralysis on player 2 remove input1, cpu1 and input2 from the
       // trace. Every later step still runs.
       Battle.P1.activeControlType = Battle.P1.controlType = Cpu;
       Battle.P1.waterStunFrames = 7;
       Battle.P2.paralysed = 1;
       Battle.P2.paralysisFrames = 30;
     },
     "clocks items1 items2 panels1 panels2 status1 status2 shots1 shots2 "
     "specials1 specials2 slideBlocks slide1 slide2 " + Tail},
    {"countdown",
     [] { Battle.battlePhase = Countdown; },
     "clocks items1 items2 specials1 specials2 slideBlocks effects1 effects2 blockLife "
     "blocks1 blocks2 gauges1 gauges2 upkeep1 upkeep2 action1 action2"},
    {"finished",
     [] { Battle.battlePhase = Finished; },
     "clocks items1 items2 specials1 specials2 slideBlocks effects1 effects2 blockLife "
     "blocks1 blocks2 gauges1 gauges2 upkeep1 upkeep2 action1 action2"},
    {"paused",
     [] { Battle.paused = 1; },
     "upkeep1 upkeep2 action1 action2"},
    {"darkening",
     [] {
       // While the darkening itself runs, the trace has no clocks and no per-fighter steps before
       // the tail except items. The single "darkening" step has no side.
       Battle.timeStop = TimeStopDarkening;
       Battle.timeStopFrames = 30;
       Battle.P1.timeStopOwner = 1;
     },
     "items1 items2 darkening " + Tail},
    {"effect of a blow-back special move",
     [] {
       // With the effect owned by player 1 and specialMoveKind 6, the only slide traced is slide2,
       // the other fighter's. It comes right after the darkening step.
       Battle.timeStop = TimeStopEffect;
       Battle.timeStopFrames = 50;
       Battle.P1.timeStopOwner = 1;
       Battle.P1.specialMoveKind = 6;
     },
     "clocks items1 items2 darkening slide2 " + Tail},
    {"effect of another special move",
     [] {
       // The same effect owned by player 2 with specialMoveKind 3 traces no slide step at all.
       Battle.timeStop = TimeStopEffect;
       Battle.timeStopFrames = 50;
       Battle.P2.timeStopOwner = 1;
       Battle.P2.specialMoveKind = 3;
     },
     "clocks items1 items2 darkening " + Tail},
    {"invulnerable fighters are not hit",
     [] { Battle.P2.invulnerableFrames = 10; },
     "clocks items1 items2 input1 input2 panels1 panels2 status1 status2 shots1 shots2 "
     "specials1 specials2 slideBlocks slide1 slide2 effects1 effects2 blockLife hit1 "
     "blocks1 blocks2 gauges1 gauges2 upkeep1 upkeep2 action1 action2"},
};

}  // namespace

// Each case rebuilds the fight before tracing is turned on, so the arrange function works on a
// fresh state and the trace holds only the update under test.
TEST_F(Frame, FighterUpdateRunsItsStepsInOrderAndOnlyWhenTheyMayRun) {
  for (const OrderCase& c : OrderCases) {
    SCOPED_TRACE(c.name);
    SetUpFight();
    SetUpdateTracing(true);
    c.arrange();
    EXPECT_EQ(TracedUpdate(), c.expected);
  }
}

// Player 2 presses up during player 1's darkening. One update takes the count from 30 to 29, and
// player 2 stays on row 2 because input is not read.
TEST_F(Frame, TheDarkeningCountsDownAndFreezesInput) {
  Battle.timeStop = TimeStopDarkening;
  Battle.timeStopFrames = 30;
  Battle.P1.timeStopOwner = 1;
  Press(Battle.P2, ButtonUp);
  FighterUpdate();
  EXPECT_EQ(Battle.timeStopFrames, 29);
  EXPECT_EQ(Battle.P2.row, 2);
}

// The action clocks: nobody's during the darkening itself; during its effect
// only the owner's, and the other fighter's only while it reels from a hit.
TEST_F(Frame, ActionClocks) {
  // advance1 and advance2 are the expected change in each fighter's actionFrame after one update,
  // either 0 or 1. For example, the effect owned by player 2 expects 3 → 3 for player 1 and 3 → 4
  // for player 2.
  struct ClockCase {
    const char* name;
    int32_t timeStop;
    int owner;  // side owning the darkening, 0 none
    int32_t action2;
    int32_t paused;
    int advance1, advance2;
  };
  constexpr ClockCase cases[] = {
      {"no darkening", TimeStopNone, 0, SpecialAttack, 0, 1, 1},
      {"darkening", TimeStopDarkening, 1, SpecialAttack, 0, 0, 0},
      {"effect, owner runs", TimeStopEffect, 1, SpecialAttack, 0, 1, 0},
      {"effect, opponent in Hit runs", TimeStopEffect, 1, Hit, 0, 1, 1},
      {"effect owned by player 2", TimeStopEffect, 2, SpecialAttack, 0, 0, 1},
      {"paused", TimeStopNone, 0, SpecialAttack, 1, 0, 0},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpFight();
    Battle.timeStop = c.timeStop;
    // Every case starts from the same 40-frame count and the same frame 3. Only the stop kind, the
    // owner, player 2's action and the pause differ.
    Battle.timeStopFrames = 40;
    // owner is 1 or 2 for the side that owns the stop. 0 sets no owner.
    if (c.owner != 0) FighterOfSide(c.owner).timeStopOwner = 1;
    Battle.paused = c.paused;
    Battle.P1.action = SpecialAttack;
    Battle.P1.actionFrame = 3;
    Battle.P2.action = c.action2;
    Battle.P2.actionFrame = 3;
    FighterUpdate();
    EXPECT_EQ(Battle.P1.actionFrame, 3 + c.advance1);
    EXPECT_EQ(Battle.P2.actionFrame, 3 + c.advance2);
  }
}

TEST_F(Frame, ActionsEndWhenTheirFramesRunOut) {
  struct EndCase {
    int32_t action;
    int frames;  // frames the action is shown, counting the frame it starts
  };
  constexpr EndCase cases[] = {{Hit, 12}, {Step, 6}, {Shot, 5}, {Throw, 10}, {SpecialAttack, 20}};
  for (const EndCase& c : cases) {
    SetUpFight();
    Battle.P1.action = c.action;
    Battle.P1.actionFrame = 0;
    // shown starts at 1 for the frame the action already holds at actionFrame 0. Each update that
    // leaves the action in place adds one. For Step, five updates keep it and the sixth ends it,
    // so shown is 6.
    int shown = 1;
    // The 100-frame cap ends the loop for an action that never ends; the count check then fails.
    while (shown < 100) {
      FighterUpdate();
      if (Battle.P1.action != c.action) break;
      ++shown;
    }
    EXPECT_EQ(shown, c.frames) << "action " << c.action;
    // Whatever action ended, the fighter is back at Stand with actionFrame 0.
    EXPECT_EQ(Battle.P1.action, Stand);
    EXPECT_EQ(Battle.P1.actionFrame, 0);
  }
}

// During player 1's effect, the special move at frame 9 and player 2's Hit at frame 11 neither
// advance nor end over two updates. By the previous test, 11 is Hit's last frame.
TEST_F(Frame, HitAndSpecialMoveHoldTheirLastFrameDuringTheEffect) {
  Battle.timeStop = TimeStopEffect;
  Battle.timeStopFrames = 80;
  Battle.P1.timeStopOwner = 1;
  Battle.P1.action = SpecialMove;
  Battle.P1.actionFrame = 9;  // JohnDoe's special move lasts 10 frames
  Battle.P2.action = Hit;
  Battle.P2.actionFrame = 11;
  FighterUpdate();
  FighterUpdate();
  EXPECT_EQ(Battle.P1.action, SpecialMove);
  EXPECT_EQ(Battle.P1.actionFrame, 9);
  EXPECT_EQ(Battle.P2.action, Hit);
  EXPECT_EQ(Battle.P2.actionFrame, 11);
}

// Paused: player 1's Shot stays on frame 2 and player 2's up press is ignored. Panel (2, 2),
// cleared just before, still has occupant 1 after the update.
TEST_F(Frame, PauseStopsTheFightButNotTheActionStep) {
  Battle.paused = 1;
  Battle.P1.action = Shot;
  Battle.P1.actionFrame = 2;
  Press(Battle.P2, ButtonUp);
  PanelAt(2, 2).occupant = 0;
  FighterUpdate();
  EXPECT_EQ(Battle.P1.actionFrame, 2);
  EXPECT_EQ(Battle.P2.row, 2) << "no input while paused";
  EXPECT_EQ(PanelAt(2, 2).occupant, 1) << "occupancy is kept up also while paused";
}

// --- battle frame: counter, background, phase clock -------------------------

TEST_F(Frame, TheFrameCounterRunsAlsoWhilePausedButTheBackgroundStops) {
  // One step on the Normal stage moves stageScroll to 10. A paused step still raises battleFrame
  // to 502 but leaves the scroll at 10.
  Battle.battleFrame = 500;
  Battle.battleStage = Normal;
  BattleFrameStep();
  EXPECT_EQ(Battle.battleFrame, 501);
  EXPECT_EQ(Battle.stageScroll, 10);
  Battle.paused = 1;
  BattleFrameStep();
  EXPECT_EQ(Battle.battleFrame, 502);
  EXPECT_EQ(Battle.stageScroll, 10);
}

TEST_F(Frame, BackgroundOfEachStage) {
  // From frame 0, 24 steps give these results. Normal and Light scroll 240, which is 10 a frame.
  // Iron drifts +24 and Dark −24. Water's cell is 0 again because 6 steps through its 6 cells wrap
  // round.
  struct StageCase {
    int32_t stage;
    int32_t scroll, cell, drift;  // after 24 frames from frame 0, cell 0
  };
  // Fire and water step their cell on every fourth frame: 6 steps in 24.
  constexpr StageCase cases[] = {
      {Normal, 240, 0, 0}, {Fire, 0, 6, 0}, {Water, 0, 0, 0},
      {Iron, 0, 0, 24},    {Light, 240, 0, 0}, {Dark, 0, 0, -24},
  };
  for (const StageCase& c : cases) {
    SetUpFight();
    Battle.battleStage = c.stage;
    Battle.battleFrame = 0;
    Battle.stageCell = 0;
    for (int i = 0; i < 24; ++i) BattleFrameStep();
    EXPECT_EQ(Battle.stageScroll, c.scroll) << "stage " << c.stage;
    EXPECT_EQ(Battle.stageCell, c.cell) << "stage " << c.stage;
    EXPECT_EQ(Battle.stageDrift, c.drift) << "stage " << c.stage;
  }
  // The fire background has 12 cells, the water one 6.
  for (int32_t stage : {Fire, Water}) {
    SetUpFight();
    Battle.battleStage = stage;
    Battle.battleFrame = 0;
    Battle.stageCell = 0;
    int32_t highest = 0;
    // 200 frames take 50 cell steps, enough to pass every cell. The highest cell reached (11 or 5)
    // shows where each background wraps.
    for (int i = 0; i < 200; ++i) {
      BattleFrameStep();
      highest = std::max(highest, Battle.stageCell);
    }
    EXPECT_EQ(highest, stage == Fire ? 11 : 5);
  }
}

TEST_F(Frame, CountdownLastsAHundredFramesAfterTheFadeIn) {
  // The countdown starts after SetUpBattle. While FadeAlpha is 40, thirty steps leave phaseFrames
  // at 0 and the count at 1.
  SetUpBattle();
  Shell.FadeAlpha = 40;
  for (int i = 0; i < 30; ++i) BattleFrameStep();
  EXPECT_EQ(Battle.phaseFrames, 0) << "the countdown waits for the fade-in";
  EXPECT_EQ(Battle.countdownCount, 1);

  Shell.FadeAlpha = 0;
  // Only clear frames count. After 50 of them the count reaches 0 while phaseFrames is still 0. By
  // the 99th it is 245, and the 100th switches to Fighting.
  for (int i = 1; i <= 50; ++i) BattleFrameStep();
  EXPECT_EQ(Battle.countdownCount, 0) << "fifty frames at count 1";
  EXPECT_EQ(Battle.phaseFrames, 0);
  for (int i = 51; i < 100; ++i) BattleFrameStep();
  EXPECT_EQ(Battle.battlePhase, Countdown);
  EXPECT_EQ(Battle.phaseFrames, 245);
  BattleFrameStep();
  EXPECT_EQ(Battle.battlePhase, Fighting);
}

// A press made during the countdown leaves player 1 on row 2.
TEST_F(Frame, NoInputDuringTheCountdown) {
  SetUpBattle();
  Press(Battle.P1, ButtonUp);
  BattleFrameStep();
  EXPECT_EQ(Battle.P1.row, 2);
}

TEST_F(Frame, FadeOutIsRequested120FramesAfterTheEnd) {
  Battle.battlePhase = Finished;
  Battle.phaseFrames = 0;
  // In Finished, 119 clock steps request nothing. The 120th brings phaseFrames to 120 and sets
  // FadeOutRequest.
  for (int i = 0; i < 119; ++i) PhaseClockStep();
  EXPECT_EQ(Shell.FadeOutRequest, 0);
  PhaseClockStep();
  EXPECT_EQ(Battle.phaseFrames, 120);
  EXPECT_EQ(Shell.FadeOutRequest, 1);
  // Once FadeAlpha is nonzero, a full battle frame step no longer moves phaseFrames on from 120.
  Shell.FadeAlpha = 20;  // the fade-out has begun: the clock stops
  BattleFrameStep();
  EXPECT_EQ(Battle.phaseFrames, 120);
}

// While Fighting, 300 clock steps change neither phaseFrames nor the phase, and request no fade.
TEST_F(Frame, NothingHappensOnTheClockWhileFighting) {
  Battle.phaseFrames = 0;
  for (int i = 0; i < 300; ++i) PhaseClockStep();
  EXPECT_EQ(Battle.battlePhase, Fighting);
  EXPECT_EQ(Battle.phaseFrames, 0);
  EXPECT_EQ(Shell.FadeOutRequest, 0);
}

// --- through the real main loop ----------------------------------------------

namespace {

// These tests run whole passes of the main loop through the fixture, from boot up to the battle
// and on to the result screen.
class BattleLoop : public fixture::GameTest {
 protected:
  // Boots, then leaves the selection screen for a battle as if the stage had
  // just been confirmed; returns once the Battle scene has started.
  void EnterBattle(int32_t c1, int32_t c2, int32_t stageCursor, int32_t t1 = Keyboard,
                   int32_t t2 = Keyboard) {
    // Three passes boot the game. The fields below then put the select screen at its final step,
    // with a fade-out requested. Up to 40 passes are run until the scene is SceneBattle.
    fixture::Passes(3);
    Battle.P1.character = c1;
    Battle.P2.character = c2;
    Battle.P1.controlType = Battle.P1.activeControlType = t1;
    Battle.P2.controlType = Battle.P2.activeControlType = t2;
    Select.StageCursor = stageCursor;
    Select.SelectStep = 4;
    Shell.CurrentScene = SceneSelect;
    Shell.FadeOutRequest = 1;
    ASSERT_GT(fixture::RunUntil(40, [] { return Shell.CurrentScene == SceneBattle; }), 0);
  }
};

}  // namespace

// clearFrames counts passes that begin with no fade left. Exactly 100 of them end the countdown,
// and the total is over 100 because the fade-in passes come first. 400 passes is the cap.
TEST_F(BattleLoop, CountdownCountsOnlyFramesAfterTheFadeIn) {
  EnterBattle(Kaguya, Go, 0);
  EXPECT_EQ(Battle.battlePhase, Countdown);
  int clearFrames = 0;
  int passes = 0;
  while (Battle.battlePhase == Countdown && passes < 400) {
    if (Shell.FadeAlpha <= 0) ++clearFrames;
    fixture::Pass();
    ++passes;
  }
  EXPECT_EQ(Battle.battlePhase, Fighting);
  EXPECT_EQ(clearFrames, 100);
  EXPECT_GT(passes, 100) << "the fade-in comes first";
}

// Holding Up and Left for 12 passes moves player 1 one row up (2 → 1) and one column left, to 2.
// Down, and then Right after the Step ends, each move one panel.
TEST_F(BattleLoop, KeyboardPressesMoveTheFighterOncePerPress) {
  EnterBattle(JohnDoe, JohnDoe, 0);
  ASSERT_GT(fixture::RunUntil(400, [] { return Battle.battlePhase == Fighting; }), 0);
  fixture::Keys(PadUp | PadLeft);
  fixture::Passes(12);  // read, then acted on; holding does not repeat
  EXPECT_EQ(Battle.P1.row, 1);
  EXPECT_EQ(Battle.P1.column, 2);
  fixture::Keys(0);
  fixture::Pass();
  fixture::Keys(PadDown);
  fixture::Passes(3);
  EXPECT_EQ(Battle.P1.row, 2);
  fixture::Keys(0);
  fixture::Passes(8);  // the Step is over
  fixture::Keys(PadRight);
  fixture::Passes(3);
  EXPECT_EQ(Battle.P1.column, 3);
}

TEST_F(BattleLoop, MusicIsQuietWhilePausedAndKeptPlaying) {
  // Volume is 255 while fighting and 25 once paused.
  EnterBattle(JohnDoe, Knuckrow, 1, Keyboard, Cpu);  // two keyboard players would both press Start
  ASSERT_GT(fixture::RunUntil(400, [] { return Battle.battlePhase == Fighting; }), 0);
  EXPECT_EQ(CheckSoundMem(Assets.MainBgm), 1);
  EXPECT_EQ(platform::SoundVolume(Assets.MainBgm), 255);

  fixture::Keys(0x2000);  // Space: Start
  ASSERT_GT(fixture::RunUntil(5, [] { return Battle.paused == 1; }), 0);
  fixture::Keys(0);
  fixture::Pass();
  EXPECT_EQ(platform::SoundVolume(Assets.MainBgm), 25);

  // With the music stopped and the recording cleared, one pass plays MainBgm again. It records
  // exactly one looping PlaySoundMem for that handle.
  StopSoundMem(Assets.MainBgm);
  platform::ClearRecording();
  fixture::Pass();
  EXPECT_EQ(CheckSoundMem(Assets.MainBgm), 1) << "the music is restarted when found silent";
  int loops = 0;
  for (int i = 0; i < platform::RecordedCount(); ++i) {
    const auto& c = platform::Recorded(i);
    if (c.call == platform::Call::PlaySoundMem && c.handle == Assets.MainBgm) {
      loops += c.playType == PlayLoop ? 1 : 0;
    }
  }
  EXPECT_EQ(loops, 1);
}

TEST_F(BattleLoop, AFinishedBattleLeadsToTheResultScreen) {
  EnterBattle(JohnDoe, Knuckrow, 0);
  ASSERT_GT(fixture::RunUntil(400, [] { return Battle.battlePhase == Fighting; }), 0);
  // Finishing at phaseFrames 0 gives the fade request after exactly 120 passes, as in the clock
  // test. The result scene follows within 40 more passes.
  Battle.battlePhase = Finished;
  Battle.phaseFrames = 0;
  const int passes = fixture::RunUntil(300, [] { return Shell.FadeOutRequest == 1; });
  EXPECT_EQ(passes, 120);
  EXPECT_GT(fixture::RunUntil(40, [] { return Shell.CurrentScene == SceneResult; }), 0);
}
