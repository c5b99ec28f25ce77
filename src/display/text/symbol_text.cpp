#include "display/text/symbol_text.h"

#include <string>

#include "display/display_services.h"
#include "display/text/symbol_codes.h"
#include "ports/ports/font_cache.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

// One walk over a text; with a port to draw on it draws as it goes.
class TextWalk {
 public:
  TextWalk(DisplayContext& ctx, int level, FontSet set, oGraphPort* draw, int x, int y)
      : ctx_(ctx), level_(level), draw_(draw), x_(x), y_(y) {
    font_ = ctx.font(set, level);
    symbol_ = ctx.font(kSymbolFonts, level);
    paletteSymbol_ = symbol_;
    PaletteFontSets palette;
    if (GetDisplayServices().PaletteDrawing(&palette) && palette.mathFonts[level] == font_)
      paletteSymbol_ = palette.symbolFonts[level];
  }

  int Run(std::string_view text) {
    const int start = x_;
    std::size_t runStart = 0;
    bool previousPrime = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      auto c = static_cast<unsigned char>(text[i]);
      GlyphClass g = ClassifyGlyph(c);
      if (g.kind == GlyphKind::kPlain) {
        previousPrime = false;
        continue;
      }
      Plain(text.substr(runStart, i - runStart));
      runStart = i + 1;
      last_ = runStart == text.size();
      Composed(c, g, previousPrime);
      previousPrime = g.kind == GlyphKind::kPrime;
    }
    last_ = true;
    Plain(text.substr(runStart));
    return x_ - start;
  }

 private:
  int Width(std::string_view t, int font) { return ctx_.measurePort().stringWidth(t, font); }
  // The advance past a piece. Drawing needs it only to place the piece after it, so the last
  // piece of a drawn text is not measured (a one-font text is drawn without measuring).
  int Step(std::string_view t, int font) { return draw_ && last_ ? 0 : Width(t, font); }
  void Put(std::string_view t, int font, int x) {
    if (draw_) draw_->drawString(t, font, x, y_);
  }
  void Plain(std::string_view run) {
    if (run.empty()) return;
    Put(run, font_, x_);
    x_ += Step(run, font_);
  }
  void Composed(unsigned char c, const GlyphClass& g, bool previousPrime) {
    const int unit = ctx_.metrics().unit;
    const std::string one(1, static_cast<char>(g.code));
    switch (g.kind) {
      case GlyphKind::kSymbol: {
        int font = c == '-' ? symbol_ : paletteSymbol_;
        Put(one, font, x_);
        x_ += Step(one, font) + unit;
        break;
      }
      case GlyphKind::kPrime: {
        int w = Width(one, paletteSymbol_);
        Put(one, paletteSymbol_, x_ + w / 2);
        x_ += previousPrime ? w : 2 * w;
        break;
      }
      case GlyphKind::kTimesTen: {
        const std::string mark = std::string(1, static_cast<char>(kSymbolTimes)) + "10";
        Put(mark, paletteSymbol_, x_);
        x_ += Step(mark, paletteSymbol_);
        break;
      }
      case GlyphKind::kBoldQuery: {
        int font = ctx_.font(kBoldFonts, level_);
        Put(one, font, x_);
        x_ += Step(one, font);
        break;
      }
      case GlyphKind::kHBar: HBar(one); break;
      case GlyphKind::kSubstitute:
        // Measured as drawn: the substitute's width plus one unit.
        Put(one, font_, x_);
        x_ += Step(one, font_) + unit;
        break;
      case GlyphKind::kNothing:
      case GlyphKind::kPlain: break;
    }
  }
  void HBar(const std::string& h) {
    int w = Width(h, font_);
    if (draw_) {
      const int size = ctx_.lm(level_).size;
      Put(h, font_, x_);
      draw_->startLine(size / 32 + 1);
      draw_->moveTo(x_, y_ - size / 2);
      draw_->lineTo(x_ + w / 2, y_ - 3 * size / 4);
      draw_->endLine();
    }
    x_ += w;
  }

  DisplayContext& ctx_;
  int level_;
  oGraphPort* draw_;
  int x_;
  int y_;
  int font_ = 0;
  int symbol_ = 0;
  int paletteSymbol_ = 0;
  bool last_ = false;  // the piece being placed is the text's last
};

}  // namespace

int SymTextWidth(DisplayContext& ctx, int level, FontSet set, std::string_view text) {
  return TextWalk(ctx, level, set, nullptr, 0, 0).Run(text);
}

void SizeSymText(DisplayContext& ctx, int level, FontSet set, std::string_view text, Zone& box) {
  box.right = box.left + SymTextWidth(ctx, level, set, text);
  FontMetrics fm = GetFontMetrics(ctx.font(set, level), ctx.measurePort().scale);
  const int q = ctx.lm(level).quarter;
  const int y0 = box.top + box.baseline + q;
  box.top = y0 - fm.ascent;
  box.bottom = y0 + fm.descent;
  box.extra = fm.ascent;
  box.baseline = fm.ascent - q;
}

LayoutSize SymTextSize(DisplayContext& ctx, int level, FontSet set, std::string_view text) {
  Zone box;
  SizeSymText(ctx, level, set, text, box);
  return LayoutSize{box.right - box.left, box.bottom - box.top, box.baseline};
}

void DrawSymText(DisplayContext& ctx, int level, FontSet set, std::string_view text,
                 const Zone& zone) {
  const int y = zone.top + zone.baseline + ctx.lm(level).quarter;
  TextWalk(ctx, level, set, &ctx.drawPort(), zone.left, y).Run(text);
}

}  // namespace calvora
