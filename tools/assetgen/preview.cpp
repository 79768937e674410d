// Screen previews: the generated files, cut by the catalogue and placed where
// the game's screens draw them, composed into 640 x 480 pictures. They exist
// to judge the set as a whole (does the frame leave the field clear, do the
// fighters stand on their panels, do the menus line up with their cursors).
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "app/catalogue.h"
#include "tools/assetgen/assets.h"
#include "tools/assetgen/files.h"
#include "tools/assetgen/text.h"

namespace assetgen {

namespace {

// Pairs a decoded picture with its catalogue entry. RunPreview sets entry for every item in the
// map.
struct Loaded {
  Canvas picture;
  const ImageEntry* entry = nullptr;
};

// One 640 x 480 picture composed from the shared, loaded asset map, which must outlive the Screen.
// The drawing helpers take handle names, and a name missing from the map is skipped silently.
class Screen {
 public:
  explicit Screen(std::map<std::string, Loaded>& assets) : assets_(assets), c_(640, 480) {
    c_.Clear(Rgb(0x000000), c_.All());
  }
  Canvas& Picture() { return c_; }

  Rect CellOf(const Loaded& l, int cell) const {
    // An entry with 0 cells is a single image, so the whole picture is the cell. Otherwise the
    // catalogue's cell rectangle is used.
    if (l.entry->cells == 0) return {0, 0, l.picture.Width(), l.picture.Height()};
    return CellRect(*l.entry, cell);
  }
  // Looks up a picture by its handle name and returns nullptr if it is not in the map.
  const Loaded* Get(const char* name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : &it->second;
  }
  // DrawGraph / DrawTurnGraph of a whole image or a sheet cell.
  void Draw(const char* name, int cell, int x, int y, bool mirrored = false, float alpha = 1) {
    const Loaded* l = Get(name);
    if (!l) return;
    c_.PasteWindow(l->picture, CellOf(*l, cell), x, y, mirrored, alpha);
  }
  // DrawRectGraph: a window of the image (src relative to the cell).
  void DrawRect(const char* name, int cell, int x, int y, int sx, int sy, int w, int h, bool mirrored) {
    // The cell is copied to its own canvas first, so a source window reaching past the cell edge
    // cannot pick up pixels from neighbouring cells.
    const Loaded* l = Get(name);
    if (!l) return;
    Rect r = CellOf(*l, cell);
    Canvas cellPic(r.w, r.h);
    cellPic.PasteWindow(l->picture, r, 0, 0);
    c_.PasteWindow(cellPic, {sx, sy, w, h}, x, y, mirrored);
  }
  // DrawRotaGraph without rotation: scaled about its centre.
  void DrawScaled(const char* name, int cell, int cx, int cy, float scale) {
    const Loaded* l = Get(name);
    if (!l) return;
    Rect r = CellOf(*l, cell);
    Canvas cellPic(r.w, r.h);
    cellPic.PasteWindow(l->picture, r, 0, 0);
    // The size is truncated and the picture is centred on (cx, cy). For example, a 48 px cell at
    // 0.6 becomes 28 px placed from cx - 14.
    int w = int(r.w * scale), h = int(r.h * scale);
    c_.PasteScaled(cellPic, {cx - w / 2, cy - h / 2, w, h}, c_.All());
  }
  void Box(Rect r, Color col) { c_.FillRect(r, col); }
  void Text(int x, int y, const char* s, int size, Color col = Rgb(0xffffff)) {
    DrawText(c_, s, float(x), float(y), TextStyle{size, col, col}, c_.All());
  }
  // Digits are drawn from the units place leftward, step px apart. The do-while still draws one
  // digit for 0. For example, 230 at unitsX 100 with step 20 puts 0 at 100, 3 at 80 and 2 at 60.
  void Number(const char* sheet, int value, int unitsX, int y, int step) {
    int x = unitsX;
    do {
      Draw(sheet, value % 10, x, y);
      value /= 10;
      x -= step;
    } while (value > 0);
  }

 private:
  std::map<std::string, Loaded>& assets_;
  Canvas c_;
};

// Column runs from 1 to 6 and row from 1 to 3. cell picks a frame of the fighter sheet, and item
// is a 0 to 11 index.
struct FighterView {
  int character, column, row, hp, maxHp, sp, combo, item, cell;
};

// a is half of scroll modulo 640, so it runs from 0 to 319; scroll 130 gives a = 65. The four
// pastes cover the 640 px width with two plain and two mirrored 320 px copies shifted by a.
void StageBackground(Screen& s, int stage, int scroll, int cell, int drift) {
  auto scrolling = [&](float alpha) {
    int a = (scroll % 640) / 2;
    const Loaded* l = s.Get("StageNormal2Image");
    if (!l) return;
    Canvas& c = s.Picture();
    c.PasteWindow(l->picture, {0, 0, 320 - a, 480}, a, 0, false, alpha);
    c.PasteWindow(l->picture, {0, 0, 320, 480}, a - 320, 0, false, alpha);
    c.PasteWindow(l->picture, {-a, 0, 320, 480}, 320, 0, true, alpha);
    c.PasteWindow(l->picture, {0, 0, 320, 480}, 640 - a, 0, true, alpha);
  };
  switch (stage) {
    // Stage 0 puts the half-alpha scrolling layer under its main image, while stage 4 puts it
    // over.
    case 0: scrolling(127 / 255.0f); s.Draw("StageNormal1Image", 0, 0, 0); break;
    case 1: s.Draw("StageFireImages", cell % 12, 0, 0); break;
    case 2: s.Draw("StageWaterImages", cell % 6, 0, 0); break;
    case 3: {
      // Two copies stacked 960 px apart make the vertical drift wrap without a gap.
      int t = drift % 960;
      s.Draw("StageIron2Image", 0, 0, t - 960);
      s.Draw("StageIron2Image", 0, 0, t);
      s.Draw("StageIron1Image", 0, 0, 0);
      break;
    }
    case 4: s.Draw("StageLightImage", 0, 0, 0); scrolling(127 / 255.0f); break;
    default: {
      // The two copies are 4128 px apart. The offset is negated, so the drift moves the picture
      // upward.
      int t = -(drift % 4128);
      s.Draw("StageDarkImage", 0, 0, t + 4128);
      s.Draw("StageDarkImage", 0, 0, t);
      break;
    }
  }
}

// Drawing order is background, 3 x 6 panels, shadows, fighters, optional effects, then the
// heads-up display on top. A panel's corner is (96 * col - 64, 60 * row + 120), so column 2, row 2
// is at (128, 240).
void BattleScene(Screen& s, int stage, const FighterView (&f)[2], int panelKinds[3][6], bool effects) {
  StageBackground(s, stage, 130, 3, 200);
  for (int row = 1; row <= 3; ++row) {
    for (int col = 1; col <= 6; ++col) {
      int left = 96 * col - 64, top = 60 * row + 120;
      // Panels take two cells per kind, with the odd cell used for columns 4 to 6.
      s.Draw("PanelImages", 2 * panelKinds[row - 1][col - 1] + (col >= 4 ? 1 : 0), left, top);
      if (effects && row == 2 && col == 5) s.Draw("HitAreaImage", 0, left, top);
      if (effects && row == 1 && col == 4) s.Draw("MagnumImage", 0, left, top);
    }
  }
  for (int p = 0; p < 2; ++p) s.Draw("ShadowImage", 0, 96 * f[p].column - 64, 60 * f[p].row + 120);
  for (int p = 0; p < 2; ++p) {
    // Characters 7 and 8 use their own base positions, 62/278 and 70 instead of 110/350 and 150.
    bool large = f[p].character == 7 || f[p].character == 8;
    // The offsets are measured from each player's home panel: column 2 for player 1, column 5 for
    // player 2, both on row 2.
    int dx = (f[p].column - (p == 0 ? 2 : 5)) * 96, dy = (f[p].row - 2) * 60;
    int x = (large ? (p == 0 ? 62 : 278) : (p == 0 ? 110 : 350)) + dx, y = (large ? 70 : 150) + dy;
    char name[40];
    // The name built here matches the handle names that RunPreview stored, with the character
    // index first and the player index second.
    std::snprintf(name, sizeof name, "CharacterSheets[%d][%d]", f[p].character, p);
    s.Draw(name, f[p].cell, x, y, p == 1);
    if (effects && p == 1) {
      int left = 96 * f[p].column - 64, top = 60 * f[p].row + 120;
      s.Draw("BarrierImages", 2, left - 18, top - (f[p].character == 7 ? 100 : 85));
    }
    if (effects && p == 0) {
      int left = 96 * f[p].column - 64, top = 60 * f[p].row + 120;
      s.Draw("ChargeEffectImages", 10, left - 20, top - (f[p].character == 7 ? 120 : 90));
    }
  }
  if (effects) {
    s.Draw("ExplosionImages", 5, 96 * 6 - 61, 59 * 1 + 92);
    s.Draw("KogarashiImages", 0, 96 * 6 - 51, 62 * 3 + 27);
    s.Draw("WideSwordImages", 1, 300, 190);
  }
  // Heads-up display.
  for (int p = 0; p < 2; ++p) s.Draw("CharacterNameImages", f[p].character + 14 * p, p == 0 ? 70 : 399, 0);
  s.Draw("BattleUiImage", 0, 0, 0);
  for (int p = 0; p < 2; ++p) {
    // Integer division makes the threshold a quarter of maxHp rounded down to hundreds. A maxHp of
    // 1000 gives 250, and 800 gives 200.
    int low = f[p].hp <= f[p].maxHp / 100 * 25;
    // Window cells come in blocks of 14: +14 at combo 10 or more, +28 at low HP (which wins over
    // combo), and +42 for player 2.
    int cell = f[p].character + (low ? 28 : (f[p].combo >= 10 ? 14 : 0)) + 42 * p;
    s.Draw("CharacterWindowImages", cell, p == 0 ? 4 : 547, 4);
    // The gauge is 200 px wide. With maxHp 1000 each pixel is 5 HP, so 230 HP fills 46 px.
    int fill = f[p].hp / (f[p].maxHp / 200);
    if (p == 0) {
      // Player 1 shifts its source window left by the missing amount. Player 2 narrows the window
      // to fill pixels and mirrors it.
      s.DrawRect("HpGaugeImage", 0, 86, 25, fill - 200, 0, 200, 15, false);
    } else {
      s.DrawRect("HpGaugeImage", 0, 354, 25, 0, 0, fill, 15, true);
    }
    int left = 96 * f[p].column - 64, top = 60 * f[p].row + 120;
    // The units digit moves 10 px right per extra digit, which keeps the number centred over the
    // panel. For example, 230 HP puts the units at left + 58.
    int hx = left + (f[p].hp < 10 ? 38 : f[p].hp < 100 ? 48 : f[p].hp < 1000 ? 58 : 68);
    s.Number("HpDigitImages", f[p].hp, hx, top + 51, 20);
    int spFill = f[p].sp;
    if (p == 0) {
      s.DrawRect("SpGaugeImage", 0, 122, 46, spFill - 100, 0, 100, 15, false);
    } else if (spFill > 0) {
      s.DrawRect("SpGaugeImage", 0, 418, 46, 0, 0, spFill, 15, true);
    }
    // Full SP shows the max banner in place of the digits.
    if (f[p].sp == 100) {
      s.Draw("SpMaxImages", p, p == 0 ? 80 : 512, 45);
    } else {
      int sx = (p == 0 ? 96 : 534) + (f[p].sp < 10 ? 0 : f[p].sp < 100 ? 5 : 10);
      s.Number("SpDigitImages", f[p].sp, sx, 46, 11);
    }
    s.Draw("ChargeGaugeImages", 0, left + 23, top + 40);
    s.DrawRect("ChargeGaugeImages", 1, left + 24, top + 40, 0, 0, 30, 7, true);
    if (f[p].combo >= 2) {
      int cx = p == 0 ? (f[p].combo < 10 ? 15 : 45) : 510;
      s.Number("ComboDigitImages", f[p].combo, cx, 70, 30);
      s.Draw("ComboTextImage", 0, cx + 30, 80);
    }
    int cxs = p == 0 ? 60 : 580, sel = f[p].item;
    // Two icons on each side of the selection, offset by ±1 and ±2 modulo 12, are drawn at 60%
    // scale around the selected icon at full size.
    s.DrawScaled("ItemIconImages", (sel + 10) % 12, cxs - 24, 444, 0.6f);
    s.DrawScaled("ItemIconImages", (sel + 11) % 12, cxs - 16, 436, 0.6f);
    s.DrawScaled("ItemIconImages", (sel + 2) % 12, cxs + 24, 444, 0.6f);
    s.DrawScaled("ItemIconImages", (sel + 1) % 12, cxs + 16, 436, 0.6f);
    s.DrawScaled("ItemIconImages", sel, cxs, 420, 1.0f);
    s.Draw("ItemCursorImage", 0, p == 0 ? 21 : 541, 395, true);
    s.Draw("ItemCursorImage", 0, p == 0 ? 89 : 609, 395);
    s.Draw("ItemDigitImages", 3, p == 0 ? 62 : 582, 420);
  }
  // These are the per-item name widths in 30 px units. The underline is 30 * n wide, and player
  // 2's name and line are right-aligned to end at x 532 and 535.
  const int counts[12] = {3, 3, 3, 5, 6, 7, 6, 6, 7, 7, 3, 7};
  for (int p = 0; p < 2; ++p) {
    int n = counts[f[p].item];
    int x = p == 0 ? 101 : 532 - 30 * n;
    s.Text(x, 400, ItemNames[f[p].item], 30);
    s.Box(p == 0 ? Rect{104, 433, 30 * n, 3} : Rect{535 - 30 * n, 433, 30 * n, 3}, Rgb(0xffffff));
  }
}

// One special of one fighter: the sprite cell and what it sends out, at the
// positions the battle uses for a player 1 on column 2, row 2.
struct SpecialShot {
  int character, cell;
  // Object slots left out of an initializer have a null name and are skipped when drawn.
  struct Obj {
    const char* name;
    int cell, x, y;  // absolute screen position
    bool centred;
  } objs[3];
  int fighterDx;  // where the fighter stands now, relative to its start x
};

// Two specials for each of characters 0 to 10, 22 entries in all, which fill four sheets of six
// with four on the last.
const SpecialShot Specials[] = {
    {0, 26, {{"BombImages", 0, 110 + 130 + 45, 150 + 55 - 40, true}}, 0},
    {0, 33, {{"LongSwordImages", 1, 110 + 110, 150 + 70, false}}, 0},
    {1, 25, {{"SmashImages", 0, 110 + 30 - 30, 150 + 9, false}}, 0},
    {1, 32, {{"BlockImages", 9, 224 + 8, 240 - 53, false}}, 0},
    {2, 23, {{"KogarashiImages", 0, 333, 62 + 27, false}, {"KogarashiImages", 1, 333, 124 + 27, false}, {"KogarashiImages", 0, 333, 186 + 27, false}}, 0},
    {2, 31, {{"BambooSpearImage", 0, 512, 188, false}, {"BambooSpearImage", 0, 512, 249, false}, {"BambooSpearImage", 0, 512, 309, false}}, 0},
    {3, 23, {{"MagnumImage", 0, 320, 180, false}, {"MagnumImage", 0, 320, 240, false}, {"MagnumImage", 0, 320, 300, false}}, 0},
    {3, 35, {{"ExplosionImages", 4, 96 * 4 - 61, 59 * 2 + 92, false}}, 0},
    {4, 24, {{"Missile1Images", 0, 110 + 18 + 60, 150 + 33, false}, {"Missile1Images", 0, 110 + 18 + 60, 150 + 153, false}}, 0},
    {4, 33, {{"Missile2Images", 0, 416 - 575 + 30 * 15, 240 - 580 + 30 * 15, false}}, 0},
    {5, 26, {{"HitAreaImage", 0, 320, 240, false}}, 0},
    {5, 36, {{"ExplosionImages", 5, 96 * 6 - 61, 59 * 2 + 92, false}}, 0},
    {6, 25, {{"WaveImages", 2, 110 + 122, 150 + 59, false}}, 0},
    {6, 35, {{"WideSwordImages", 1, 110 + 192 + 97, 150 + 34, false}}, 192},
    {7, 35, {{"RitasizeImages", 2, 120, 304, false}}, 0},
    {7, 23, {{"DreamSwordImages", 1, 62 + 150, 70 + 120, false}}, 0},
    {8, 25, {{"WideSwordImages", 1, 62 + 260, 70 + 100, false}}, 0},
    {8, 35, {{"HitAreaImage", 0, 320, 240, false}}, 100},
    {9, 27, {{"HitAreaImage", 0, 416, 240, false}}, 192},
    {9, 33, {{"WideSwordImages", 1, 110 + 96 * 4 - 11, 150 + 34, false}}, 96 * 4},
    {10, 25, {{"SpecialChargeShotImages", 1, 110 + 137, 240 - 45, false}}, 0},
    {10, 34, {{"ShurikenImages", 2, 420, 240 - 30, false}}, 0},
};

// Always draws stage 0 with plain panels. The fighter stands as player 1 on column 2, row 2,
// shifted by fighterDx, facing player 2's character 0 sheet one column right of its battle home.
void SpecialScene(Screen& s, const SpecialShot& sp) {
  StageBackground(s, 0, 130, 3, 200);
  for (int row = 1; row <= 3; ++row) {
    for (int col = 1; col <= 6; ++col) s.Draw("PanelImages", col >= 4 ? 1 : 0, 96 * col - 64, 60 * row + 120);
  }
  bool large = sp.character == 7 || sp.character == 8;
  char name[40];
  std::snprintf(name, sizeof name, "CharacterSheets[%d][0]", sp.character);
  s.Draw("ShadowImage", 0, 128, 240);
  s.Draw(name, sp.cell, (large ? 62 : 110) + sp.fighterDx, large ? 70 : 150);
  s.Draw("CharacterSheets[0][1]", 1, 350 + 96, 150, true);
  for (const auto& o : sp.objs) {
    if (!o.name) continue;
    s.Draw(o.name, o.cell, o.x, o.y);
  }
}

// Writes the picture and reports the path, adding a failure note, then returns the write result.
bool Save(Screen& s, const std::string& out, const char* name) {
  std::string path = out + "/" + name;
  bool ok = WritePng(path, s.Picture());
  std::printf("preview: %s%s\n", path.c_str(), ok ? "" : " (failed)");
  return ok;
}

}  // namespace

// Every catalogue image is loaded into the map by handle name. If any file can't be read, the
// function returns 1 before any preview is written. It then composes each screen in turn and
// returns 0 once all have been attempted.
int RunPreview(const std::string& assetsDir, const std::string& out) {
  std::map<std::string, Loaded> assets;
  for (int i = 0; i < CatalogueImageCount; ++i) {
    Loaded l;
    l.entry = &CatalogueImages[i];
    if (!ReadPng(assetsDir + "/" + CatalogueImages[i].path, l.picture)) {
      std::fprintf(stderr, "preview: cannot read %s\n", CatalogueImages[i].path);
      return 1;
    }
    // Entries are keyed by handle name, so the scenes above look pictures up by that name.
    assets[CatalogueImages[i].handleName] = std::move(l);
  }

  {  // Title.
    Screen s(assets);
    s.Draw("TitleBackgroundImage", 0, 0, 0);
    s.Draw("TitleLogoImage", 0, 0, 0);
    s.Draw("TitleTextImage", 0, 181, 360);
    s.Text(580, 465, "Ver 1", 15);
    Save(s, out, "title.png");
  }
  {  // Selection: characters.
    Screen s(assets);
    s.Draw("CharacterSelectImage", 0, 0, 0);
    s.Draw("CharacterIconImages", 2, 3, 283);
    s.Draw("CharacterIconImages", 15 + 7, 323, 283, false, 127 / 255.0f);
    s.Draw("SelectCursorImages", 0, 107 * 2 + 3, 105 * 0 + 146);
    s.Draw("SelectCursorImages", 1, 107 * 1 + 52, 105 * 1 + 146);
    Save(s, out, "select_characters.png");
  }
  {  // Selection: control types (step 1).
    Screen s(assets);
    s.Draw("CharacterSelectImage", 0, 0, 0);
    s.Draw("ControlSelectImage", 0, 0, 0);
    s.Text(0, 75, "操作のタイプを選択してください(キーボードでの操作になります)", 15);
    s.Text(0, 90, "「←」「→」で操作のタイプを切替　「スペースキー」で決定　「ESCキー」で戻る", 15);
    s.Text(321, 315, "プレイヤー2の操作タイプを選択中", 15, Rgb(0x4060ff));
    s.Text(321, 330, "※ｷｰﾎﾞｰﾄﾞを選択することはできません", 15);
    const char* kb[] = {"プレイヤー1の操作タイプ：キーボード", "ショット　　　　　　　 ：Cキー", "チャージショット　　　 ：Cキー長押し",
                        "特殊攻撃　　　　　　　 ：Xキー", "必殺技　　　　　　　　 ：Zキー", "アイテム使用　　　　　 ：Sキー",
                        "アイテム切替　　　　　 ：Aキー、Dキー", "スタートボタン　　　　 ：スペースキー"};
    for (int k = 0; k < 8; ++k) s.Text(1, 345 + 15 * k, kb[k], 15);
    s.Text(321, 345, "プレイヤー2の操作タイプ：CPU", 15);
    s.Text(321, 375, "※両方が「CPU」を選択した場合", 15);
    s.Text(321, 390, "ポーズなどの入力は", 15);
    s.Text(321, 405, "「キーボード」と同じになります", 15);
    s.Draw("SelectCursorImages", 0, 150, 280);
    s.Draw("SelectCursorImages", 1, 120 * 2 + 200, 280);
    Save(s, out, "select_control.png");
  }
  {  // Selection: stage.
    Screen s(assets);
    s.Draw("CharacterSelectImage", 0, 0, 0);
    s.Draw("CharacterIconImages", 0, 3, 283);
    s.Draw("CharacterIconImages", 15 + 8, 323, 283);
    s.Draw("StageSelectImage", 0, 0, 0);
    s.Text(0, 75, "ステージを選択してください", 15);
    s.Text(0, 300, "鉄ステージ", 15);
    s.Text(0, 315, "パネルの種類:鉄", 15);
    s.Text(0, 330, "説明　　　　:パネルの上に乗り続けている間、稀に痺れます", 15);
    s.Draw("SelectCursorImages", 2, 80 * 3 + 15, 168);
    Save(s, out, "select_stage.png");
  }
  // Battles on every stage, every fighter appearing once at least.
  const int pairs[6][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 0}};
  for (int stage = 0; stage < 6; ++stage) {
    Screen s(assets);
    int kinds[3][6];
    for (int r = 0; r < 3; ++r) {
      // Stage 0 mixes all six panel kinds along diagonals, while the other stages use the stage
      // number as every panel's kind.
      for (int c = 0; c < 6; ++c) kinds[r][c] = stage == 0 ? (r + c) % 6 : stage;
    }
    // Player 2 starts at 230 of 1000 HP, which is below the 250 threshold, so the low-HP window
    // cell is used, and at 100 SP, so the max banner shows.
    FighterView f[2] = {{pairs[stage][0], 2, 2, 1000, 1000, 40, 12, stage, 0},
                        {pairs[stage][1], 5, 2, 230, 1000, 100, 3, (stage + 5) % 12, 0}};
    BattleScene(s, stage, f, kinds, false);
    char name[32];
    std::snprintf(name, sizeof name, "battle_stage%d.png", stage);
    Save(s, out, name);
  }
  {  // Effects and the pause menu.
    Screen s(assets);
    int kinds[3][6] = {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {0, 0, 0, 0, 0, 0}};
    FighterView f[2] = {{3, 1, 3, 1400, 1400, 70, 0, 9, 24}, {7, 5, 1, 500, 800, 20, 15, 10, 34}};
    BattleScene(s, 0, f, kinds, true);
    Save(s, out, "battle_effects.png");
    // The pause frame reuses the effects picture that was just saved and dims it with half-alpha
    // black.
    s.Box({0, 0, 640, 480}, Rgb(0x000000, 0.5f));
    s.Draw("PauseBackgroundImage", 0, 180, 120);
    s.Draw("PauseCursorImages", 1, 200, 169 + 58);
    Save(s, out, "battle_pause.png");
  }
  {  // Phase banners.
    // The same scene is composed three times so that each banner lands on an unmarked copy.
    int kinds[3][6] = {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
    FighterView f[2] = {{9, 2, 2, 800, 800, 0, 0, 0, 0}, {2, 5, 2, 800, 800, 0, 0, 0, 0}};
    Screen a(assets);
    BattleScene(a, 4, f, kinds, false);
    a.Draw("BattleReadyImage", 0, 120, 170);
    a.DrawRect("ReadyGaugeImage", 0, 156, 284, 0, 0, 150, 10, false);
    Save(a, out, "battle_ready.png");
    Screen b(assets);
    BattleScene(b, 4, f, kinds, false);
    b.Draw("BattleStartImage", 0, 145, 140);
    Save(b, out, "battle_start.png");
    Screen c(assets);
    BattleScene(c, 4, f, kinds, false);
    c.Draw("BattleEndImage", 0, 100, 175);
    Save(c, out, "battle_end.png");
  }
  {  // Specials, two per fighter, shown at half size six to a sheet.
    int count = int(sizeof(Specials) / sizeof(Specials[0]));
    // Sheets run until every special is placed. Each scene is scaled to 320 x 240 and set into a
    // two-column, three-row grid on a 640 x 720 board.
    for (int sheet = 0; sheet * 6 < count; ++sheet) {
      Canvas board(640, 720);
      for (int k = 0; k < 6 && sheet * 6 + k < count; ++k) {
        Screen one(assets);
        SpecialScene(one, Specials[sheet * 6 + k]);
        board.PasteScaled(one.Picture(), {(k % 2) * 320, (k / 2) * 240, 320, 240}, board.All());
      }
      char name[32];
      std::snprintf(name, sizeof name, "specials%d.png", sheet);
      std::string path = out + "/" + name;
      // This write's result is not checked, and the path is printed either way.
      WritePng(path, board);
      std::printf("preview: %s\n", path.c_str());
    }
  }
  for (int who = 0; who < 2; ++who) {  // Result.
    Screen s(assets);
    s.Draw("TitleBackgroundImage", 0, 0, 0);
    // who selects both the character picture and the cursor, text and file name for each of the
    // two results.
    s.Draw("ResultCharacterImages", who == 0 ? 8 : 14 + 2, 210, 30);
    s.Draw("ResultUiImage", 0, 0, 0);
    s.Draw("ResultCursorImages", who, 80, 115 + 85 * who);
    s.Draw("ResultTextImages", who, 156, 400);
    Save(s, out, who == 0 ? "result_p1.png" : "result_p2.png");
  }
  return 0;
}

}  // namespace assetgen
