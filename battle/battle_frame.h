// The Battle scene's update: one battle frame per pass.
#pragma once

#include <cstdint>

// The whole battle frame: frame counter, background, phase clock, fighter
// update, pause menu, drawing and the battle music.
void BattleFrameStep();
// The countdown before the fight and the timer after a knock-out. Runs only
// once the fade-in is over and while no fade-out runs.
void PhaseClockStep();
// Advances both fighters and the field by one frame, in a fixed order.
void FighterUpdate();

// ---------------------------------------------------------------------------
// For tests and tools: a record of which steps the last FighterUpdate ran,
// in order, and for which fighter. Off by default and free when off.
// ---------------------------------------------------------------------------
enum UpdateStep : int32_t {
  StepActionClocks,      // no fighter: both action clocks
  StepItemAndDarkening,
  StepDarkeningCount,    // no fighter: timeStopFrames counts down
  StepInput,
  StepComputerOpponent,
  StepConfusionPresses,
  StepPanelEffects,
  StepStatusTimers,
  StepShots,
  StepSpecials,
  StepSlideFieldObjects,  // no fighter
  StepSlide,
  StepEffectTimers,
  StepFieldObjectLifetimes,  // no fighter
  StepHits,                  // fighter = the target
  StepBlocks,
  StepGaugeSmoothing,
  StepStatusUpkeep,
  StepActionStep,
};

struct UpdateTraceEntry {
  int32_t step;  // UpdateStep
  int32_t side;  // 1 or 2; 0 for steps that take no fighter
};

constexpr int MaxUpdateTrace = 64;

struct UpdateTrace {
  int32_t count;
  UpdateTraceEntry entries[MaxUpdateTrace];
};

void SetUpdateTracing(bool on);
// The steps of the last FighterUpdate while tracing was on.
const UpdateTrace& LastUpdateTrace();
