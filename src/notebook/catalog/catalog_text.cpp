#include "notebook/catalog/catalog_text.h"

#include <memory>
#include <vector>

#include "core/errors.h"
#include "core/io/stream.h"
#include "core/io/stream_memory.h"
#include "core/text/html_escape.h"
#include "display/items/text_items.h"
#include "display/objects/expr.h"
#include "ports/ports/port.h"
#include "ports/ports/postscript_fonts.h"
#include "ports/ports/postscript_port.h"
#include "display/objects/leaf.h"
#include "display/objects/style_table.h"
#include "notebook/catalog/catalog_walk.h"
#include "core/io/string_stream.h"
#include "notebook/catalog/text_catalog.h"
#include "notebook/encoding/expr_encoding.h"

namespace calvora {
namespace {

GeneratorState gState;

// The maker's page that the "MadeWith" parameter of a web page names.
constexpr const char* kMakerAddress = "https://www.korvel.com/duskwell/";

// A catalogue whose templates name a child several times doubles the text at every level of
// the tree: past this size the generation stops with the data error.
constexpr std::int64_t kMaxGeneratedBytes = std::int64_t{32} << 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TemplateText(int block, int number) {
  std::string_view t = ActiveCatalog().string(block, number);
  if (block == 18) {
    const std::size_t sep = t.find("::");
    if (sep != std::string_view::npos) t = t.substr(sep + 2);
  }
  return t;
}

void PopStyle() {
  if (gState.stack.empty()) RaiseError(kMsgCatalogStyleUnbalanced);
  gState.current = gState.stack.back();
  gState.stack.pop_back();
}

// "?" and the characters after it from t[i] on; returns the index of the last one used.
std::size_t ExpandEscape(std::string_view t, std::size_t i, const CatalogChildStep& step) {
  oOStream& out = *gState.out;
  if (i + 1 >= t.size()) {
    out.writeChar('?');
    return i;
  }
  const char c = t[i + 1];
  if (IsDigit(c)) {
    int code = 0;
    std::size_t j = i + 1;
    for (; j < t.size() && j < i + 4 && IsDigit(t[j]); ++j) code = code * 10 + (t[j] - '0');
    out.writeChar(code > 255 ? 255 : code);
    return j - 1;
  }
  const bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
  if ((lower || upper) && step) {
    step(lower ? c - 'a' : c - 'A');
    return i + 1;
  }
  switch (c) {
    case '?': out.writeChar('?'); break;
    case '.': out.writeChar('\n'); break;
    case ',': out.writeChar('\t'); break;
    case '{': gState.stack.push_back(gState.current); break;
    case '}': PopStyle(); break;
    default: out.writeChar('?'), out.writeChar(c); break;
  }
  return i + 1;
}

// Writes the encoding of the tree with the template 119 as its line separator.
void WriteEncoding(oOStream& out, const eExpr& tree) {
  const std::string separator = ExpandTemplateText(0, 119);
  ExprEncodingOptions options;
  options.linePrefix = separator.empty() ? nullptr : separator.c_str();
  options.hasBackground = !gState.plain;
  options.backRed = gState.background.red;
  options.backGreen = gState.background.green;
  options.backBlue = gState.background.blue;
  WriteExprEncoding(out, tree, options);
}

// The scale of the embedded picture: (2 d + 4) / 9 for the device ratio's denominator d,
// which is 72 here, so that one port unit is one point.
constexpr int kEpsScale = (2 * 72 + 4) / 9;

// The tree as Encapsulated PostScript, measured again on a copy at the picture's scale (the
// tree's own layout is kept), its fonts named in the header, drawn upright over the
// background unless the background is plain.
void WriteEmbeddedPostScript(oOStream& out, const eExpr& tree) {
  std::unique_ptr<eExpr> copy = tree.copy();
  std::unique_ptr<oMeasurePort> measure(NewMeasurePort(kEpsScale, 0));
  if (!measure) RaiseError(kMsgNotebookDataError);
  ExprDisplayState st(*measure);
  RelayoutExprTree(*copy, st);
  FreePSFonts();
  RegisterExprFonts(*copy);
  const Zone zone{0, 0, copy->box.width(), copy->box.height(), 0, 0};
  PostScriptStreamSink sink(out);
  std::unique_ptr<oPostScriptPort> port(
      NewPostScriptPort(&sink, zone, nullptr, nullptr, kEpsScale, 0, true, 0, true));
  const Rgba back{gState.background.red, gState.background.green, gState.background.blue, 255};
  port->setColors(&kOpaqueBlack, &back);
  if (!gState.plain) port->eraseZone(zone);
  st.drawPort = port.get();
  DrawExprTree(*copy, st, -copy->box.left, -copy->box.top);
  port->finish();
}

void RootStep(const eExpr& tree, int k) {
  oOStream& out = *gState.out;
  switch (k) {
    case 0: GenerateNode(tree); break;
    case 1: WriteEncoding(out, tree); break;
    case 2: WriteEmbeddedPostScript(out, tree); break;
    case 3: {
      oOStringStream encoding;
      WriteEncoding(encoding, tree);
      const std::string escaped = EscapeHtmlText(encoding.text());
      out.write(escaped.data(), escaped.size());
      break;
    }
    case 4: WriteHtmlSizeParams(tree); break;
    default: out.writeChar('?'), out.writeChar('a' + k); break;
  }
}

}  // namespace

GeneratorState& Generator() { return gState; }

void ExpandCatalogTemplate(int block, int number, const CatalogChildStep& step) {
  // The catalogue string is copied: a child step may expand other templates meanwhile.
  const std::string t(TemplateText(block, number));
  if (gState.out->count() > kMaxGeneratedBytes) RaiseError(kMsgNotebookDataError);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '?')
      i = ExpandEscape(t, i, step);
    else
      gState.out->writeChar(static_cast<unsigned char>(t[i]));
  }
}

std::string ExpandTemplateText(int block, int number) {
  oOStringStream sink;
  oOStream* saved = gState.out;
  gState.out = &sink;
  const int raised = RunGuarded([&] { ExpandCatalogTemplate(block, number, nullptr); });
  gState.out = saved;
  RaiseIfError(raised);
  return sink.take();
}

std::string EscapeHtmlText(std::string_view text) {
  HtmlEscaping how;
  how.apostrophe = false;
  return EscapeHtmlUtf8(text, how);
}

void WriteHtmlSizeParams(const eExpr& tree) {
  GeneratorState& g = gState;
  // Measured on a copy at one unit per point, so that the tree's own layout is kept.
  std::unique_ptr<eExpr> copy = tree.copy();
  std::unique_ptr<oMeasurePort> port(NewMeasurePort(16, 0));
  if (!port) RaiseError(kMsgNotebookDataError);
  ExprDisplayState st(*port);
  RelayoutExprTree(*copy, st);
  g.out->printf("\nMadeWith=\"Duskwell %s\"", kMakerAddress);
  g.out->printf("\nwidth=%d height=%ld align=center ", copy->box.right,
                2L * (copy->box.axis + copy->size / 4));
  if (g.plain)
    g.out->writeString("bgcolor=#FFFFFF ");
  else
    g.out->printf("bgcolor=#%02x%02x%02x ", g.background.red, g.background.green, g.background.blue);
}

std::string GenerateCatalogText(const eExpr& tree, CatalogBackground background, bool plain) {
  const GeneratorState saved = gState;
  oOMemoryStream out(256);
  gState = GeneratorState{};
  gState.out = &out;
  gState.background = background;
  gState.plain = plain;
  gState.current = dobj::StyleEntry(0);
  gState.block = 1;
  const int raised = RunGuarded([&] { ExpandCatalogTemplate(0, 127, [&](int k) { RootStep(tree, k); }); });
  gState = saved;
  RaiseIfError(raised);
  return out.detach();
}

}  // namespace calvora
