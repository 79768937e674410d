// Text: UTF-8 strings in a Japanese-capable Gothic face, at the size set by
// SetFontSize.
//
// The face is looked up through the system's font configuration. Opened
// fonts are kept per size, and rendered strings in a fixed-size cache, so a
// frame that draws the same texts as the frame before renders and allocates
// nothing.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstring>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform::detail {
namespace {

constexpr int DefaultFontSize = 16;
constexpr int MaxFonts = 12;
constexpr int MaxCachedStrings = 96;
constexpr int MaxCachedText = 128;  // longer strings are drawn without caching
constexpr int EdgeWidth = 1;

// Where the Gothic face lives when installed from the distribution. Looking
// there first spares the start-up the font configuration's scan of every
// installed font (some 40 ms before the loading text can show).
const char* const KnownFontFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/truetype/ipafont-gothic/ipag.ttf",
};

struct FontSlot {
  int32_t size;
  TTF_Font* plain;
  TTF_Font* edged;  // outlined, for edge colours; opened on first use
};

struct CachedString {
  int32_t used;
  int32_t size;
  int32_t color;
  int32_t edgeColor;
  uint32_t hash;
  uint32_t lastUse;
  int32_t offset;  // drawn this far up and left of the given position (edges)
  char text[MaxCachedText];
  Image image;
};

struct TextState {
  int32_t fontSize;
  int32_t ttfStarted;
  int32_t fontSearched;
  char fontFile[512];
  FontSlot fonts[MaxFonts];
  int32_t fontCount;
  CachedString strings[MaxCachedStrings];
  uint32_t useClock;
};

TextState T = {DefaultFontSize, 0, 0, {}, {}, 0, {}, 0};

uint32_t Hash(const char* text) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    h = (h ^ *p) * 16777619u;
  return h;
}

bool FileExists(const char* path) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (file == nullptr) return false;
  SDL_RWclose(file);
  return true;
}

// The Gothic face at its usual place, else whatever Japanese Gothic face
// the font configuration names.
void FindFontFile() {
  T.fontSearched = 1;
  T.fontFile[0] = '\0';
  for (const char* candidate : KnownFontFiles) {
    if (FileExists(candidate)) {
      CopyText(T.fontFile, sizeof T.fontFile, candidate);
      return;
    }
  }
  if (FcInit()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
    if (pattern != nullptr) {
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      FcPattern* match = FcFontMatch(nullptr, pattern, &result);
      if (match != nullptr) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
          CopyText(T.fontFile, sizeof T.fontFile, reinterpret_cast<const char*>(file));
        FcPatternDestroy(match);
      }
      FcPatternDestroy(pattern);
    }
  }
  if (T.fontFile[0] != '\0' && !FileExists(T.fontFile)) T.fontFile[0] = '\0';
}

TTF_Font* Font(int size, bool edged) {
  if (!T.ttfStarted) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
    T.ttfStarted = 1;
  }
  if (!T.fontSearched) FindFontFile();
  if (T.fontFile[0] == '\0') return nullptr;
  FontSlot* slot = nullptr;
  for (int i = 0; i < T.fontCount; ++i)
    if (T.fonts[i].size == size) slot = &T.fonts[i];
  if (slot == nullptr) {
    if (T.fontCount == MaxFonts) {  // rarely more sizes than that: reuse the oldest
      TTF_CloseFont(T.fonts[0].plain);
      if (T.fonts[0].edged) TTF_CloseFont(T.fonts[0].edged);
      std::memmove(&T.fonts[0], &T.fonts[1], sizeof(FontSlot) * (MaxFonts - 1));
      --T.fontCount;
    }
    TTF_Font* plain = TTF_OpenFont(T.fontFile, size);
    if (plain == nullptr) return nullptr;
    slot = &T.fonts[T.fontCount++];
    *slot = FontSlot{size, plain, nullptr};
  }
  if (!edged) return slot->plain;
  if (slot->edged == nullptr) {
    slot->edged = TTF_OpenFont(T.fontFile, size);
    if (slot->edged != nullptr) TTF_SetFontOutline(slot->edged, EdgeWidth);
  }
  return slot->edged;
}

SDL_Surface* RenderPlain(TTF_Font* font, const char* text, int color) {
  const SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                    static_cast<Uint8>(color), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, c);
  if (rendered == nullptr || rendered->format->format == SDL_PIXELFORMAT_ARGB8888) return rendered;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  return argb;
}

// Renders a string (with its edge when edgeColor is not 0) into an image.
bool RenderString(Image& image, int* offset, const char* text, int size, int color,
                  int edgeColor) {
  TTF_Font* font = Font(size, false);
  if (font == nullptr) return false;
  SDL_Surface* body = RenderPlain(font, text, color);
  if (body == nullptr) return false;
  *offset = 0;
  if (edgeColor != 0) {
    TTF_Font* edged = Font(size, true);
    SDL_Surface* edge = edged != nullptr ? RenderPlain(edged, text, edgeColor) : nullptr;
    if (edge != nullptr) {
      SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
      SDL_Rect at{EdgeWidth, EdgeWidth, body->w, body->h};
      SDL_BlitSurface(body, nullptr, edge, &at);
      SDL_FreeSurface(body);
      body = edge;
      *offset = EdgeWidth;
    }
  }
  const bool ok = MakeImage(image, static_cast<const uint32_t*>(body->pixels), body->w, body->h,
                            body->pitch / 4);
  SDL_FreeSurface(body);
  return ok;
}

CachedString* FindCached(const char* text, uint32_t hash, int size, int color, int edgeColor) {
  for (CachedString& s : T.strings) {
    if (s.used && s.hash == hash && s.size == size && s.color == color &&
        s.edgeColor == edgeColor && std::strcmp(s.text, text) == 0)
      return &s;
  }
  return nullptr;
}

CachedString& OldestCached() {
  CachedString* oldest = &T.strings[0];
  for (CachedString& s : T.strings) {
    if (!s.used) return s;
    if (s.lastUse < oldest->lastUse) oldest = &s;
  }
  return *oldest;
}

void DropStrings() {
  for (CachedString& s : T.strings) {
    if (s.used) FreeImage(s.image);
    s.used = 0;
  }
  T.useClock = 0;
}

}  // namespace

void TextReset() {
  DropStrings();
  T.fontSize = DefaultFontSize;
}

void TextShutdown() {
  TextReset();
  for (int i = 0; i < T.fontCount; ++i) {
    TTF_CloseFont(T.fonts[i].plain);
    if (T.fonts[i].edged) TTF_CloseFont(T.fonts[i].edged);
  }
  T.fontCount = 0;
  if (T.ttfStarted) TTF_Quit();
  T.ttfStarted = 0;
}

}  // namespace platform::detail

using namespace platform;
using namespace platform::detail;

int SetFontSize(int size) {
  T.fontSize = size > 0 ? size : DefaultFontSize;
  return 0;
}

int DrawString(int x, int y, const char* text, int color, int edgeColor) {
  if (!DrawingEnabled()) return 0;
  if (text == nullptr) return -1;
  color &= 0xFFFFFF;
  edgeColor &= 0xFFFFFF;
  if (IsRecording()) {
    RecordedCall c = BlankCall(Call::DrawString);
    c.x = x;
    c.y = y;
    c.color = color;
    c.fontSize = T.fontSize;
    CopyText(c.text, sizeof c.text, text);
    Record(c);
  }
  if (text[0] == '\0') return 0;
  const int alpha = CurrentDrawAlpha();
  if (std::strlen(text) >= static_cast<size_t>(MaxCachedText)) {
    Image image{};
    int offset = 0;
    if (!RenderString(image, &offset, text, T.fontSize, color, edgeColor)) return -1;
    BlitImage(image, x - offset, y - offset, 0, 0, image.w, image.h, false, false, alpha);
    FreeImage(image);
    return 0;
  }
  const uint32_t hash = Hash(text);
  CachedString* s = FindCached(text, hash, T.fontSize, color, edgeColor);
  if (s == nullptr) {
    s = &OldestCached();
    if (s->used) FreeImage(s->image);
    s->used = 0;
    if (!RenderString(s->image, &s->offset, text, T.fontSize, color, edgeColor)) return -1;
    s->used = 1;
    s->size = T.fontSize;
    s->color = color;
    s->edgeColor = edgeColor;
    s->hash = hash;
    CopyText(s->text, MaxCachedText, text);
  }
  s->lastUse = ++T.useClock;
  BlitImage(s->image, x - s->offset, y - s->offset, 0, 0, s->image.w, s->image.h, false, false,
            alpha);
  return 0;
}
