// A port that writes every drawing operation as Encapsulated PostScript text. It writes text
// only, never reads back and keeps no picture; each procedure it needs is defined in the
// document the first time it is used.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "ports/ports/port.h"
#include "ports/ports/postscript_sink.h"

namespace calvora {

class oOStream;

// A sink that writes the PostScript text into an output stream the caller keeps alive (a
// file, a memory stream of the clipboard, the text a catalogue generates).
class PostScriptStreamSink final : public PostScriptSink {
 public:
  explicit PostScriptStreamSink(oOStream& out) : out_(out) {}
  void write(const char* data, std::size_t size) override;

 private:
  oOStream& out_;
};

class oPostScriptPort : public oGraphPort {
 public:
  oPostScriptPort(PostScriptSink* sink, int scale);
  // Writes the trailer unless finish() did already; errors at this point are dropped.
  ~oPostScriptPort() override;
  // A copy writing to the same sink; it writes no trailer of its own.
  oObject* clone() const override;
  void unsetPort() override {}
  void setPort() override {}

  void drawDeluxeString(std::string_view text, int font, int x, int y, const Rgba& colour,
                        int mode) override;
  void startDeluxeLine(int width, const Rgba& colour, int style, int mode) override;
  void moveTo(int x, int y) override;
  void move(int dx, int dy) override;
  void lineTo(int x, int y) override;
  int line(int dx, int dy) override;
  void dotAt(int x, int y) override;
  void arct(int x1, int y1, int x2, int y2, int radius) override;
  void endLine() override;
  void paintZone(const Zone& zone, const Rgba& colour) override;
  void eraseZone(const Zone& zone) override;
  void eraseArea(pRegion* region) override;
  void paintPolygon(int count, Point* points, const Rgba* fill, int mode, int width,
                    int reserved) override;
  void frameZone(const Zone& zone, int width, const Rgba& colour, int style, int mode) override;
  void paintCircle(const Zone& zone) override;
  void integralSign(const Zone& zone, int spacing, int count, int flags, int width,
                    int orientation) override;
  void paintHorn(const Zone& zone, int width, int corner, bool vertical) override;
  void savePix(int x, int y, oPixMap* pixmap) override;
  void restorePix(int x, int y, oPixMap* pixmap) override;
  void restoreStretch(const Zone& zone, oPixMap* pixmap, int mode) override;
  void restoreColorize(int x, int y, oPixMap* pixmap, const Rgba& forBlack,
                       const Rgba& forWhite) override;
  void drawImage(int id, const Zone& zone, const Rgba& fore, const Rgba& back, int mode) override;
  void strImage(int id, const Zone& zone) override;
  void clipToZone(const Zone* zone) override;
  void setColors(const Rgba* fore, const Rgba* back) override;

  // 38: the text as a picture: rendered into a pixmap (turned by rotation, hundredths of a
  // degree) and written as an image mask in the colour, baseline at y.
  virtual void drawStringAsImage(std::string_view text, int font, int x, int y,
                                 const Rgba& colour, int rotation);

  // Writes the trailer now (it may raise); the destructor then writes nothing.
  void finish();

  // Output primitives.
  void put(std::string_view text);
  void putLine(std::string_view text);
  void putFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void putNumber(long value);
  void putPoint(int x, int y);
  // The definition as a line, once per document for the group.
  void defineOnce(int group, std::string_view definition);
  void setColour(const Rgba& colour);
  void setDash(int style);
  void setLineWidth(int width);
  // The image of the pixmap into the zone, over the background unless it is null; a
  // one-bit pixmap is a mask whose black pixels are painted in the foreground.
  void emitImage(oPixMap& pixmap, const Zone& zone, const Rgba& fore, const Rgba* back);

  PostScriptSink* sink = nullptr;  // not owned
  int rotation = 0;
  Zone box;
  bool flip = false;
  bool header = true;
  std::uint8_t spare = 0;
  int dash = 0;
  int lineWidth = -1;
  Rgba colour = kOpaqueBlack;
  int penX = 0;
  int penY = 0;
  bool restore = true;

 private:
  void writeTrailer();
  bool trailerDue_ = true;
};

// Procedure groups defined once per document.
enum PostScriptGroup : int {
  kPsGray, kPsColour, kPsDash, kPsWidth, kPsLine, kPsCircle, kPsHorn, kPsText, kPsGroupCount
};

// Creates the port for the zone (port units) at scale r and writes the header. offset
// (may be null) shifts the bounding box; translation (may be null) is written after the
// prologue; rotation in hundredths of a degree; with flip every y is written as height - y.
oPostScriptPort* NewPostScriptPort(PostScriptSink* sink, const Zone& zone, const Point* offset,
                                   const Point* translation, int r, int rotation, bool flip,
                                   std::uint8_t spare, bool header);

// While a graph is exported as EPS, clipToZone writes nothing (the graph export sets it).
void SetPostScriptGraphExport(bool on);
bool PostScriptGraphExport();

// The state shared by every PostScript port of the document being written.
struct PostScriptDocument {
  bool defined[kPsGroupCount] = {};
  int segments = 0;  // segments of the open line; 0 when none is open
};
PostScriptDocument& PsDocument();

}  // namespace calvora
