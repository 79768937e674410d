/*
 * Holds the one shared selection record; a reset assigns a value-initialised copy, which zeroes
 * every field.
 */
#include "screens/select_state.h"

SelectState Select;

void ResetSelectState() { Select = SelectState{}; }
