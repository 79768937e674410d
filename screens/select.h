// The selection screen: control types, characters and the stage.
#pragma once

// The Select scene's per-frame operation.
void SelectScene();
