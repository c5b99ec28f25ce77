// The PostScript port: text, as PostScript strings or Symbol glyph arrays, or as a picture.
#include <memory>

#include "core/user_abort.h"
#include "ports/ports/fonts.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/postscript_fonts.h"
#include "ports/ports/postscript_port.h"
#include "ports/ports/rotate_port.h"

namespace calvora {

namespace {

void DefineText(oPostScriptPort& port) {
  std::string text =
      "/Tz {/fsize exch def /funder exch 0 ne def /fital exch fsize mul 4 div def /fbold exch "
      "0 ne def\n/fmat [ fsize 0 fital fsize ";
  if (!port.flip) text += "neg ";
  text +=
      "0 0 ] def findfont fmat makefont setfont moveto} bind def\n"
      "/tz {funder {currentpoint 0 fsize 12 div rmoveto 2 index stringwidth rlineto fsize 24 "
      "div setlinewidth stroke moveto} if\n"
      "fbold {currentpoint fsize 24 div 0 rmoveto 2 index show moveto} if show} bind def";
  port.defineOnce(kPsText, text);
}

// The glyph array of a Symbol string; a byte without a glyph name closes the array and
// opens a new one, and is itself left out.
void PutGlyphs(oPostScriptPort& port, std::string_view text) {
  port.put("[");
  for (char c : text) {
    const char* name = SymbolGlyphName(static_cast<unsigned char>(c));
    if (name) {
      port.put("/");
      port.put(name);
      continue;
    }
    port.putLine("] gs");
    port.put("[");
  }
  port.putLine("] gs");
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void oPostScriptPort::drawDeluxeString(std::string_view text, int font, int x, int y,
                                       const Rgba& c, int) {
  setColour(c);
  DefineText(*this);
  PostScriptFont ps = GetPostScriptFont(font);
  // The name is written as a bare name token: anything else falls back to a standard font.
  if (!IsPostScriptNameToken(ps.name)) ps.name = "Times-Roman";
  const int units = (ps.size * scale + 8) / 16;
  putPoint(x, y);
  const bool symbol = StartsWith(ps.name, "Symbol") || StartsWith(ps.name, "Cymbol");
  putFormat("/%s %d %d %d %d Tz\n", ps.name.c_str(), ps.bold ? 1 : 0, ps.italic ? 1 : 0, 0,
            units);
  if (symbol) {
    PutGlyphs(*this, text);
    putFormat("%%%%US: %s %d %d %d %c\n", ps.name.c_str(), ps.size, units, font, ps.kind);
  } else {
    put("(");
    put(EscapePostScriptString(text));
    putLine(") tz ");
    putFormat("%%%%CF: %s %d %d %d %c\n", ps.name.c_str(), ps.size, units, font, ps.kind);
  }
  CheckUserAbort();
  if (!ps.underline) return;
  Zone size;
  stringSize(text, font, &size);
  startDeluxeLine(roundScale, c, 0, 1);
  moveTo(x, y + 2 * roundScale);
  lineTo(x + (size.right - size.left), y + 2 * roundScale);
  endLine();
}

void oPostScriptPort::drawStringAsImage(std::string_view text, int font, int x, int y,
                                        const Rgba& c, int turn) {
  Zone z;
  stringSize(text, font, &z);
  OffsetZone(z, -z.left, -z.top);
  if (z.right <= 0 || z.bottom <= 0) return;
  // A one-bit pixmap, so that the picture is written as a mask in the colour.
  std::unique_ptr<oPixMap> pixmap(NewPixMap(z, scale, kFormatMono));
  pixmap->paintZone(z, kOpaqueWhite);
  // The measured box reaches from the top of the ascent: the text's baseline is at the
  // ascent (the zone's extra), not at the centre line the zone's baseline gives.
  const int ascent = z.extra;
  pixmap->drawAsianString(text, font, 0, ascent, kOpaqueBlack, 1, 0);
  Point at{x, y};
  if (turn != 0) {
    pixmap.reset(RotatePixMap(*pixmap, turn));
    z = RotateZone(turn, z);
    at = RotatePoint(turn, x, y);
  }
  OffsetZone(z, at.x - z.left, at.y - ascent - z.top);
  emitImage(*pixmap, z, c, nullptr);
}

}  // namespace calvora
