// The Battle scene's update: one battle frame per pass.
#pragma once

void BattleFrameStep();
