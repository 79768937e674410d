// Text for captions, names, digits and menu entries: the IPA Gothic face found
// through fontconfig, rendered by the TrueType library into a canvas with a
// vertical colour gradient, an outline and a drop shadow.
#pragma once

#include "tools/assetgen/canvas.h"

namespace assetgen {

struct TextStyle {
  int size = 16;
  Color top = {1, 1, 1, 1};     // fill at the top of the glyphs
  Color bottom = {1, 1, 1, 1};  // fill at the bottom
  Color outline = {0, 0, 0, 1};
  int outlineWidth = 0;         // 0: none
  bool bold = false;
  Vec shadow = {0, 0};          // drop shadow offset; (0, 0): none
  Color shadowColor = {0, 0, 0, 0.6f};
};

enum class Align { Left, Centre, Right };

// Opens the font. False when the face cannot be found or opened.
bool InitText();
void QuitText();

// Width in pixels of the text (without outline).
int TextWidth(const char* utf8, const TextStyle& style);
// Height of a line of the style (without outline).
int TextHeight(const TextStyle& style);

// Draws one line. (x, y) is the top of the line; x is the left edge, the
// centre or the right edge by align.
void DrawText(Canvas& canvas, const char* utf8, float x, float y, const TextStyle& style, Rect clip,
              Align align = Align::Left);

// Largest size (down from style.size) at which the text fits maxWidth.
TextStyle FitText(const char* utf8, TextStyle style, int maxWidth);

}  // namespace assetgen
