#include "battle/field_objects.h"

// Still to come.
void FieldObjectLifetimes() {}
void SlideFieldObjects() {}
void RemoveDeadFieldObjects() {}
