// Everything that shows a fighter: the sprite sheets, the selection icons,
// the HUD character windows, the name plates and the result portraits.
#include <cmath>
#include <cstdio>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/characters.h"
#include "tools/assetgen/text.h"

namespace assetgen {

const char* const CharacterNames[11] = {"ジョン・ドゥ", "ナックロウ", "かぐや", "マグナリアン", "Mk-21", "素体くん",
                                        "グンマー", "ギアーズ", "剛", "仕事忍", "圧縮形式"};

namespace {

const int CharacterHp[11] = {1000, 1000, 800, 1400, 1000, 1000, 1000, 800, 1000, 800, 0};
const char* const SpecialMoveNames[11] = {"ロングソード", "ブロックオン", "竹槍", "パリフレクション", "ボーリーメテオ",
                                          "アッドキャノン", "デブリカット", "ミディス", "刺突", "キリサメ", "？？？"};
const char* const KitLines[11] = {"爆弾投げ / 剣",    "剛拳",          "木枯らしの扇",  "狙撃魔法 / 反撃",
                                  "ミサイル",         "キャノン",      "投げ刃",        "波動",
                                  "大太刀",           "瞬斬",          "ランダム"};

// Paints a bust facing right into a scratch canvas and copies it in,
// mirrored when the fighter should face left.
void Bust(Canvas& dst, Rect area, int character, int team, Face face, Vec headAt, float scale, bool faceLeft,
          bool victory = false) {
  // The scratch canvas matches the area, so the bust is laid out in area-local coordinates and
  // clipped to the area before it is pasted at area.x, area.y.
  Canvas tmp(area.w, area.h);
  Vec head = HeadOffset(character);
  // The paste mirrors a left-facing bust, so the head's x is reflected across the area width
  // before painting; e.g. area.w 300 and headAt.x 92 paint the head at x 208.
  Vec local = faceLeft ? Vec{area.w - headAt.x, headAt.y} : headAt;
  // The anchor is the ground point that puts the character's scaled head offset exactly on the
  // wanted head spot.
  Vec anchor = local - head * scale;
  PaintFighterBust(tmp, tmp.All(), character, team, face, anchor, scale, victory);
  dst.Paste(tmp, area.x, area.y, area, faceLeft);
}

void CardBackground(Canvas& c, Rect r, int team, float glow) {
  // The background runs from the team colour, blended a third of the way into the darkened team
  // colour at the top, down to that darkened colour at the bottom.
  Color dark = Mix(TeamDark(team), Rgb(0x10121c), 0.45f);
  c.VerticalGradient(r, Mix(TeamColor(team), dark, 0.35f), dark);
  // Diagonal speed stripes.
  for (int k = 0; k < 8; ++k) {
    // k runs 0..7, so the eight stripes step r.w / 7 apart from the left edge to the right edge;
    // each is 14 px wide and slants 30 px left by the bottom.
    float x = r.x + k * r.w / 7.0f;
    Shape band = PolygonShape({{x, float(r.y)}, {x + 14, float(r.y)}, {x - 30, float(r.y + r.h)}, {x - 44, float(r.y + r.h)}});
    c.Fill(band, WithAlpha(Rgb(0xffffff), 0.05f), r);
  }
  // A glow of 0 or less skips the team-coloured glow, which sits just above the card's centre.
  if (glow > 0) c.Glow({r.x + r.w * 0.5f, r.y + r.h * 0.45f}, r.w * 0.6f, WithAlpha(TeamColor(team), glow), r, true);
}

void Frame(Canvas& c, Rect r, Color col, float w) {
  // The box is shrunk by half the stroke width so the whole stroke stays inside r.
  c.Stroke(BoxShape({r.x + r.w / 2.0f, r.y + r.h / 2.0f}, r.w / 2.0f - w / 2, r.h / 2.0f - w / 2, 3), w, col, r);
}

// The portrait window's outline: its cell with the lower corner toward the
// gauges cut away (the window is drawn at x 4 for player 1 and x 547 for
// player 2, mirror images of each other).
Shape PortraitOutline(Rect r, int team, float inset) {
  // The notch position is given in screen pixels; subtracting 4 moves it into the cell's own
  // coordinates.
  const float nx = PortraitNotchX - 4, ny = PortraitNotchY - 4;  // in the cell
  // Player 1 measures x from the cell's left edge and player 2 from its right, which mirrors the
  // shape.
  auto X = [&](float x) { return team == 0 ? r.x + x : r.x + r.w - x; };
  const float y0 = r.y + inset, y1 = r.y + r.h - inset, yn = r.y + ny + inset;
  // The six points run along the top, down the far side to the notch height, inward to the notch
  // x, down to the bottom and back; inset pulls every edge inward by the same amount.
  return PolygonShape({{X(inset), y0}, {X(r.w - inset), y0}, {X(r.w - inset), yn}, {X(nx + inset), yn},
                       {X(nx + inset), y1}, {X(inset), y1}});
}

// Clears everything outside the outline (soft at its edge), then strokes it.
void NotchedFrame(Canvas& c, Rect r, int team, Color col, float w) {
  const Shape outside = PortraitOutline(r, team, 0);
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      // Distance is negative inside the outline; pixels more than half a pixel inside are kept
      // untouched.
      const float d = outside.Distance({x + 0.5f, y + 0.5f});
      if (d <= -0.5f) continue;
      // Across the one-pixel band around the edge the kept fraction falls linearly from 1 to 0;
      // anything half a pixel or more outside is cleared.
      const float keep = d >= 0.5f ? 0 : 0.5f - d;
      float* p = c.At(x, y);
      // All four channels are scaled, so colour and alpha fade together.
      for (int k = 0; k < 4; ++k) p[k] *= keep;
    }
  }
  // The stroke follows the outline inset by half its width, so its outer edge lies on the cut
  // line.
  c.Stroke(PortraitOutline(r, team, w / 2), w, col, r);
}

}  // namespace

Canvas MakeCharacterSheet(const ImageEntry& e) {
  int character = 0, team = 0;
  // The character and team come from the handle's indices, e.g. "CharacterSheets[3][1]" gives
  // character 3, team 1; if parsing fails they stay 0.
  std::sscanf(e.handleName, "CharacterSheets[%d][%d]", &character, &team);
  Canvas c = NewSheet(e);
  // Each cell index is passed on as the frame to paint.
  for (int i = 0; i < e.cells; ++i) PaintFighterCell(c, CellRect(e, i), character, team, i);
  return c;
}

Canvas MakeCharacterIcons(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    // Each row is a team and each column a character; columns from 11 on get a question mark and
    // "？？？" in place of a fighter.
    int team = i / e.columns, ch = i % e.columns;
    bool left = team == 0;
    CardBackground(c, r, team, 0.25f);
    if (ch < 11) {
      Bust(c, r, ch, team, Face::Fierce, {left ? 92.0f : 92.0f, 58}, 2.5f, !left);
    } else {
      TextStyle q{120, Rgb(0xffffff, 0.35f), Rgb(0xffffff, 0.15f)};
      DrawText(c, "?", r.x + (left ? 92 : r.w - 92), r.y + 20, q, r, Align::Centre);
    }
    // Name and kit on the free side.
    float tx = left ? r.x + 176 : r.x + 12;
    // The dark box starts 6 px left of the text and is 132 px wide, wider than the 124 px the
    // texts are fitted into.
    Rect textBox = {int(tx) - 6, r.y + 30, 132, 128};
    c.Fill(BoxShape({textBox.x + textBox.w / 2.0f, textBox.y + textBox.h / 2.0f}, textBox.w / 2.0f, textBox.h / 2.0f, 6),
           Rgb(0x0a0c14, 0.55f), r);
    const char* name = ch < 11 ? CharacterNames[ch] : "？？？";
    TextStyle ns = FitText(name, TextStyle{24, Rgb(0xffffff), Rgb(0xd8e0ff), Rgb(0x101018), 2, true}, 124);
    DrawText(c, name, tx, r.y + 38, ns, r);
    TextStyle small{13, Rgb(0xffe8a0), Rgb(0xffd070), Rgb(0x101018), 1};
    char hp[32];
    // An HP of 0, as in the last entry of CharacterHp, is shown as unknown.
    if (ch < 11 && CharacterHp[ch] > 0) {
      std::snprintf(hp, sizeof hp, "HP %d", CharacterHp[ch]);
    } else {
      std::snprintf(hp, sizeof hp, "HP ？？？");
    }
    DrawText(c, hp, tx, r.y + 78, small, r);
    TextStyle kit{12, Rgb(0xffffff), Rgb(0xe0e0e0), Rgb(0x101018), 1};
    if (ch < 11) {
      DrawText(c, KitLines[ch], tx, r.y + 100, FitText(KitLines[ch], kit, 124), r);
      DrawText(c, SpecialMoveNames[ch], tx, r.y + 120, FitText(SpecialMoveNames[ch], kit, 124), r);
    }
    Frame(c, r, TeamColor(team), 3);
  }
  return c;
}

Canvas MakeCharacterWindows(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    int row = i / e.columns, ch = i % e.columns;
    // Three rows per team: rows 0-2 are player 1 and 3-5 player 2, e.g. row 4 is player 2 in its
    // combo mood.
    int team = row / 3, mood = row % 3;  // 0 normal, 1 combo, 2 low HP
    Color bg = mood == 2 ? Rgb(0x5a1018) : Mix(TeamDark(team), Rgb(0x181c2c), 0.4f);
    c.VerticalGradient(r, Shade(bg, 1.25f), Shade(bg, 0.6f));
    if (mood == 1) {
      // Twelve rays 30 degrees apart, each a thin triangle 0.24 rad wide and 70 px long from just
      // below the centre.
      for (int k = 0; k < 12; ++k) {
        Vec o = {r.x + r.w * 0.5f, r.y + r.h * 0.55f};
        Vec d = Rotate({1, 0}, k * Pi / 6);
        c.Fill(PolygonShape({o, o + Rotate(d, 0.12f) * 70, o + Rotate(d, -0.12f) * 70}), Rgb(0xffd040, 0.35f), r);
      }
    }
    if (ch < 11) {
      Face face = mood == 0 ? Face::Normal : (mood == 1 ? Face::Grin : Face::Hurt);
      // Player 2's busts are mirrored to face left.
      Bust(c, r, ch, team, face, {44, 30}, IsLargeFighter(ch) ? 2.0f : 2.1f, team == 1);
      if (mood == 2) c.Tint(r, Rgb(0xff5040), 0.18f);
    }
    const Color frame = mood == 2 ? Rgb(0xff4040) : (mood == 1 ? Rgb(0xffd040) : TeamColor(team));
    // The frame colour shows the mood: red at low HP, gold in a combo, the team colour otherwise.
    NotchedFrame(c, r, team, frame, 2.5f);
  }
  return c;
}

Canvas MakeCharacterNames(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    int team = i / e.columns, ch = i % e.columns;
    bool left = team == 0;
    // A slanted plate that fades toward the character window side.
    Shape plate = left ? PolygonShape({{float(r.x), float(r.y)}, {r.x + r.w - 1.0f, float(r.y)},
                                       {r.x + r.w - 12.0f, r.y + r.h - 1.0f}, {float(r.x), r.y + r.h - 1.0f}})
                       : PolygonShape({{r.x + 1.0f, float(r.y)}, {float(r.x + r.w), float(r.y)},
                                       {float(r.x + r.w), r.y + r.h - 1.0f}, {r.x + 12.0f, r.y + r.h - 1.0f}});
    // Player 1's plate has its lower right corner pulled in by 12 px, player 2's its lower left,
    // so the slant faces the same way on each side.
    c.Draw(plate, Flat(Mix(TeamColor(team), Rgb(0x101018), 0.25f), 1.0f), r);
    // A 5 px tall faint white strip along the plate's top edge.
    c.Fill(BoxShape({r.x + r.w / 2.0f, r.y + 3.0f}, r.w / 2.0f, 2.5f), Rgb(0xffffff, 0.18f), r);
    if (ch < 11) {
      TextStyle ts{14, Rgb(0xffffff), Rgb(0xe0e6ff), Rgb(0x101018), 1, true};
      // Player 1's name is left aligned 28 px in; player 2's is right aligned 30 px from the right
      // edge.
      if (left) {
        DrawText(c, CharacterNames[ch], r.x + 28, r.y + 1, ts, r);
      } else {
        DrawText(c, CharacterNames[ch], r.x + r.w - 30, r.y + 1, ts, r, Align::Right);
      }
    }
  }
  return c;
}

Canvas MakeResultCharacters(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  for (int i = 0; i < e.cells; ++i) {
    Rect r = CellRect(e, i);
    int team = i / e.columns, ch = i % e.columns;
    // Cells past the eleven characters stay transparent.
    if (ch >= 11) continue;
    // A burst of light in the winner's colour behind the winner.
    Vec m = {r.x + 230.0f, r.y + 210.0f};
    // Eighteen rays 20 degrees apart, turned 0.1 rad, each 0.14 rad wide and 230 px long.
    for (int k = 0; k < 18; ++k) {
      Vec d = Rotate({1, 0}, k * Pi / 9 + 0.1f);
      c.Fill(PolygonShape({m, m + Rotate(d, 0.07f) * 230, m + Rotate(d, -0.07f) * 230}), WithAlpha(Shade(TeamColor(team), 1.3f), 0.22f), r);
    }
    c.Glow(m, 220, WithAlpha(TeamColor(team), 0.9f), r);
    c.Glow(m + Vec{0, -20}, 120, WithAlpha(Rgb(0xffffff), 0.5f), r);
    float scale = IsLargeFighter(ch) ? 3.1f : 3.2f;
    // The victory flag and the grin give the winning pose; player 2 again faces left.
    Bust(c, r, ch, team, Face::Grin, {228, 120}, scale, team == 1, true);
  }
  return c;
}

}  // namespace assetgen
