// The generator reads the game's catalogue table (app/catalogue.cpp, compiled
// into the tool) for every file name and cut, but never loads anything: these
// loaders only satisfy the catalogue's loading routine, which the tool does
// not call.
#include "platform/platform.h"

int LoadGraph(const char*) { return -1; }
int LoadDivGraph(const char*, int, int, int, int, int, int*) { return -1; }
int LoadSoundMem(const char*) { return -1; }
int BeginGraphLoads(const GraphLoad*, int) { return -1; }
int EndGraphLoads() { return 0; }
