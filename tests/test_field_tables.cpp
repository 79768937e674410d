// The field tables that the dump and the state hash walk must cover every
// record whole: a field added to a record without regenerating the tables
// would silently drop out of every dump and hash.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/field_tables.h"
#include "app/game_state.h"
#include "battle/state/battle_state.h"

namespace {

// Bytes taken by a field: count elements of 4 bytes for Int32 and 8 for any other type, so three
// Int32 give 12.
uint32_t FieldBytes(const FieldInfo& f) {
  return f.count * (f.type == FieldType::Int32 ? 4u : 8u);
}

}  // namespace

TEST(FieldTables, CoverEveryRecordWithoutGapsOrOverlaps) {
  const RecordInfo* records[] = {&FighterFields,   &PanelFields,          &FieldObjectFields,
                                 &KoFragmentFields, &MissileSlotFields,   &FallingMissileFields,
                                 &AnimationRowFields, &ShellFields,       &SelectFields};
  for (const RecordInfo* r : records) {
    uint32_t end = 0;
    for (uint32_t i = 0; i < r->fieldCount; ++i) {
      const FieldInfo& f = r->fields[i];
      // A field aligns to its own element size.
      const uint32_t align = f.type == FieldType::Int32 ? 4 : 8;
      // The offset the table must give is the previous end rounded up to that alignment: an end of
      // 12 before an 8-byte field gives (12 + 7) / 8 x 8 = 16.
      const uint32_t expected = (end + align - 1) / align * align;
      EXPECT_EQ(f.offset, expected) << r->name << "." << f.name << " is not where the table says";
      // The end moves past this field, so the next field must follow it with no gap beyond padding
      // and no overlap.
      end = f.offset + FieldBytes(f);
    }
    // Both sides are rounded up to 8 so trailing padding does not count; a field the table lacks
    // at the end of the record leaves size larger than the last listed end.
    EXPECT_EQ((end + 7) / 8 * 8, (r->size + 7) / 8 * 8)
        << r->name << " has fields the table does not know; run tools/fieldgen/gen_field_tables.py";
  }
}

TEST(FieldTables, BattleGlobalsFollowTheStoresToTheEnd) {
  const FieldInfo& first = BattleGlobalFields.fields[0];
  EXPECT_STREQ(first.name, "battleFrame");
  EXPECT_EQ(first.offset, offsetof(BattleState, battleFrame));
  const FieldInfo& last = BattleGlobalFields.fields[BattleGlobalFields.fieldCount - 1];
  // The last global is 4 bytes and ends exactly at the end of BattleState.
  EXPECT_EQ(last.offset + 4, sizeof(BattleState));
}

TEST(GameState, ResetRestoresTheInitialDataAndTheHashSeesEveryChange) {
  ResetGameState();
  const uint64_t start = HashGameState();
  EXPECT_EQ(Battle.SideGrid[1][3], 0);
  EXPECT_EQ(Battle.SideGrid[2][4], 1);
  EXPECT_EQ(Battle.SideGrid[0][3], -1);
  EXPECT_EQ(Battle.AnimationTable[Gears][SpecialAttack].firstCell, 30);

  // Each change below, a double in a fighter, an animation row and a KO fragment, must move the
  // hash away from its start, and a reset must bring it back.
  Battle.P2.itemBombAngle = 0.5;
  EXPECT_NE(HashGameState(), start);
  ResetGameState();
  EXPECT_EQ(HashGameState(), start);

  Battle.AnimationTable[AsshukuKeishiki][SpecialAttack].framesPerCell = 5;
  EXPECT_NE(HashGameState(), start);
  ResetGameState();
  Battle.KoFragments[2][15].cell = 1;
  EXPECT_NE(HashGameState(), start);
  ResetGameState();
}

TEST(GameState, DumpNamesFieldsAsTheGameDoes) {
  ResetGameState();
  Battle.P1.hp = 1234;
  char* text = nullptr;
  size_t size = 0;
  // open_memstream writes into a growing buffer that is valid after fclose and is released with
  // free.
  std::FILE* f = open_memstream(&text, &size);
  DumpGameStateJson(f);
  std::fclose(f);
  const std::string json(text, size);
  free(text);
  EXPECT_NE(json.find("\"CurrentScene\":0"), std::string::npos);
  EXPECT_NE(json.find("\"FadeAlpha\":255"), std::string::npos);
  // The JSON keys are the game's names, such as CurrentScene and P1.
  EXPECT_NE(json.find("\"P1\":{\"x\":0"), std::string::npos);
  EXPECT_NE(json.find("\"hp\":1234"), std::string::npos);
  EXPECT_NE(json.find("\"SideGrid\":[[-1,-1,-1,-1,-1,-1,-1,-1],[-1,0,0,0,1,1,1,-1]"),
            std::string::npos);
  EXPECT_NE(json.find("\"battleFrame\":0"), std::string::npos);
  ResetGameState();
}
