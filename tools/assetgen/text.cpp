/*
 * Finds the font file through fontconfig, keeps opened faces in a cache keyed by size, outline
 * width and bold, and draws one line of text into a canvas as up to three alpha stamps. InitText
 * must run first: it sets FontPath, which Face opens from, and QuitText closes every cached face.
 * DrawText stamps the shadow, then the outline, then the gradient-filled body, each later layer
 * blending over the earlier ones.
 */
#include "tools/assetgen/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <tuple>
#include <string>
#include <utility>

namespace assetgen {

namespace {

std::string FontPath;
// Opened faces by (size, outline width, bold).
std::map<std::tuple<int, int, bool>, TTF_Font*> Fonts;

// Returns an empty string when fontconfig cannot start or the best match has no file; the match
// may be a substitute family.
std::string FindFace(const char* family) {
  std::string path;
  if (!FcInit()) return path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return path;
}

// Null results are cached too, so a size that failed to open is not retried; faces stay open until
// QuitText.
TTF_Font* Face(int size, int outline, bool bold) {
  auto key = std::make_tuple(size, outline, bold);
  auto it = Fonts.find(key);
  if (it != Fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(FontPath.c_str(), size);
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  Fonts[key] = font;
  return font;
}

// Renders the glyph coverage of one line (white on transparent) as RGBA32.
SDL_Surface* Coverage(const char* utf8, int size, int outline, bool bold) {
  TTF_Font* font = Face(size, outline, bold);
  if (!font || !utf8 || !*utf8) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8, SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  // RGBA32 puts alpha in byte 3 of every 4-byte pixel, which is what Stamp reads.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

void Stamp(Canvas& canvas, SDL_Surface* s, int x, int y, Color top, Color bottom, int glyphTop,
           int glyphHeight, Rect clip) {
  // Only pixels inside both the clip and the canvas are touched; surface indices stay relative to
  // (x, y).
  Rect r = Intersect(Intersect({x, y, s->w, s->h}, clip), canvas.All());
  const uint8_t* pixels = static_cast<const uint8_t*>(s->pixels);
  for (int yy = r.y; yy < r.y + r.h; ++yy) {
    // With glyphTop 2 and glyphHeight 28, row y+16 gets t = 0.5, halfway between top and bottom;
    // the clamp gives rows outside that span the end colours.
    float t = glyphHeight > 0 ? float(yy - y - glyphTop) / glyphHeight : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    Color c = Mix(top, bottom, t);
    for (int xx = r.x; xx < r.x + r.w; ++xx) {
      // Rows are stepped by pitch, not width times 4, because surface rows may be padded.
      float k = pixels[(yy - y) * s->pitch + (xx - x) * 4 + 3] / 255.0f;
      if (k > 0) canvas.Blend(xx, yy, c, k);
    }
  }
}

}  // namespace

bool InitText() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
  FontPath = FindFace("IPAGothic");
  if (FontPath.empty()) return false;
  // Opening size 16 checks that the file loads, and that face stays cached.
  TTF_Font* probe = Face(16, 0, false);
  return probe != nullptr;
}

void QuitText() {
  for (auto& f : Fonts) {
    if (f.second) TTF_CloseFont(f.second);
  }
  Fonts.clear();
  TTF_Quit();
}

int TextWidth(const char* utf8, const TextStyle& style) {
  TTF_Font* font = Face(style.size, 0, style.bold);
  int w = 0, h = 0;
  if (font) TTF_SizeUTF8(font, utf8, &w, &h);
  return w;
}

int TextHeight(const TextStyle& style) {
  TTF_Font* font = Face(style.size, 0, style.bold);
  return font ? TTF_FontHeight(font) : style.size;
}

TextStyle FitText(const char* utf8, TextStyle style, int maxWidth) {
  while (style.size > 6 && TextWidth(utf8, style) + 2 * style.outlineWidth > maxWidth) style.size--;
  return style;
}

void DrawText(Canvas& canvas, const char* utf8, float x, float y, const TextStyle& style, Rect clip,
              Align align) {
  SDL_Surface* body = Coverage(utf8, style.size, 0, style.bold);
  if (!body) return;
  int left = int(std::lround(x));
  // Alignment uses the body width, which leaves out the outline.
  if (align == Align::Centre) left = int(std::lround(x - body->w / 2.0f));
  if (align == Align::Right) left = int(std::lround(x - body->w));
  int top = int(std::lround(y));
  TTF_Font* font = Face(style.size, 0, style.bold);
  int ascent = TTF_FontAscent(font);
  // The gradient spans the cap height of the line rather than its full box.
  int glyphTop = std::max(0, ascent - int(style.size * 0.86f));
  int glyphHeight = int(style.size * 0.9f);

  if (style.shadow.x != 0 || style.shadow.y != 0) {
    int o = style.outlineWidth;
    // With an outline, the shadow takes the outlined shape; that surface grows by o on each side,
    // hence the shift by -o.
    SDL_Surface* sh = o > 0 ? Coverage(utf8, style.size, o, style.bold) : body;
    if (sh) {
      Stamp(canvas, sh, left - o + int(style.shadow.x), top - o + int(style.shadow.y), style.shadowColor,
            style.shadowColor, 0, 1, clip);
      if (sh != body) SDL_FreeSurface(sh);
    }
  }
  if (style.outlineWidth > 0) {
    SDL_Surface* ol = Coverage(utf8, style.size, style.outlineWidth, style.bold);
    if (ol) {
      Stamp(canvas, ol, left - style.outlineWidth, top - style.outlineWidth, style.outline, style.outline,
            0, 1, clip);
      SDL_FreeSurface(ol);
    }
  }
  Stamp(canvas, body, left, top, style.top, style.bottom, glyphTop, glyphHeight, clip);
  SDL_FreeSurface(body);
}

}  // namespace assetgen
