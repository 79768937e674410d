#include "input/computer_opponent.h"

// Still to come.
void RunComputerOpponent(Fighter&, Fighter&) {}
