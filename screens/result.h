// The result screen: the winner (or a draw) and the rematch menu.
#pragma once

// The Result scene's per-frame operation.
void ResultScene();
