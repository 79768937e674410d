// The front-end screens: title, the selection screen with its control-type
// and stage panels, the cursors, and the result screen.
#include <cmath>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/characters.h"
#include "tools/assetgen/text.h"

namespace assetgen {

void PaintMenuEntry(Canvas& c, Rect r, const char* text, bool lit, Color accent);

namespace {

const Color Ink = {0.06f, 0.05f, 0.09f, 1};

// Converts a top-left rectangle into the centre and half-extents that BoxShape takes. For example,
// {64, 100, 268, 270} becomes centre (198, 235) with half-sizes 134 and 135.
Shape RoundRect(Rect r, float round) {
  return BoxShape({r.x + r.w / 2.0f, r.y + r.h / 2.0f}, r.w / 2.0f, r.h / 2.0f, round);
}

// Draws the vertical gradient first, then 14 faint white stripes over it at 2.5% alpha each.
void Backdrop(Canvas& c, Color top, Color bottom) {
  c.VerticalGradient(c.All(), top, bottom);
  Rect all = c.All();
  for (int k = 0; k < 14; ++k) {
    // Each stripe is 26 px wide and slants 200 px to the right over 480 rows, so stripe k runs
    // from x = -200 + 70k at the top to 70k at the bottom. Starting at -200 lets the first stripes
    // enter from the left edge.
    float x = -200 + k * 70.0f;
    c.Fill(PolygonShape({{x, 0}, {x + 26, 0}, {x + 226, 480}, {x + 200, 480}}), Rgb(0xffffff, 0.025f), all);
  }
}

// Draws a slanted dark banner 44 px tall starting at y, with a 4 px gold underline. The title goes
// 18 px in and 7 px below y.
void Header(Canvas& c, const char* title, int y) {
  Rect all = c.All();
  c.Fill(PolygonShape({{0, float(y)}, {420, float(y)}, {392, y + 44.0f}, {0, y + 44.0f}}), Rgb(0x0c1024, 0.85f), all);
  c.Fill(PolygonShape({{0, y + 44.0f}, {392, y + 44.0f}, {390, y + 48.0f}, {0, y + 48.0f}}), Rgb(0xf0c040), all);
  DrawText(c, title, 18, y + 7, TextStyle{26, Rgb(0xffffff), Rgb(0xb8d0ff), Ink, 2, true, {2, 2}}, all);
}

void DarkBand(Canvas& c, Rect r, float alpha) {
  c.Fill(RoundRect(r, 4), Rgb(0x080a14, alpha), c.All());
}

// A tiny picture of a stage for the stage menu.
void StageThumb(Canvas& c, Rect r, int entry) {
  // Entries 0 to 7 index bg, and entry 7 is drawn as a "?" tile. kinds has only six colours, so
  // entries 0 to 5 use their own colour and entry 6 mixes colours. The caller must keep entry
  // within 0 to 7.
  const int bg[8] = {0x14204a, 0x5a180c, 0x0c3a6a, 0x3a4048, 0xf0e8c8, 0x1a0a2a, 0x303040, 0x202030};
  const int kinds[6] = {0x9aa6bc, 0xe0602a, 0x2f8ce0, 0x8c949e, 0xf4e8b0, 0x4a2a6a};
  c.Fill(RoundRect(r, 4), Rgb(bg[entry]), c.All());
  if (entry == 7) {
    DrawText(c, "?", r.x + r.w / 2.0f, r.y + 6, TextStyle{40, Rgb(0xffffff), Rgb(0xf0c040), Ink, 2, true}, r, Align::Centre);
  } else {
    // Draws a 3 by 6 panel grid that spans 69 by 55 px from the thumbnail corner. The left three
    // columns are edged red and the right three blue, like the two halves of the battle field.
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 6; ++col) {
        // For entry 6, each panel picks one of the six kinds by hashing its row and column with
        // salt 9.
        int kind = entry == 6 ? int(Hash01(row, col, 9) * 6) : entry;
        Rect p = {r.x + 4 + col * 11, r.y + 26 + row * 10, 10, 9};
        c.FillRect(p, Rgb(col < 3 ? 0xd8343a : 0x3a6ee0));
        // The inner block leaves a 1 px frame on three sides and 2 px at the bottom, so the team
        // colour shows as a thicker lower lip.
        c.FillRect({p.x + 1, p.y + 1, p.w - 2, p.h - 3}, Rgb(kinds[kind]));
      }
    }
  }
  // The outline is stroked last so that it sits over the panels and the "?" text.
  c.Stroke(RoundRect(r, 4), 1.5f, Rgb(0xc8d0e8), c.All());
}

// Pictograms of the control types.
void ControlIcon(Canvas& c, Vec m, int type) {
  Rect all = c.All();
  Style s;
  s.outline = Ink, s.outlineWidth = 1.6f, s.highlight = 1.35f, s.shadow = 0.75f;
  if (type == 0) {  // keyboard
    s.fill = Rgb(0xd8dce8);
    c.Draw(BoxShape(m, 36, 18, 4), s, all);
    for (int row = 0; row < 3; ++row) {
      // Three rows of seven keys at 9 px spacing, centred on m: x runs from -27 to +27 and rows
      // sit at -9, -1 and +7.
      for (int k = 0; k < 7; ++k) c.Fill(BoxShape(m + Vec{-27.0f + k * 9, -9.0f + row * 8}, 3.2f, 2.6f, 0.8f), Rgb(0x5a6070), all);
    }
    c.Fill(BoxShape(m + Vec{0, 13}, 16, 2.4f, 0.8f), Rgb(0x5a6070), all);
  } else if (type == 1) {  // game pad
    s.fill = Rgb(0x3a3e4a);
    c.Draw(CapsuleShape(m + Vec{-18, 2}, m + Vec{18, 2}, 14, 14), s, all);
    c.Fill(BoxShape(m + Vec{-18, 2}, 7, 2.2f), Rgb(0xd0d4e0), all);
    c.Fill(BoxShape(m + Vec{-18, 2}, 2.2f, 7), Rgb(0xd0d4e0), all);
    const int bc[4] = {0x40c060, 0xe04040, 0x4070e0, 0xe0a0d0};
    // The four face buttons sit around the right grip, placed by rotating (0, -6) through quarter
    // turns.
    for (int k = 0; k < 4; ++k) c.Fill(CircleShape(m + Vec{18, 2} + Rotate({0, -6}, k * Pi / 2), 2.6f), Rgb(bc[k]), all);
  } else {  // computer: a chip
    s.fill = Rgb(0x2a5a4a);
    for (int k = 0; k < 5; ++k) {
      // Five pins on each of the top and bottom edges are drawn before the body so that the body
      // covers their inner ends.
      c.Fill(BoxShape(m + Vec{-16.0f + k * 8, -20}, 1.6f, 4), Rgb(0xd0b050), all);
      c.Fill(BoxShape(m + Vec{-16.0f + k * 8, 20}, 1.6f, 4), Rgb(0xd0b050), all);
    }
    c.Draw(BoxShape(m, 22, 17, 3), s, all);
    DrawText(c, "AI", m.x, m.y - 11, TextStyle{18, Rgb(0xa0ffd0), Rgb(0x60e0a0), Ink, 1, true}, all, Align::Centre);
  }
}

// Draws an upward-pointing tag whose tip touches the top centre of cell r. It is 44 px wide and
// reaches 30 px down, with the label centred inside and all drawing clipped to r.
void Tag(Canvas& c, Rect r, const char* text, Color col) {
  Vec m = {r.x + r.w / 2.0f, float(r.y)};
  Style s;
  s.fill = col, s.outline = Ink, s.outlineWidth = 1.6f, s.highlight = 1.4f, s.shadow = 0.75f;
  c.Draw(PolygonShape({m + Vec{0, 1}, m + Vec{8, 9}, m + Vec{22, 9}, m + Vec{22, 30}, m + Vec{-22, 30}, m + Vec{-22, 9}, m + Vec{-8, 9}}), s, r);
  DrawText(c, text, m.x, m.y + 10, TextStyle{16, Rgb(0xffffff), Rgb(0xffe8e8), Ink, 1, true}, r, Align::Centre);
}

}  // namespace

// ---------------------------------------------------------------------------
// Title
// ---------------------------------------------------------------------------

Canvas MakeTitleBackground(const ImageEntry&) {
  Canvas c(640, 480);
  Backdrop(c, Rgb(0x0a0c24), Rgb(0x3a1240));
  Rect all = c.All();
  Vec m = {320, 210};
  // There are 24 rays, one every 15 degrees around (320, 210). Each ray is a triangle ±0.06 rad
  // wide and 700 px long, so it reaches past the corners. Colours alternate with k.
  for (int k = 0; k < 24; ++k) {
    Vec d = Rotate({1, 0}, k * Pi / 12);
    c.Fill(PolygonShape({m, m + Rotate(d, 0.06f) * 700, m + Rotate(d, -0.06f) * 700}), Rgb(k % 2 ? 0x3a60c0 : 0xc03a60, 0.08f), all);
  }
  c.Glow(m, 260, Rgb(0x6040a0, 0.5f), all, true);
  // The battle field in perspective at the bottom: red half and blue half.
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 6; ++col) {
      // There are four rows of tiles, each 32 px tall, 36 px apart, starting at y = 330.
      float y0 = 330 + row * 36.0f, y1 = y0 + 32;
      auto X = [&](float x, float y) { return 320 + (x - 320) * (0.6f + (y - 330) / 360.0f); };
      // Six columns 92 px wide at a 96 px step span 32 to 608 before perspective. Columns 0 to 2
      // are red and 3 to 5 are blue.
      float xa = 32 + col * 96.0f, xb = xa + 92;
      Color team = col < 3 ? Rgb(0xd8343a) : Rgb(0x3a6ee0);
      // The tile style is built by an immediately invoked lambda, because it depends on each
      // column's team colour.
      c.Draw(PolygonShape({{X(xa, y0), y0}, {X(xb, y0), y0}, {X(xb, y1), y1}, {X(xa, y1), y1}}), [&] {
        Style s;
        s.fill = Mix(team, Rgb(0x101020), 0.55f), s.outline = Shade(team, 1.2f), s.outlineWidth = 1.5f, s.highlight = 1.3f;
        return s;
      }(), all);
    }
  }
  // Darkens the lower band gradually over the field tiles, reaching 35% black at the bottom edge.
  c.VerticalGradient({0, 300, 640, 180}, Rgb(0x000000, 0), Rgb(0x000000, 0.35f));
  for (int k = 0; k < 60; ++k) {
    // Sixty stars in the top 300 px. Position, size and alpha each use a different salt (81 to
    // 84), so they vary independently per star.
    Vec p = {Hash01(k, 81) * 640, Hash01(k, 82) * 300};
    c.Fill(CircleShape(p, 0.8f + Hash01(k, 83)), Rgb(0xffffff, 0.4f + 0.5f * Hash01(k, 84)), all);
  }
  return c;
}

Canvas MakeTitleLogo(const ImageEntry&) {
  Canvas c(640, 480);
  Rect all = c.All();
  // Two fighters face off under the title.
  Canvas left(260, 300), right(260, 300);
  // Each bust is painted on its own 260 by 300 canvas and then pasted, so it can be placed and
  // clipped as one piece.
  PaintFighterBust(left, left.All(), 0, 0, Face::Fierce, {110, 292}, 2.6f);
  PaintFighterBust(right, right.All(), 1, 1, Face::Fierce, {110, 292}, 2.6f);
  c.Paste(left, -40, 188, all);
  // The right bust passes an extra true flag to Paste and sits 8 px higher than the left one.
  c.Paste(right, 404, 180, all, true);
  // Title.
  c.Fill(PolygonShape({{40, 96}, {620, 84}, {600, 196}, {20, 208}}), Rgb(0x0a0c1a, 0.55f), all);
  TextStyle title{72, Rgb(0xffffff), Rgb(0xffb040), Ink, 5, true, {5, 5}};
  TextStyle plus{64, Rgb(0xff7070), Rgb(0xd02030), Ink, 4, true, {4, 4}};
  int w = TextWidth("KORVANDELIS", title), pw = TextWidth("+", plus);
  // The "+" overlaps the title by 6 px, so the pair's combined width is w + pw - 6. Half of that
  // is taken from 320 to centre both.
  float x0 = 320 - (w + pw - 6) / 2.0f;
  DrawText(c, "KORVANDELIS", x0, 96, title, all);
  // Drawn 12 px higher than the title so the "+" reads as raised.
  DrawText(c, "+", x0 + w - 6, 84, plus, all);
  DrawText(c, "パネルバトル", 320, 180, TextStyle{22, Rgb(0xe0ecff), Rgb(0x90b0ff), Ink, 2, true}, all, Align::Centre);
  return c;
}

Canvas MakeTitleText(const ImageEntry&) {
  Canvas c(278, 40);
  c.Fill(RoundRect({2, 4, 274, 32}, 10), Rgb(0x0a0c1a, 0.6f), c.All());
  // x = 139 is half the 278 px canvas width, so the centred text sits in the middle of the rounded
  // box.
  DrawText(c, "PRESS SPACE KEY", 139, 7, TextStyle{22, Rgb(0xffffff), Rgb(0xffe080), Ink, 2, true}, c.All(), Align::Centre);
  return c;
}

// ---------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------

Canvas MakeCharacterSelect(const ImageEntry&) {
  using namespace layout;
  Canvas c(640, 480);
  Backdrop(c, Rgb(0x101838), Rgb(0x201030));
  Rect all = c.All();
  Header(c, "キャラクターセレクト", 12);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 6; ++col) {
      Rect t = {TileX0 + TileStepX * col, TileY0 + TileStepY * row, TileW, TileH};
      // The tiles form a 2 by 6 grid numbered row by row. Indices 0 to 10 are fighters and 11 is
      // the random slot.
      int ch = row * 6 + col;
      Style s;
      s.fill = Rgb(0x1c2440), s.outline = Rgb(0x8a96c0), s.outlineWidth = 1.5f, s.highlight = 1.25f;
      c.Draw(RoundRect(t, 6), s, all);
      // The face area is the tile inset by 3 px and fixed at 69 px tall. The name strip and the
      // cursor slot below are measured from it.
      Rect face = {t.x + 3, t.y + 3, t.w - 6, 69};
      c.VerticalGradient(face, Rgb(0x3a4a80), Rgb(0x1a2040));
      if (ch < 11) {
        Canvas bust(face.w, face.h);
        // Shifts the bust so the fighter's head lands near (48, 30) in the face area whatever its
        // HeadOffset. Large fighters use the smaller scale, 1.6 instead of 1.7.
        Vec head = HeadOffset(ch);
        float scale = IsLargeFighter(ch) ? 1.6f : 1.7f;
        PaintFighterBust(bust, bust.All(), ch, 0, Face::Normal, Vec{48, 30} - head * scale, scale);
        c.Paste(bust, face.x, face.y, face);
      } else {
        DrawText(c, "?", face.x + face.w / 2.0f, face.y + 4, TextStyle{54, Rgb(0xffffff), Rgb(0xf0c040), Ink, 3, true}, face,
                 Align::Centre);
      }
      c.FillRect({face.x, face.y + face.h - 16, face.w, 16}, Rgb(0x080a14, 0.7f));
      const char* name = ch < 11 ? CharacterNames[ch] : "ランダム";
      // FitText scales the name down to fit 4 px inside the face width, for names too long for
      // size 12.
      DrawText(c, name, face.x + face.w / 2.0f, face.y + face.h - 15, FitText(name, TextStyle{12, Rgb(0xffffff), Rgb(0xe0e8ff), Ink, 1, true}, face.w - 4),
               face, Align::Centre);
      // Cursor slots: 1P on the left half, 2P on the right.
      Rect slot = {t.x + 3, t.y + 74, t.w - 6, 27};
      c.FillRect(slot, Rgb(0x0a0c18, 0.8f));
      // A 1 px divider at the tile's centre splits the slot into the 1P and 2P halves.
      c.FillRect({t.x + t.w / 2, slot.y + 3, 1, slot.h - 6}, Rgb(0x5a648a));
    }
  }
  // Where the chosen fighters' cards appear.
  for (int p = 0; p < 2; ++p) {
    // The two cards are 313 px wide at x = 3 and x = 323, filling the area from y = 283 down to
    // 476.
    Rect card = {p == 0 ? 3 : 323, 283, 313, 193};
    c.Fill(RoundRect(card, 6), Mix(TeamDark(p), Rgb(0x0a0c18), 0.6f), all);
    // A large translucent "1P" or "2P" marks each empty card.
    DrawText(c, p == 0 ? "1P" : "2P", card.x + card.w / 2.0f, card.y + 60, TextStyle{60, WithAlpha(TeamColor(p), 0.5f), WithAlpha(TeamColor(p), 0.3f)},
             all, Align::Centre);
  }
  return c;
}

Canvas MakeControlSelect(const ImageEntry&) {
  using namespace layout;
  Canvas c(640, 480);
  Backdrop(c, Rgb(0x0c1430), Rgb(0x181028));
  Rect all = c.All();
  Header(c, "操作タイプ選択", 12);
  DarkBand(c, {0, 72, 640, 36}, 0.8f);
  const char* names[3] = {"キーボード", "PS2", "CPU"};
  for (int t = 0; t < 3; ++t) {
    Rect box = {ControlX0 + ControlStep * t, ControlY, ControlW, ControlH};
    Style s;
    s.fill = Rgb(0x222c50), s.outline = Rgb(0xb8c4e8), s.outlineWidth = 2, s.highlight = 1.3f;
    c.Draw(RoundRect(box, 8), s, all);
    // The icon is centred 46 px below the box top, with the name drawn 86 px below it.
    ControlIcon(c, {box.x + box.w / 2.0f, box.y + 46.0f}, t);
    DrawText(c, names[t], box.x + box.w / 2.0f, box.y + 86, FitText(names[t], TextStyle{18, Rgb(0xffffff), Rgb(0xd0dcff), Ink, 2, true}, box.w - 8),
             all, Align::Centre);
    // The slots the two cursors land in, just under the box.
    c.FillRect({box.x + 2, 280, 46, 30}, Rgb(0x080a14, 0.6f));
    c.FillRect({box.x + 52, 280, 46, 30}, Rgb(0x080a14, 0.6f));
  }
  // Help columns.
  for (int p = 0; p < 2; ++p) {
    Rect col = {p == 0 ? 0 : 320, 312, 320, 164};
    c.Fill(RoundRect({col.x + 2, col.y, col.w - 4, col.h}, 6), Rgb(0x080a14, 0.8f), all);
    // A 3 px strip in the team colour tops each player's help column.
    c.FillRect({col.x + 2, col.y, col.w - 4, 3}, TeamColor(p));
  }
  return c;
}

Canvas MakeStageSelect(const ImageEntry&) {
  using namespace layout;
  Canvas c(640, 480);
  Backdrop(c, Rgb(0x0c1430), Rgb(0x181028));
  Rect all = c.All();
  Header(c, "ステージ選択", 12);
  DarkBand(c, {0, 72, 640, 22}, 0.8f);
  const char* labels[8] = {"ノーマル", "炎", "水", "鉄", "光", "闇", "変", "ランダム"};
  for (int k = 0; k < 8; ++k) {
    // Thumbnails sit 12 px left of their StageX0 + StageStep × k slot. The cursor slot drawn below
    // uses the unshifted x.
    Rect t = {StageX0 + StageStep * k - 12, StageY, StageW, StageH};
    StageThumb(c, t, k);
    c.FillRect({StageX0 + StageStep * k, 168, 50, 32}, Rgb(0x080a14, 0.5f));
    // Labels are centred under the shifted thumbnail and shrunk to fit 76 px.
    DrawText(c, labels[k], t.x + t.w / 2.0f, 206, FitText(labels[k], TextStyle{14, Rgb(0xffffff), Rgb(0xd0dcff), Ink, 1, true}, 76), all,
             Align::Centre);
  }
  DarkBand(c, {0, 294, 640, 56}, 0.82f);
  // Below the descriptions the panel thins out, so the two chosen fighters'
  // cards underneath stay in view while the stage is picked.
  for (int y = 352; y < 480; ++y) {
    // Linear from 1.0 at y = 352 to 0.3 at y = 380, then constant 0.3. For example, y = 366 gives
    // 1 - 0.5 × 0.7 = 0.65.
    float keep = y < 380 ? 1.0f - (y - 352) / 28.0f * 0.7f : 0.3f;
    for (int x = 0; x < 640; ++x) {
      float* p = c.At(x, y);
      // Scales all four floats of the pixel by the same factor.
      for (int k = 0; k < 4; ++k) p[k] *= keep;
    }
  }
  return c;
}

Canvas MakeSelectCursor(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  Tag(c, CellRect(e, 0), "1P", TeamColor(0));
  Tag(c, CellRect(e, 1), "2P", TeamColor(1));
  Rect r = CellRect(e, 2);
  // The arrow tip is 25 px from the cell's left edge. The head is 40 px wide and the 16 px stem
  // reaches down to y + 30.
  Vec m = {r.x + 25.0f, float(r.y)};
  Style s;
  s.fill = Rgb(0xffd040), s.outline = Ink, s.outlineWidth = 1.8f, s.highlight = 1.4f;
  c.Draw(PolygonShape({m + Vec{0, 2}, m + Vec{20, 22}, m + Vec{8, 22}, m + Vec{8, 30}, m + Vec{-8, 30}, m + Vec{-8, 22}, m + Vec{-20, 22}}), s, r);
  return c;
}

// ---------------------------------------------------------------------------
// Result
// ---------------------------------------------------------------------------

namespace {
// Shared by the result screen and its cursor sheet, so cell k of the cursor matches entry k on the
// screen.
const char* const ResultEntries[3] = {"もう一度戦う", "キャラ選択へ", "タイトルへ"};
}

Canvas MakeResultUi(const ImageEntry&) {
  Canvas c(640, 480);
  Rect all = c.All();
  Header(c, "RESULT", 20);
  c.Fill(RoundRect({64, 100, 268, 270}, 10), Rgb(0x080a18, 0.6f), all);
  // The three entries are unlit at an 85 px pitch from y = 115. The cursor sheet supplies their
  // lit look.
  for (int k = 0; k < 3; ++k) PaintMenuEntry(c, {80, 115 + 85 * k, 236, 58}, ResultEntries[k], false, Rgb(0xe0a030));
  c.Fill(RoundRect({146, 392, 236, 56}, 10), Rgb(0x080a18, 0.7f), all);
  c.Stroke(RoundRect({146, 392, 236, 56}, 10), 1.5f, Rgb(0xf0c040), all);
  return c;
}

Canvas MakeResultCursor(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  // Cell k holds the lit version of ResultEntries[k].
  for (int k = 0; k < 3; ++k) PaintMenuEntry(c, CellRect(e, k), ResultEntries[k], true, Rgb(0xe0a030));
  return c;
}

Canvas MakeResultText(const ImageEntry& e) {
  Canvas c = NewSheet(e);
  const char* texts[3] = {"1P WIN!", "2P WIN!", "DRAW"};
  Color tops[3] = {Rgb(0xffe0e0), Rgb(0xe0ecff), Rgb(0xffffff)};
  Color bottoms[3] = {Rgb(0xff4040), Rgb(0x4080ff), Rgb(0xb0b8c8)};
  for (int k = 0; k < 3; ++k) {
    Rect r = CellRect(e, k);
    // Cell 0 is the 1P win, cell 1 the 2P win and cell 2 a draw. Each has its own gradient pair.
    DrawText(c, texts[k], r.x + r.w / 2.0f, r.y + 1, TextStyle{34, tops[k], bottoms[k], Ink, 3, true, {2, 2}}, r, Align::Centre);
  }
  return c;
}

}  // namespace assetgen
