// The game: no arguments, no output files. Everything happens in the loop.
#include "app/main_loop.h"

int main(int, char**) { return RunGame(); }
