/*
 * Checks that the live game state keeps its rules, and counts how many rules are broken. Each
 * check function tests one part through a shared Checker. The Checker counts every failed Expect
 * but describes only the first one into the caller's InvariantBreach. CheckInvariants clears that
 * breach, always checks the shell and selection records, and checks the battle records only while
 * the battle scene is current.
 */
#include "app/invariants.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "screens/select_state.h"

namespace {

// Collects the outcome of one CheckInvariants run.
class Checker {
 public:
  explicit Checker(InvariantBreach* first) : first_(first) {}

  // Counts a broken rule; the first one is described with its values.
  void Expect(bool holds, const char* rule, const char* format = "", ...) {
    if (holds) return;
    // broken_ is read before it is raised, so only the failure that finds it at 0 is described;
    // with a null first, every failure is still counted.
    if (broken_++ != 0 || first_ == nullptr) return;
    // snprintf and vsnprintf cut a long rule or detail to the size of its buffer.
    std::snprintf(first_->rule, sizeof first_->rule, "%s", rule);
    va_list args;
    va_start(args, format);
    std::vsnprintf(first_->detail, sizeof first_->detail, format, args);
    va_end(args);
  }

  int broken() const { return broken_; }

 private:
  InvariantBreach* first_;
  int broken_ = 0;
};

// Both ends are included: InRange(255, 0, 255) holds and InRange(256, 0, 255) does not.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

void Shell_(Checker& c) {
  c.Expect(InRange(Shell.CurrentScene, SceneBoot, SceneResult),
           "the scene is the boot, title, selection, battle or result screen", "scene %d",
           Shell.CurrentScene);
  c.Expect(InRange(Shell.FadeAlpha, 0, 255), "the fade runs from clear (0) to opaque (255)",
           "fade %d", Shell.FadeAlpha);
  c.Expect(InRange(Shell.FadeOutRequest, 0, 1), "a fade-out is asked for or not", "request %d",
           Shell.FadeOutRequest);
}

void Selection(Checker& c) {
  c.Expect(InRange(Select.SelectStep, 0, 4),
           "the selection screen is on control types, characters, stage or confirmed", "step %d",
           Select.SelectStep);
  c.Expect(InRange(Select.SelectOverlayTarget, 0, 1), "the overlay is shown or hidden",
           "target %d", Select.SelectOverlayTarget);
  c.Expect(InRange(Select.SelectOverlayAlpha, 0, 255), "the overlay fades between 0 and 255",
           "alpha %d", Select.SelectOverlayAlpha);
  c.Expect(InRange(Select.StageCursor, 0, 7), "the stage cursor is on one of the eight entries",
           "cursor %d", Select.StageCursor);
}

void BattleGlobals(Checker& c) {
  c.Expect(InRange(Battle.battlePhase, Countdown, Finished),
           "the battle is counting down, fighting or finished", "phase %d", Battle.battlePhase);
  c.Expect(InRange(Battle.paused, 0, 1), "the battle is paused or not", "paused %d",
           Battle.paused);
  c.Expect(InRange(Battle.timeStop, TimeStopNone, TimeStopEffect),
           "the darkening is off, dark or in its effect", "timeStop %d", Battle.timeStop);
  c.Expect(InRange(Battle.timeStopFrames, 0, 90),
           "a darkening lasts at most 60 dark frames and 90 effect frames", "frames %d",
           Battle.timeStopFrames);
  // The two owner flags are summed, so two owners give 2 and fail.
  c.Expect(Battle.P1.timeStopOwner + Battle.P2.timeStopOwner <= 1,
           "only one fighter owns the darkening", "owners %d %d", Battle.P1.timeStopOwner,
           Battle.P2.timeStopOwner);
  // While the screen is dark the sum must be exactly 1; in the effect stage, and with no
  // darkening, only the upper bound above applies.
  if (Battle.timeStop == TimeStopDarkening) {
    c.Expect(Battle.P1.timeStopOwner + Battle.P2.timeStopOwner == 1,
             "while the screen is dark one fighter owns the darkening", "owners %d %d",
             Battle.P1.timeStopOwner, Battle.P2.timeStopOwner);
  }
}

void FighterRecord(Checker& c, const Fighter& f, int side) {
  const char* who = side == 1 ? "player 1" : "player 2";
  // side is 1 for P1 and 2 for P2, the same value a panel's occupant uses for the fighter standing
  // on it.
  c.Expect(f.side == side, "player 1 is side 1 and player 2 side 2", "%s side %d", who, f.side);
  c.Expect(InRange(f.row, 1, 3) && InRange(f.column, 1, 6),
           "a fighter stands on a panel of the 3 x 6 field", "%s on (%d, %d)", who, f.row,
           f.column);
  // The panel is read only for an on-field position; a fighter off the field has already failed
  // the check above.
  if (InRange(f.row, 1, 3) && InRange(f.column, 1, 6)) {
    c.Expect(PanelAt(f.row, f.column).occupant == side,
             "the panel a fighter stands on is marked as occupied by it", "%s on (%d, %d), occupant %d",
             who, f.row, f.column, PanelAt(f.row, f.column).occupant);
  }
  c.Expect(InRange(f.hp, 0, f.maxHp), "HP stays between 0 and the fighter's maximum",
           "%s hp %d of %d", who, f.hp, f.maxHp);
  c.Expect(InRange(f.sp, 0, 100), "SP stays between 0 and 100", "%s sp %d", who, f.sp);
  c.Expect(InRange(f.action, Stand, SpecialMove), "the action is one of the eight",
           "%s action %d", who, f.action);
  // The animation row is read only when action and character are valid indexes into
  // AnimationTable. A row of 24 total frames allows frames 0 to 23, and a row of 0 frames allows
  // none.
  if (InRange(f.action, Stand, SpecialMove) && InRange(f.character, 0, CharacterTotal - 1)) {
    const AnimationRow& row = Battle.AnimationTable[f.character][f.action];
    c.Expect(InRange(f.actionFrame, 0, row.totalFrames - 1),
             "an action's frame lies inside its animation row", "%s action %d frame %d of %d",
             who, f.action, f.actionFrame, row.totalFrames);
  }
  c.Expect(InRange(f.selectedItem, 0, ItemCount - 1), "the item cursor is on one of the twelve",
           "%s item %d", who, f.selectedItem);
  // Each count is checked on its own, so several negative counts add several breaks.
  for (int i = 0; i < ItemCount; ++i) {
    c.Expect(f.itemCount[i] >= 0, "an item count never goes below zero", "%s item %d count %d",
             who, i, f.itemCount[i]);
  }
  c.Expect(InRange(f.itemInUse, 0, 3),
           "an item in use is nothing, a thrown item, first aid or a darkening item",
           "%s itemInUse %d", who, f.itemInUse);
  c.Expect(InRange(f.invulnerableFrames, 0, 60), "invulnerability lasts at most 60 frames",
           "%s %d", who, f.invulnerableFrames);
  c.Expect(InRange(f.paralysisFrames, 0, 60), "paralysis lasts at most 60 frames", "%s %d", who,
           f.paralysisFrames);
  c.Expect(InRange(f.poisonFrames, 0, 600), "poison lasts at most 600 frames", "%s %d", who,
           f.poisonFrames);
  c.Expect(InRange(f.confusionFrames, 0, 160), "confusion lasts at most 160 frames", "%s %d",
           who, f.confusionFrames);
  // Only confusion forces a control type; a fighter that is not confused may have any.
  c.Expect(!f.confused || f.activeControlType == Confused,
           "a confused fighter is driven by the confusion presses", "%s control %d", who,
           f.activeControlType);
  c.Expect(InRange(f.barrierHp, 0, 100), "the barrier holds between 0 and 100 points",
           "%s barrier %d", who, f.barrierHp);
  c.Expect(f.combo >= 0 && f.chargeFrames >= 0, "combo and charge counts are not negative",
           "%s combo %d charge %d", who, f.combo, f.chargeFrames);
  // A darkening takes one off the opponent's hold counts of C and D, so
  // that a press in that very frame is not taken: -1 until the next read.
  for (int b = 0; b < HeldButtonCount; ++b) {
    c.Expect(f.holdFrames[b] >= -1, "a hold count is never below -1", "%s button %d: %d", who,
             b, f.holdFrames[b]);
  }
}

// Every mark an attack writes, and what lights or drives a panel's effects.
struct NamedMark {
  const char* name;
  int32_t Panel::*field;
};
// Every mark listed here must be 0 on a border panel; a member left out of the list is not checked
// there.
constexpr NamedMark PanelMarks[] = {
    {"warning", &Panel::warning},
    {"shotMark", &Panel::shotMark},
    {"chargeShotMark", &Panel::chargeShotMark},
    {"bombBlastMark", &Panel::bombBlastMark},
    {"punchMark", &Panel::punchMark},
    {"itemBombMark", &Panel::itemBombMark},
    {"specialMoveMark", &Panel::specialMoveMark},
    {"panelDropMark", &Panel::panelDropMark},
    {"whirlwindOn", &Panel::whirlwindOn},
    {"whirlwindMark", &Panel::whirlwindMark},
    {"blastMark", &Panel::blastMark},
    {"cursorMark", &Panel::cursorMark},
    {"missileMark", &Panel::missileMark},
    {"cannonMark", &Panel::cannonMark},
    {"bladeMark", &Panel::bladeMark},
    {"waveMark", &Panel::waveMark},
    {"slashMark", &Panel::slashMark},
    {"sliceMark", &Panel::sliceMark},
};

void Panels(Checker& c) {
  // Slot 0 is null, so an occupant of 1 or 2 indexes its fighter directly.
  const Fighter* fighters[3] = {nullptr, &Battle.P1, &Battle.P2};
  for (int r = 0; r < GridRows; ++r) {
    for (int k = 0; k < GridColumns; ++k) {
      const Panel& p = PanelAt(r, k);
      const int32_t owner = Battle.SideGrid[r][k];
      // The outer ring is row 0, the last row, column 0 and the last column; SideGrid must hold -1
      // exactly there and nowhere else.
      const bool border = r == 0 || r == GridRows - 1 || k == 0 || k == GridColumns - 1;
      c.Expect(border == (owner == -1), "the border ring, and only it, belongs to nobody",
               "(%d, %d) owner %d", r, k, owner);
      // Border panels get only the emptiness checks, and then the rest of the loop body is
      // skipped.
      if (owner == -1) {
        for (const NamedMark& m : PanelMarks) {
          c.Expect(p.*m.field == 0, "attacks mark only playable panels", "(%d, %d) %s %d", r, k,
                   m.name, p.*m.field);
        }
        c.Expect(p.occupant == 0, "nobody stands on the border", "(%d, %d) occupant %d", r, k,
                 p.occupant);
        continue;
      }
      // Columns up to 3 form half 0 and the rest form half 1, so a panel in column 4 must belong
      // to side 1 unless it is stolen.
      const int32_t half = k <= 3 ? 0 : 1;
      // A stolen panel must show the other side as owner, keep its own half in trueOwner, and have
      // at least one steal frame left.
      c.Expect(p.stolen ? owner != half : owner == half,
               "a panel belongs to its own half unless it is stolen", "(%d, %d) owner %d stolen %d",
               r, k, owner, p.stolen);
      if (p.stolen) {
        c.Expect(p.trueOwner == half && p.stealFrames >= 1,
                 "a stolen panel remembers its owner and has time left", "(%d, %d) %d / %d", r, k,
                 p.trueOwner, p.stealFrames);
      }
      if (p.occupant != 0) {
        // An occupant outside 1..2 maps to no fighter and so breaks the rule.
        const Fighter* f = InRange(p.occupant, 1, 2) ? fighters[p.occupant] : nullptr;
        c.Expect(f != nullptr && f->row == r && f->column == k,
                 "a panel is marked as occupied only by the fighter standing on it",
                 "(%d, %d) occupant %d", r, k, p.occupant);
      }
      // Each kind has two images, one per shown owner: kind 3 with ownerShown set must show image
      // 7, and with it clear image 6.
      c.Expect(p.image == 2 * Battle.StageKindGrid[r][k] + (p.ownerShown != 0 ? 1 : 0),
               "a panel shows its kind in the colour of its shown owner", "(%d, %d) image %d", r,
               k, p.image);
      c.Expect(InRange(p.changeCell, 0, 10), "the panel-change effect has eleven cells",
               "(%d, %d) cell %d", r, k, p.changeCell);
      // whirlwindFrames is checked only while the whirlwind stands.
      if (p.whirlwindOn) {
        c.Expect(InRange(p.whirlwindFrames, 1, 20), "a standing whirlwind has 1 to 20 frames left",
                 "(%d, %d) %d", r, k, p.whirlwindFrames);
      }
    }
  }
}

void Stores(Checker& c) {
  // Records 0 and 1 must stay inactive; only records from 2 upward may fly, and only those are
  // checked for their row.
  c.Expect(!Battle.MissileSlots[0].active && !Battle.MissileSlots[1].active,
           "missile records 0 and 1 are never used");
  for (int i = 2; i < MissileSlotCount; ++i) {
    const MissileSlot& m = Battle.MissileSlots[i];
    if (m.active) {
      c.Expect(InRange(m.row, 1, 3), "a flying missile keeps to a row of the field",
               "record %d row %d", i, m.row);
    }
  }
  // Outside a darkening, no falling missile may be active or even marked used.
  if (Battle.timeStop == TimeStopNone) {
    for (const FallingMissile& m : Battle.FallingMissiles) {
      c.Expect(!m.active && !m.used, "meteors fall only during a darkening");
    }
  }
  for (int i = 0; i < FieldObjectCount; ++i) {
    const FieldObject& o = Battle.FieldObjects[i];
    c.Expect(InRange(o.kind, 0, 1), "a field object record is free or a block", "record %d kind %d",
             i, o.kind);
    // Position is checked only for blocks; a free record may hold any row and column.
    if (o.kind == 1) {
      c.Expect(InRange(o.row, 1, 3) && InRange(o.column, 1, 6),
               "a block stands on a panel of the field", "record %d on (%d, %d)", i, o.row,
               o.column);
    }
  }
  // Group 0 must stay empty; the groups from 1 upward may be active only once the battle phase is
  // Finished.
  for (int i = 0; i < KoFragmentsPerGroup; ++i) {
    c.Expect(!Battle.KoFragments[0][i].active, "knock-out pieces belong to player 1 or 2");
  }
  if (Battle.battlePhase != Finished) {
    for (int g = 1; g < KoFragmentGroups; ++g) {
      for (const KoFragment& piece : Battle.KoFragments[g]) {
        c.Expect(!piece.active, "knock-out pieces fly only once the battle is over");
      }
    }
  }
}

}  // namespace

int CheckInvariants(InvariantBreach* first) {
  // Starts from a zeroed breach, so a run with no failure does not hand back the text of an
  // earlier call.
  if (first != nullptr) *first = InvariantBreach{};
  Checker c(first);
  Shell_(c);
  Selection(c);
  // The battle records mean something only while the battle is on screen.
  if (Shell.CurrentScene == SceneBattle) {
    BattleGlobals(c);
    FighterRecord(c, Battle.P1, 1);
    FighterRecord(c, Battle.P2, 2);
    Panels(c);
    Stores(c);
  }
  // The count covers every failed Expect, not only the one described; 0 means every checked rule
  // held.
  return c.broken();
}
