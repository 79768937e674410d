// A whole battle through the real main loop: player 1 fires shots and
// charged shots at a player 2 who stands still, until player 2's HP is gone
// and the battle finishes. Every HP loss of player 2 must be one of the two
// shots' damages, the charged shots must stagger and protect, and the
// display values kept by the fighter update must agree with the display's.
#include <gtest/gtest.h>

#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "render/hud.h"
#include "screens/select_state.h"
#include "support/fixture_assets.h"
#include "support/game_fixture.h"

namespace {

constexpr int KeyShoot = 0x40;  // the C key: button A

// Enters a battle as the selection screen leaves it when confirmed.
void EnterBattle(int character1, int character2) {
  Battle.P1.character = character1;
  Battle.P2.character = character2;
  Battle.P1.controlType = Battle.P1.activeControlType = Keyboard;
  Battle.P2.controlType = Battle.P2.activeControlType = Pad;
  Battle.P1.characterChosen = Battle.P2.characterChosen = 1;
  Select.StageCursor = 0;
  Select.SelectStep = 4;
  Shell.CurrentScene = SceneSelect;
  Shell.FadeOutRequest = 1;
}

// One round of player 1's attack, by pass within the round: hold A long
// enough for a full charge and let go; once the charged shot's protection
// has worn off, six quick shots.
int ShootingKeys(int passInRound) {
  if (passInRound < 60) return KeyShoot;
  for (int k = 0; k < 6; ++k)
    if (passInRound == 130 + 10 * k) return KeyShoot;
  return 0;
}

class HitsBattle : public fixture::GameTest {};

TEST_F(HitsBattle, ShotsAndChargedShotsWinTheBattle) {
  ASSERT_GT(fixture::RunUntil(600, [] { return Shell.CurrentScene == SceneTitle; }), 0);
  EnterBattle(JohnDoe, JohnDoe);
  ASSERT_GT(fixture::RunUntil(600, [] {
              return Shell.CurrentScene == SceneBattle && Battle.battlePhase == Fighting;
            }),
            0)
      << "the battle never reached the fight";

  const Fighter& p1 = Battle.P1;
  const Fighter& p2 = Battle.P2;
  int lastHp = p2.hp;
  int shotHits = 0, chargedHits = 0, staggers = 0, passes = 0;
  int lastAction = p2.action;
  bool displayChecked = false;
  while (Battle.battlePhase == Fighting && passes < 8000) {
    fixture::Keys(ShootingKeys(passes % 200));
    fixture::Pass();
    ++passes;

    const int loss = lastHp - p2.hp;
    if (loss != 0) {
      // The knock-out sets HP to 0, so the last loss may be short.
      ASSERT_TRUE(loss == 1 || loss == 40 || (p2.hp == 0 && loss < 40))
          << "player 2 lost " << loss << " HP at pass " << passes;
      if (loss == 1) {
        ++shotHits;
      } else {
        ++chargedHits;
      }
    }
    if (p2.action == Hit && lastAction != Hit) {
      ++staggers;
      EXPECT_GE(loss, 2) << "only a charged shot staggers, pass " << passes;
      EXPECT_GT(p2.invulnerableFrames, 50) << "a charged shot protects for 60 frames";
    }
    lastHp = p2.hp;
    lastAction = p2.action;
    EXPECT_EQ(p1.hp, 1000) << "player 2 never attacks";

    if (!displayChecked && p1.combo >= 2 && p2.shownHp < 1000) {
      // The fighter update keeps the display values by the display's rules.
      for (const Fighter* f : {&p1, &p2}) {
        Fighter copy = *f;
        RefreshHudValues(copy);
        EXPECT_EQ(copy.portraitCell, f->portraitCell);
        EXPECT_EQ(copy.hpDigitsX, f->hpDigitsX);
        EXPECT_EQ(copy.spDigitsX, f->spDigitsX);
        EXPECT_EQ(copy.comboX, f->comboX);
      }
      displayChecked = true;
    }
  }

  EXPECT_EQ(Battle.battlePhase, Finished);
  EXPECT_EQ(p2.hp, 0);
  EXPECT_EQ(p2.action, Down);
  EXPECT_EQ(p1.won, 1);
  EXPECT_EQ(p2.won, 0);
  EXPECT_GT(shotHits, 10);
  EXPECT_GT(chargedHits, 10);
  // The knocking-out shot leaves player 2 Down, not staggering.
  EXPECT_GE(staggers, chargedHits - 1);
  EXPECT_TRUE(displayChecked);

  fixture::Keys(0);
  EXPECT_GT(fixture::RunUntil(400, [] { return Shell.CurrentScene == SceneResult; }), 0)
      << "the finished battle hands over to the result screen";
}

}  // namespace
