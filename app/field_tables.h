// A description of every field of the game's state records (name, place,
// type, count), so that tools can dump and hash the state field by field
// under the game's own names, never as raw bytes with padding.
#pragma once

#include <cstdint>

enum class FieldType : uint8_t { Int32, Double };

struct FieldInfo {
  const char* name;
  uint32_t offset;
  FieldType type;
  uint32_t count;  // 1, or the length of a fixed array
};

struct RecordInfo {
  const char* name;
  const FieldInfo* fields;
  uint32_t fieldCount;
  uint32_t size;  // sizeof the record
};

extern const RecordInfo FighterFields;
extern const RecordInfo PanelFields;
extern const RecordInfo FieldObjectFields;
extern const RecordInfo KoFragmentFields;
extern const RecordInfo MissileSlotFields;
extern const RecordInfo FallingMissileFields;
extern const RecordInfo AnimationRowFields;
// The battle globals: the scalar members of BattleState.
extern const RecordInfo BattleGlobalFields;
extern const RecordInfo ShellFields;
extern const RecordInfo SelectFields;
