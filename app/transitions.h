// Scene changes. Scenes never switch themselves: they ask for a fade-out, and
// when the screen is fully covered the transition decides the next scene from
// the leaving scene and its menu cursor.
#pragma once

// Performs the transition; called in the pass in which the fade-out reaches
// full opacity.
void RunTransition();

// Back to the title / the selection screen, with the players' choices reset.
void ToTitle();
void ToSelect();

// Turns the stage cursor of the selection screen into the battle's panel
// kinds (StageChoice) and background (battleStage).
void ResolveStage();
