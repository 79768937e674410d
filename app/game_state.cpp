/*
 * Resets, dumps and hashes the whole game state by walking the shell, selection and battle records
 * through the field descriptions of field_tables.h. DumpGameStateJson and HashGameState visit the
 * same parts in the same order, from the scalars through both fighters, the grids and the stores
 * to the animation table. Values are read by offset with memcpy, so padding between fields never
 * reaches the output or the hash.
 */
#include "app/game_state.h"

#include <cstring>

#include "app/field_tables.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "screens/select_state.h"

void ResetGameState() {
  ResetShellState();
  ResetSelectState();
  ResetBattleState();
}

namespace {

// Visits every value of a record: f(name, index, isDouble, int value, double value).
template <typename Visit>
void ForEachValue(const RecordInfo& info, const void* record, Visit&& visit) {
  // Element k of an array field lies at offset plus k times the element size; memcpy reads it
  // whatever the alignment of that address.
  const auto* base = static_cast<const unsigned char*>(record);
  for (uint32_t i = 0; i < info.fieldCount; ++i) {
    const FieldInfo& f = info.fields[i];
    for (uint32_t k = 0; k < f.count; ++k) {
      if (f.type == FieldType::Int32) {
        int32_t v;
        std::memcpy(&v, base + f.offset + k * sizeof(int32_t), sizeof v);
        // The visitor gets the field, the element index, and the value in the argument of its
        // type, with the other argument 0.
        visit(f, k, v, 0.0);
      } else {
        double d;
        std::memcpy(&d, base + f.offset + k * sizeof(double), sizeof d);
        visit(f, k, 0, d);
      }
    }
  }
}

// JSON ----------------------------------------------------------------------

void WriteFields(std::FILE* out, const RecordInfo& info, const void* record, bool* first) {
  // Writes name:value pairs with no braces around them, so several records can be merged into one
  // object; *first carries the comma state across calls. A field of count 1 prints as "hp":100,
  // and one of count 3 as "x":[1,2,3].
  const auto* base = static_cast<const unsigned char*>(record);
  for (uint32_t i = 0; i < info.fieldCount; ++i) {
    const FieldInfo& f = info.fields[i];
    std::fprintf(out, "%s\"%s\":", *first ? "" : ",", f.name);
    *first = false;
    if (f.count > 1) std::fputc('[', out);
    for (uint32_t k = 0; k < f.count; ++k) {
      if (k) std::fputc(',', out);
      if (f.type == FieldType::Int32) {
        int32_t v;
        std::memcpy(&v, base + f.offset + k * sizeof(int32_t), sizeof v);
        std::fprintf(out, "%d", v);
      } else {
        double d;
        std::memcpy(&d, base + f.offset + k * sizeof(double), sizeof d);
        // 17 significant digits are enough for the printed text to read back as the same double.
        std::fprintf(out, "%.17g", d);
      }
    }
    if (f.count > 1) std::fputc(']', out);
  }
}

void WriteRecord(std::FILE* out, const RecordInfo& info, const void* record) {
  bool first = true;
  std::fputc('{', out);
  WriteFields(out, info, record, &first);
  std::fputc('}', out);
}

// N comes from the array type, so the whole fixed array is written, each element as its own
// object.
template <typename T, size_t N>
void WriteArray(std::FILE* out, const RecordInfo& info, const T (&items)[N]) {
  std::fputc('[', out);
  for (size_t i = 0; i < N; ++i) {
    if (i) std::fputc(',', out);
    WriteRecord(out, info, &items[i]);
  }
  std::fputc(']', out);
}

void WriteIntGrid(std::FILE* out, const int32_t (&grid)[GridRows][GridColumns]) {
  std::fputc('[', out);
  for (int r = 0; r < GridRows; ++r) {
    std::fprintf(out, "%s[", r ? "," : "");
    for (int c = 0; c < GridColumns; ++c) std::fprintf(out, "%s%d", c ? "," : "", grid[r][c]);
    std::fputc(']', out);
  }
  std::fputc(']', out);
}

// Hash ----------------------------------------------------------------------

struct Fnv {
  uint64_t h = 1469598103934665603ull;
  // XORs each byte into h and then multiplies by the prime, in the FNV-1a order, so the result
  // depends on the order of the bytes as well as their values.
  void Add(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  // Each value adds 4 int bytes and then 8 double bytes, with the unused one 0, so only field
  // values, never padding, enter the hash.
  void Record(const RecordInfo& info, const void* record) {
    ForEachValue(info, record, [this](const FieldInfo&, uint32_t, int32_t v, double d) {
      Add(&v, sizeof v);
      Add(&d, sizeof d);
    });
  }
};

}  // namespace

// The shell, selection and battle scalars share one first flag, so their pairs sit flat in the
// top-level object; each later key opens with a comma because it follows those pairs.
void DumpGameStateJson(std::FILE* out) {
  bool first = true;
  std::fputc('{', out);
  WriteFields(out, ShellFields, &Shell, &first);
  WriteFields(out, SelectFields, &Select, &first);
  WriteFields(out, BattleGlobalFields, &Battle, &first);

  std::fputs(",\"P1\":", out);
  WriteRecord(out, FighterFields, &Battle.P1);
  std::fputs(",\"P2\":", out);
  WriteRecord(out, FighterFields, &Battle.P2);

  std::fputs(",\"PanelGrid\":[", out);
  for (int r = 0; r < GridRows; ++r) {
    if (r) std::fputc(',', out);
    WriteArray(out, PanelFields, Battle.PanelGrid[r]);
  }
  std::fputs("],\"SideGrid\":", out);
  WriteIntGrid(out, Battle.SideGrid);
  std::fputs(",\"StageKindGrid\":", out);
  WriteIntGrid(out, Battle.StageKindGrid);

  std::fputs(",\"FieldObject\":", out);
  WriteArray(out, FieldObjectFields, Battle.FieldObjects);
  std::fputs(",\"KoFragment\":[", out);
  for (int g = 0; g < KoFragmentGroups; ++g) {
    if (g) std::fputc(',', out);
    WriteArray(out, KoFragmentFields, Battle.KoFragments[g]);
  }
  std::fputs("],\"MissileSlot\":", out);
  WriteArray(out, MissileSlotFields, Battle.MissileSlots);
  std::fputs(",\"FallingMissile\":", out);
  WriteArray(out, FallingMissileFields, Battle.FallingMissiles);

  // Animation rows are written by position as [totalFrames, framesPerCell, cellCount, firstCell],
  // as one array per character with one entry per action.
  std::fputs(",\"AnimationTable\":[", out);
  for (int c = 0; c < CharacterTotal; ++c) {
    if (c) std::fputc(',', out);
    std::fputc('[', out);
    for (int a = 0; a < ActionCount; ++a) {
      const AnimationRow& row = Battle.AnimationTable[c][a];
      std::fprintf(out, "%s[%d,%d,%d,%d]", a ? "," : "", row.totalFrames, row.framesPerCell,
                   row.cellCount, row.firstCell);
    }
    std::fputc(']', out);
  }
  std::fputs("]}\n", out);
}

// Follows the dump's order; reordering the calls changes every hash.
uint64_t HashGameState() {
  Fnv fnv;
  fnv.Record(ShellFields, &Shell);
  fnv.Record(SelectFields, &Select);
  fnv.Record(BattleGlobalFields, &Battle);
  fnv.Record(FighterFields, &Battle.P1);
  fnv.Record(FighterFields, &Battle.P2);
  for (auto& row : Battle.PanelGrid)
    for (auto& p : row) fnv.Record(PanelFields, &p);
  // The two integer grids are plain int32_t arrays, hashed as raw bytes instead of through a field
  // table.
  fnv.Add(Battle.SideGrid, sizeof Battle.SideGrid);
  fnv.Add(Battle.StageKindGrid, sizeof Battle.StageKindGrid);
  for (auto& o : Battle.FieldObjects) fnv.Record(FieldObjectFields, &o);
  for (auto& g : Battle.KoFragments)
    for (auto& k : g) fnv.Record(KoFragmentFields, &k);
  for (auto& m : Battle.MissileSlots) fnv.Record(MissileSlotFields, &m);
  for (auto& m : Battle.FallingMissiles) fnv.Record(FallingMissileFields, &m);
  for (auto& c : Battle.AnimationTable)
    for (auto& a : c) fnv.Record(AnimationRowFields, &a);
  return fnv.h;
}
