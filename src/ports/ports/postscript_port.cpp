// The PostScript port: creation and the header, the output primitives, the state setters,
// lines and the trailer.
#include "ports/ports/postscript_port.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "core/errors.h"
#include "core/io/stream.h"
#include "core/text/resstrings.h"
#include "core/user_abort.h"
#include "ports/ports/postscript_fonts.h"
#include "ports/ports/rotate_port.h"
#include "message_numbers.h"

namespace calvora {

namespace {

constexpr int kSegmentsPerStroke = 300;

bool& GraphExportFlag() {
  static bool on = false;
  return on;
}

// A message text for a comment line: control characters become blanks.
std::string CommentText(int message) {
  const char* text = GetResString(message);
  std::string out = text ? text : "";
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return out;
}

// v x 16 / r to the nearest integer, a half going up.
int ToPoints(int v, int r) {
  const long long num = 32LL * v + r, den = 2LL * r;
  long long q = num / den;
  if (num % den != 0 && (num < 0) != (den < 0)) --q;
  return static_cast<int>(q);
}

// The local time in the fixed English form of ctime, without the line end.
std::string CreationDate() {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char text[64];
  std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", kDays[tm.tm_wday % 7],
                kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                tm.tm_year + 1900);
  return text;
}

// A number as %.12g would write it in the C locale.
std::string Real(double v) {
  if (v == 0) v = 0;  // no negative zero
  char text[40];
  auto result = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 12);
  return std::string(text, result.ptr);
}

std::string MatrixLine(int r, int rotation, int width, int height) {
  const double s = 16.0 / r;
  const int q = (rotation / 9000) & 3;
  double a = s, b = 0, c = 0, d = s, tx = 0, ty = 0;
  if (q & 2) a = -a, d = -d;
  if (q & 1) c = a, a = 0, b = -d, d = 0;
  if (q == 1) ty = width * c;
  if (q == 3) tx = height * b;
  std::string line = "[ ";
  for (double v : {a, b, c, d, tx, ty}) line += Real(v) + " ";
  return line + "] concat";
}

// The line-drawing procedures. A port pen hangs below and to the right of its path, so
// Mz and Lz move the point by half the line width right and down in port terms.
std::string LineGroup(bool flip) {
  const std::string shift = flip ? " sub " : " add ";
  return "/bdef {bind def} bind def\n/gs {{glyphshow} forall} bdef\n/Sz /stroke load def \n"
         "/Mz {currentlinewidth .5 mul " + shift +
         "exch currentlinewidth .5 mul add exch moveto} bind def \n"
         "/Lz {currentlinewidth .5 mul " + shift +
         "exch currentlinewidth .5 mul add exch lineto} bind def ";
}

void PutFontNames(oPostScriptPort& port, const char* label) {
  port.put(label);
  for (const PSFontEntry& e : PSFontList()) port.put(" " + e.name);
  port.put("\n");
}

void WriteHeader(oPostScriptPort& port, const std::string& title, const Point* translation,
                 int r) {
  port.putLine("%!PS-Adobe-2.0 EPSF-1.2");
  port.putLine("%%Creator: " + CommentText(kMsgProductName) + " (R) version " +
               CommentText(kMsgVersionText));
  port.putLine("%%Title:" + title);
  port.putLine("%%CreationDate:" + CreationDate());
  port.putLine("%%Pages 0");
  PutFontNames(port, "%%DocumentFonts: ");
  PutFontNames(port, "%%DocumentNeededFonts: ");
  port.putFormat("%%%%BoundingBox: 0 0 %d %d \n", port.box.right - port.box.left,
                 port.box.bottom - port.box.top);
  port.putLine("%%EndComments");
  port.putLine("save");
  port.putLine("2 setlinecap 0 setlinejoin  2 setmiterlimit");
  port.putLine("6 array currentmatrix aload pop pop pop abs exch abs add exch abs add exch abs "
               "add 2 exch div /onepx exch def");
  port.putLine(MatrixLine(r, port.rotation, port.width, port.height));
  PsDocument() = PostScriptDocument{};
  port.putLine("%%EndProlog");
  if (translation) {
    port.putNumber(translation->x);
    port.putNumber(translation->y);
    port.putLine(" translate");
  }
  port.putLine("gsave");
  port.defineOnce(kPsLine, LineGroup(port.flip));
}

}  // namespace

void PostScriptStreamSink::write(const char* data, std::size_t size) { out_.write(data, size); }

PostScriptDocument& PsDocument() {
  static PostScriptDocument document;
  return document;
}

void SetPostScriptGraphExport(bool on) { GraphExportFlag() = on; }
bool PostScriptGraphExport() { return GraphExportFlag(); }

oPostScriptPort::oPostScriptPort(PostScriptSink* s, int r) : oGraphPort(nullptr, r, 1), sink(s) {}

oPostScriptPort::~oPostScriptPort() {
  if (!trailerDue_) return;
  trailerDue_ = false;
  try {
    writeTrailer();
  } catch (...) {
    // The caller's error frame is already dealing with the failure that ends the document.
  }
}

oObject* oPostScriptPort::clone() const {
  auto* copy = new oPostScriptPort(*this);
  copy->trailerDue_ = false;
  return copy;
}

void oPostScriptPort::finish() {
  if (!trailerDue_) return;
  trailerDue_ = false;
  writeTrailer();
}

void oPostScriptPort::writeTrailer() {
  if (!sink) return;
  static const char kTrailer[] = "grestore\n%%Trailer\n";
  sink->write(kTrailer, sizeof kTrailer - 1);
  if (restore) sink->write("restore\n", 8);
}

void oPostScriptPort::put(std::string_view text) {
  if (sink && !text.empty()) sink->write(text.data(), text.size());
}

void oPostScriptPort::putLine(std::string_view text) {
  put(text);
  put("\n");
}

void oPostScriptPort::putFormat(const char* format, ...) {
  char small[256];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof small) return put(std::string_view(small, n));
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(big.data(), big.size(), format, args);
  va_end(args);
  big.resize(static_cast<std::size_t>(n));
  put(big);
}

void oPostScriptPort::putNumber(long value) {
  putFormat("%ld ", value);
  CheckUserAbort();
}

void oPostScriptPort::putPoint(int x, int y) {
  putNumber(x);
  putNumber(flip ? static_cast<long>(height) - y : y);
}

void oPostScriptPort::defineOnce(int group, std::string_view definition) {
  bool& done = PsDocument().defined[group];
  if (!done) putLine(definition);
  done = true;
  CheckUserAbort();
}

void oPostScriptPort::setColour(const Rgba& c) {
  if (c.r == colour.r && c.g == colour.g && c.b == colour.b) return;
  if (c.r == c.g && c.g == c.b) {
    defineOnce(kPsGray, "\n/Gz {255 div setgray} bind def");
    putFormat("%d Gz ", c.g);
  } else {
    defineOnce(kPsColour, "\n/Cz { 3 2 roll 255 div 3 1 roll 255 div exch 255 div exch "
                          "setrgbcolor} bind def");
    putFormat("%d %d %d Cz ", c.r, c.g, c.b);
  }
  colour = c;
}

void oPostScriptPort::setDash(int style) {
  style = style <= 0 ? 0 : style == 1 ? 1 : 2;  // a further pattern is written dashed
  if (style == dash) return;
  if (!PsDocument().defined[kPsDash]) {
    const int u = scale / 32 > 1 ? scale / 32 : 1;
    defineOnce(kPsDash, "/Ls { [] 0 setdash} bind def");
    putFormat("/Ldt { [%d %d] 0 setdash} bind def /Lds { [%d] 0 setdash} bind def\n", u, 3 * u,
              6 * u);
  }
  put(style == 0 ? " Ls " : style == 1 ? " Ldt " : " Lds ");
  dash = style;
}

void oPostScriptPort::setLineWidth(int w) {
  if (w == lineWidth) return;
  defineOnce(kPsWidth, "/Lw {setlinewidth} bind def");
  putNumber(w);
  put("Lw ");
  lineWidth = w;
}

void oPostScriptPort::startDeluxeLine(int w, const Rgba& c, int style, int) {
  setLineWidth(w);
  setColour(c);
  setDash(style);
  PsDocument().segments = 1;
}

void oPostScriptPort::moveTo(int x, int y) {
  if (PsDocument().segments == 0) CALVORA_INTERNAL_CHECK("PS moveTo");
  if (!PsDocument().defined[kPsLine]) defineOnce(kPsLine, LineGroup(flip));
  putPoint(x, y);
  putLine("Mz");
  penX = x, penY = y;
  CheckUserAbort();
}

void oPostScriptPort::move(int dx, int dy) { moveTo(penX + dx, penY + dy); }

void oPostScriptPort::lineTo(int x, int y) {
  int& segments = PsDocument().segments;
  if (segments == 0) CALVORA_INTERNAL_CHECK("PS lineTo");
  putPoint(x, y);
  putLine("Lz");
  penX = x, penY = y;
  if (segments > 0 && ++segments > kSegmentsPerStroke) {
    // Long paths are stroked in pieces: interpreters limit the length of one path.
    putLine("Sz");
    putPoint(x, y);
    putLine("Mz");
    segments = 1;
  }
  CheckUserAbort();
}

int oPostScriptPort::line(int dx, int dy) {
  lineTo(penX + dx, penY + dy);
  return penX;
}

void oPostScriptPort::endLine() {
  putLine(" Sz ");
  PsDocument().segments = 0;
  CheckUserAbort();
}

void oPostScriptPort::arct(int x1, int y1, int x2, int y2, int radius) {
  putPoint(x1, y1);
  putPoint(x2, y2);
  putNumber(radius);
  putLine("arct");
  CheckUserAbort();
}

void oPostScriptPort::dotAt(int x, int y) {
  const int h = lineWidth >> 1;
  putLine("gsave");
  paintCircle(Zone{x - h, y - h, x + h, y + h, 0, 0});
  putLine("grestore ");
}

void oPostScriptPort::setColors(const Rgba* fore, const Rgba* back) {
  foreColor = fore ? *fore : kOpaqueBlack;
  backColor = back ? *back : kOpaqueWhite;
}

oPostScriptPort* NewPostScriptPort(PostScriptSink* sink, const Zone& zone, const Point* offset,
                                   const Point* translation, int r, int rotation, bool flip,
                                   std::uint8_t spare, bool) {
  if (r <= 0) r = 16;
  if (flip) rotation = -rotation;
  Zone box{ToPoints(zone.left, r), ToPoints(zone.top, r), ToPoints(zone.right, r),
           ToPoints(zone.bottom, r), 0, 0};
  box = RotateZone(rotation, box);
  if (offset) OffsetZone(box, -offset->x, -offset->y);
  auto* port = new oPostScriptPort(sink, r);
  port->originX = -box.left;
  port->originY = -box.top;
  OffsetZone(box, port->originX, port->originY);
  port->box = box;
  port->rotation = rotation;
  port->flip = flip;
  port->spare = spare;
  port->width = zone.right - zone.left;
  port->height = zone.bottom - zone.top;
  port->frame = port->clip = zone;
  const std::string title = CommentText(kMsgProductName) + " Printing";
  try {
    WriteHeader(*port, title, translation, r);
  } catch (...) {
    delete port;
    throw;
  }
  return port;
}

}  // namespace calvora
