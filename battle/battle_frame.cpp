#include "battle/battle_frame.h"

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/darkening.h"
#include "battle/field_objects.h"
#include "battle/movement.h"
#include "battle/panel_effects.h"
#include "battle/pause.h"
#include "battle/state/battle_state.h"
#include "battle/status.h"
#include "combat/actions.h"
#include "combat/hits.h"
#include "combat/shots.h"
#include "combat/signature_attacks.h"
#include "input/computer_opponent.h"
#include "input/virtual_controller.h"
#include "platform/platform.h"
#include "render/battle_screen.h"

namespace {

constexpr int PausedMusicVolume = 25;
constexpr int MusicVolume = 255;
constexpr int CountdownStep = 5;
constexpr int CountdownCountLength = 250;
constexpr int FinishedFramesBeforeFade = 120;

bool tracing = false;
UpdateTrace trace;

inline void Note(UpdateStep step, const Fighter* f) {
  if (!tracing) return;
  if (trace.count < MaxUpdateTrace) {
    trace.entries[trace.count] = UpdateTraceEntry{step, f == nullptr ? 0 : f->side};
  }
  ++trace.count;
}

void AdvanceBackground() {
  switch (Battle.battleStage) {
    case Normal:
    case Light:
      Battle.stageScroll += 10;
      break;
    case Fire:
      if (Battle.battleFrame % 4 == 0 && ++Battle.stageCell >= 12) Battle.stageCell = 0;
      break;
    case Water:
      if (Battle.battleFrame % 4 == 0 && ++Battle.stageCell >= 6) Battle.stageCell = 0;
      break;
    case Iron:
      Battle.stageDrift += 1;
      break;
    case Dark:
      Battle.stageDrift -= 1;
      break;
    default:
      break;
  }
}

// A fighter's clock stands still while the opponent owns the darkening,
// unless the fighter is reeling from a hit.
void AdvanceActionClock(Fighter& self, const Fighter& opponent) {
  if (opponent.timeStopOwner == 1 && self.action != Hit) return;
  self.actionFrame += 1;
}

// Input, then whatever else drives the fighter's virtual controller. A
// water-stunned or paralysed fighter gets none of it.
void InputAndDrivers(Fighter& self, Fighter& opponent) {
  if (self.waterStunFrames != 0 || self.paralysed != 0) return;
  Note(StepInput, &self);
  FighterInput(self, opponent);
  if (self.activeControlType == Cpu) {
    Note(StepComputerOpponent, &self);
    RunComputerOpponent(self, opponent);
  } else if (self.activeControlType == Confused) {
    Note(StepConfusionPresses, &self);
    ConfusionPresses(self);
  }
}

// A slide runs without a darkening, and also inside the darkening of the
// opponent's blow-back special move (kind 6), which throws the fighter back.
void SlideIfFree(Fighter& self, const Fighter& opponent) {
  const bool free = Battle.timeStop == TimeStopNone ||
                    (opponent.timeStopOwner == 1 && opponent.specialMoveKind == 6);
  if (!free) return;
  Note(StepSlide, &self);
  SlideStep(self);
}

void HitIfVulnerable(Fighter& target, Fighter& attacker) {
  if (target.invulnerableFrames != 0) return;
  Note(StepHits, &target);
  HitStep(target, attacker);
}

void KeepMusicGoing() {
  ChangeVolumeSoundMem(Battle.paused ? PausedMusicVolume : MusicVolume, Assets.MainBgm);
  if (CheckSoundMem(Assets.MainBgm) == 0) PlaySoundMem(Assets.MainBgm, PlayLoop);
}

}  // namespace

void SetUpdateTracing(bool on) {
  tracing = on;
  trace.count = 0;
}

const UpdateTrace& LastUpdateTrace() { return trace; }

void PhaseClockStep() {
  switch (Battle.battlePhase) {
    case Countdown:
      Battle.phaseFrames += CountdownStep;
      if (Battle.phaseFrames >= CountdownCountLength) {
        Battle.countdownCount -= 1;
        Battle.phaseFrames = 0;
        if (Battle.countdownCount < 0) Battle.battlePhase = Fighting;
      }
      break;
    case Finished:
      Battle.phaseFrames += 1;
      if (Battle.phaseFrames >= FinishedFramesBeforeFade) Shell.FadeOutRequest = 1;
      break;
    default:
      break;
  }
}

void FighterUpdate() {
  Fighter& p1 = Battle.P1;
  Fighter& p2 = Battle.P2;
  trace.count = 0;

  if (!Battle.paused) {
    // 1. Action clocks; nobody's moves during the darkening itself.
    if (Battle.timeStop == TimeStopNone || Battle.timeStop == TimeStopEffect) {
      Note(StepActionClocks, nullptr);
      AdvanceActionClock(p1, p2);
      AdvanceActionClock(p2, p1);
    }

    // 2. Items in use and the darkening.
    Note(StepItemAndDarkening, &p1);
    ItemAndDarkeningStep(p1, p2);
    Note(StepItemAndDarkening, &p2);
    ItemAndDarkeningStep(p2, p1);

    // 3. The darkening freezes the field; otherwise the fight goes on.
    if (Battle.timeStop != TimeStopNone) {
      Note(StepDarkeningCount, nullptr);
      Battle.timeStopFrames -= 1;
    } else {
      if (Battle.battlePhase == Fighting) {
        InputAndDrivers(p1, p2);
        InputAndDrivers(p2, p1);
        Note(StepPanelEffects, &p1);
        PanelEffects(p1, p2);
        Note(StepPanelEffects, &p2);
        PanelEffects(p2, p1);
        Note(StepStatusTimers, &p1);
        StatusTimers(p1);
        Note(StepStatusTimers, &p2);
        StatusTimers(p2);
        Note(StepShots, &p1);
        ShotStep(p1, p2);
        Note(StepShots, &p2);
        ShotStep(p2, p1);
      }
      Note(StepSpecials, &p1);
      SpecialStep(p1);
      Note(StepSpecials, &p2);
      SpecialStep(p2);
      Note(StepSlideFieldObjects, nullptr);
      SlideFieldObjects();
    }

    // 4. Slides.
    if (Battle.battlePhase == Fighting) {
      SlideIfFree(p1, p2);
      SlideIfFree(p2, p1);
    }

    // 5. Effect timers.
    Note(StepEffectTimers, &p1);
    EffectTimers(p1);
    Note(StepEffectTimers, &p2);
    EffectTimers(p2);

    // 6. Field-object lifetimes.
    Note(StepFieldObjectLifetimes, nullptr);
    FieldObjectLifetimes();

    // 7. Hits: player 2 is struck first.
    if (Battle.battlePhase == Fighting) {
      HitIfVulnerable(p2, p1);
      HitIfVulnerable(p1, p2);
    }

    // 8. Marks against blocks.
    Note(StepBlocks, &p1);
    BlockStep(p1);
    Note(StepBlocks, &p2);
    BlockStep(p2);

    // 9. The HUD's numbers follow the true values.
    Note(StepGaugeSmoothing, &p1);
    GaugeSmoothing(p1);
    Note(StepGaugeSmoothing, &p2);
    GaugeSmoothing(p2);
  }

  // 10. and 11. run also while paused.
  Note(StepStatusUpkeep, &p1);
  StatusUpkeep(p1);
  Note(StepStatusUpkeep, &p2);
  StatusUpkeep(p2);
  Note(StepActionStep, &p1);
  FighterActionStep(p1, p2);
  Note(StepActionStep, &p2);
  FighterActionStep(p2, p1);
}

void BattleFrameStep() {
  Battle.battleFrame += 1;
  if (!Battle.paused) AdvanceBackground();
  if (Shell.FadeAlpha <= 0) PhaseClockStep();

  FighterUpdate();

  // Once an entry of the pause menu has asked to leave the battle, the menu
  // stays as it is until the transition: the controllers are not read while
  // the screen fades, so a press would otherwise count again on every frame
  // of the fade, reopening and closing the menu and letting the fight run on.
  if (Battle.battlePhase == Fighting && Shell.FadeOutRequest == 0) {
    if (Battle.P1.controlType == Cpu && Battle.P2.controlType == Cpu) {
      WatcherPauseControl();
    } else {
      PauseControl(Battle.P1);
      PauseControl(Battle.P2);
    }
  }

  // The picture only reads the state, so there is nothing to build while
  // drawing is switched off (the logic benchmarks, long headless runs).
  if (platform::DrawingEnabled()) DrawBattleScreen();
  KeepMusicGoing();
}
