// The heads-up display, painted over the field after every fighter and
// effect: player 1's half on the left, player 2's mirrored on the right.
// It only reads the battle state.
#include "render/hud.h"

#include "app/catalogue.h"
#include "app/shell_state.h"
#include "battle/state/battle_state.h"
#include "platform/platform.h"

namespace {

constexpr int Trans = 1;
constexpr int FontSize = 30;
constexpr int GlyphWidth = 30;  // the layout counts every character 30 px wide

struct Name {
  const char* text;
  int32_t length;
};

constexpr Name ItemNames[ItemCount] = {
    {"毒爆弾", 3},          {"麻痺弾", 3},         {"混乱弾", 3},
    {"救急セット", 5},      {"ダークパネル", 6},   {"ホーリーパネル", 7},
    {"マグマパネル", 6},    {"アクアパネル", 6},   {"アイアンパネル", 7},
    {"パネルスチール", 7},  {"バリア", 3},         {"パネルリターン", 7},
};

// Special moves 1..10.
constexpr Name SpecialMoveNames[10] = {
    {"ロングソード", 6},   {"ブロックオン", 6},   {"竹槍", 2},   {"パリフレクション", 8},
    {"ボーリーメテオ", 7}, {"アッドキャノン", 7}, {"デブリカット", 6}, {"ミディス", 4},
    {"刺突", 2},           {"キリサメ", 4},
};

const Panel* PanelUnder(const Fighter& f) {
  if (f.row < 0 || f.row >= GridRows || f.column < 0 || f.column >= GridColumns) return nullptr;
  return &PanelAt(f.row, f.column);
}

// A number from a digit sheet, units digit at unitsX and the higher digits
// to its left; always at least one digit.
void DrawNumber(int32_t value, const int32_t* digits, int unitsX, int y, int step) {
  if (value < 0) value = 0;  // a value still falling past zero shows as 0
  int x = unitsX;
  do {
    DrawGraph(x, y, digits[value % 10], Trans);
    value /= 10;
    x -= step;
  } while (value > 0);
}

void NamePlates() {
  const Fighter& p1 = Battle.P1;
  const Fighter& p2 = Battle.P2;
  if (p1.character >= 0 && p1.character < CharacterTotal)
    DrawGraph(70, 0, Assets.CharacterNameImages[p1.character], Trans);
  if (p2.character >= 0 && p2.character < CharacterTotal)
    DrawGraph(399, 0, Assets.CharacterNameImages[14 + p2.character], Trans);
}

void CharacterWindow(const Fighter& f, int x) {
  if (f.portraitCell < 0 || f.portraitCell >= 84) return;
  DrawGraph(x, 4, Assets.CharacterWindowImages[f.portraitCell], Trans);
}

// Fill of a gauge of `length` px: the shown value scaled with integer steps.
int32_t GaugeFill(int32_t shown, int32_t maximum, int32_t length) {
  const int32_t perPixel = maximum / length;
  if (perPixel <= 0) return 0;
  return shown / perPixel;
}

// Player 1's bar is cut from the left and ends next to the screen centre;
// player 2's is mirrored and starts next to it.
void Gauge(const Fighter& f, int32_t fill, int left1, int left2, int y, int length, int image) {
  if (f.side == 2) {
    if (fill > 0) DrawRectGraph(left2, y, 0, 0, fill, 15, image, Trans, 1);
  } else {
    DrawRectGraph(left1, y, fill - length, 0, length, 15, image, Trans, 0);
  }
}

void HpGauge(const Fighter& f) {
  Gauge(f, GaugeFill(f.shownHp, f.maxHp, 200), 86, 354, 25, 200, Assets.HpGaugeImage);
}

void SpGauge(const Fighter& f) {
  Gauge(f, GaugeFill(f.shownSp, f.spMax, 100), 122, 418, 46, 100, Assets.SpGaugeImage);
}

void HpNumber(const Fighter& f) {
  const Panel* p = PanelUnder(f);
  if (p == nullptr) return;
  DrawNumber(f.shownHp, Assets.HpDigitImages, f.hpDigitsX, p->top + 51, 20);
}

// SPMAX follows the true SP, so it shows while the shown number still climbs.
void SpNumber(const Fighter& f) {
  if (f.sp == f.spMax) {
    if (f.side == 2) {
      DrawGraph(512, 45, Assets.SpMaxImages[1], Trans);
    } else {
      DrawGraph(80, 45, Assets.SpMaxImages[0], Trans);
    }
  } else {
    DrawNumber(f.shownSp, Assets.SpDigitImages, f.spDigitsX, 46, 11);
  }
}

// Under the fighter: full when the special attack is ready, else the empty
// gauge with the recharge filling it.
void SpecialAttackGauge(const Fighter& f) {
  const Panel* p = PanelUnder(f);
  if (p == nullptr) return;
  if (f.specialAttackReady != 0) {
    DrawGraph(p->left + 23, p->top + 40, Assets.ChargeGaugeImages[2], Trans);
  } else {
    DrawGraph(p->left + 23, p->top + 40, Assets.ChargeGaugeImages[0], Trans);
    DrawRectGraph(p->left + 24, p->top + 40, 0, 0, f.specialAttackRecharge, 7,
                  Assets.ChargeGaugeImages[1], Trans, 1);
  }
}

void Combo(const Fighter& f) {
  if (f.combo < 2) return;
  DrawNumber(f.combo, Assets.ComboDigitImages, f.comboX, 70, 30);
  DrawGraph(f.comboX + 30, 80, Assets.ComboTextImage, Trans);
}

// An arrow steps 5 px outward while only its own button is held, and only
// during the fight.
void ItemArrows(const Fighter& f, int restLeft, int restRight) {
  int left = restLeft;
  int right = restRight;
  if (Battle.battlePhase == Fighting) {
    const bool l = Held(f, ButtonL);
    const bool r = Held(f, ButtonR);
    if (l && !r) left -= 5;
    if (r && !l) right += 5;
  }
  DrawTurnGraph(left, 395, Assets.ItemCursorImage, Trans);
  DrawGraph(right, 395, Assets.ItemCursorImage, Trans);
}

void SelectedItemCount(const Fighter& f, int x) {
  if (f.selectedItem < 0 || f.selectedItem >= ItemCount) return;
  const int32_t count = f.itemCount[f.selectedItem];
  if (count < 0 || count > 9) return;
  DrawGraph(x, 420, Assets.ItemDigitImages[count], Trans);
}

// Player 1's name starts at 101; player 2's is right-aligned on 532, its
// underline on 535.
void SelectedItemName(const Fighter& f) {
  const char* text = ItemName(f.selectedItem);
  if (text == nullptr) return;
  const int width = GlyphWidth * ItemNameLength(f.selectedItem);
  if (f.side == 2) {
    DrawString(532 - width, 400, text, Shell.ColorWhite, 0);
    DrawBox(535 - width, 433, 535, 436, Shell.ColorWhite, 1);
  } else {
    DrawString(101, 400, text, Shell.ColorWhite, 0);
    DrawBox(104, 433, 104 + width, 436, Shell.ColorWhite, 1);
  }
}

// Player 1's caption at x = 5, player 2's right-aligned on 625.
void Caption(const Fighter& f, const char* text, int32_t length) {
  const int x = f.side == 2 ? 625 - GlyphWidth * length : 5;
  DrawString(x, 110, text, Shell.ColorWhite, 0);
}

void TimeStopCaption(const Fighter& f) {
  if (f.timeStopOwner != 1) return;
  if (const char* move = SpecialMoveName(f.specialMoveKind))
    Caption(f, move, SpecialMoveNameLength(f.specialMoveKind));
  if (f.itemInUse == 3 && f.selectedItem >= DarkPanel && f.selectedItem <= PanelReturn)
    Caption(f, ItemName(f.selectedItem), ItemNameLength(f.selectedItem));
}

}  // namespace

const char* ItemName(int32_t item) {
  return item >= 0 && item < ItemCount ? ItemNames[item].text : nullptr;
}
int32_t ItemNameLength(int32_t item) {
  return item >= 0 && item < ItemCount ? ItemNames[item].length : 0;
}
const char* SpecialMoveName(int32_t kind) {
  return kind >= 1 && kind <= 10 ? SpecialMoveNames[kind - 1].text : nullptr;
}
int32_t SpecialMoveNameLength(int32_t kind) {
  return kind >= 1 && kind <= 10 ? SpecialMoveNames[kind - 1].length : 0;
}

void DrawItemCarousel(int32_t centreX, int32_t selected) {
  // The four neighbours fan out downward, shrunk, under the selected icon;
  // the ring of twelve wraps around.
  struct Slot {
    int32_t offset, dx, y;
    double scale;
  };
  static constexpr Slot Slots[5] = {
      {-2, -24, 444, 0.6}, {-1, -16, 436, 0.6}, {2, 24, 444, 0.6}, {1, 16, 436, 0.6},
      {0, 0, 420, 1.0},
  };
  for (const Slot& s : Slots) {
    const int32_t item = ((selected + s.offset) % ItemCount + ItemCount) % ItemCount;
    DrawRotaGraph(centreX + s.dx, s.y, s.scale, 0.0, Assets.ItemIconImages[item], Trans, 0);
  }
}

void DrawHud() {
  const Fighter& p1 = Battle.P1;
  const Fighter& p2 = Battle.P2;

  NamePlates();
  DrawGraph(0, 0, Assets.BattleUiImage, Trans);
  CharacterWindow(p1, 4);
  CharacterWindow(p2, 547);
  HpGauge(p1);
  HpGauge(p2);
  HpNumber(p1);
  HpNumber(p2);
  SpGauge(p1);
  SpGauge(p2);
  SpNumber(p1);
  SpNumber(p2);
  SpecialAttackGauge(p1);
  SpecialAttackGauge(p2);
  Combo(p1);
  Combo(p2);
  DrawItemCarousel(60, p1.selectedItem);
  DrawItemCarousel(580, p2.selectedItem);
  ItemArrows(p1, 21, 89);
  ItemArrows(p2, 541, 609);
  SelectedItemCount(p1, 62);
  SelectedItemCount(p2, 582);
  SetFontSize(FontSize);
  SelectedItemName(p1);
  SelectedItemName(p2);
}

void DrawTimeStopCaptions() {
  if (Battle.timeStop != TimeStopDarkening) return;
  SetFontSize(FontSize);
  TimeStopCaption(Battle.P1);
  TimeStopCaption(Battle.P2);
}
