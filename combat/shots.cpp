#include "combat/shots.h"

// Still to come.
void LaunchShot(Fighter&) {}
void LaunchChargedShot(Fighter&) {}
void ShotStep(Fighter&, Fighter&) {}
