// Leaf display objects: the base of everything that stands in a row as one glyph or one run
// of glyphs with a style of its own, the pseudo characters (spaces, tabs, drawn marks) and
// the foreign objects (pictures among the characters). Leaves have no children; edits reach
// them through the row that holds them.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "display/objects/expr.h"
#include "display/objects/style_record.h"

namespace calvora {

class WinUfo;

inline constexpr int kUnmeasuredFont = 255;

// Ascent and descent of a font of device size s.
inline int FontAscent(int s) { return s - (s + 2) / 4; }
inline int FontDescent(int s) { return (s + 2) / 4; }

class eChar : public eExpr {
 public:
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState&) override {}
  void getHighlightArea(const TextSelRec& sel, ExprDisplayState& st) override;
  bool click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
             TextSelRec& out) override;
  bool drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) override;
  std::unique_ptr<eExpr> extract(const TextSelRec& sel) override;
  void insert(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node) override;
  void keystroke(TextEditState& ed) override;
  void backspace(TextEditState& ed, int direction) override;
  void asianKeystroke(TextEditState& ed, std::uint16_t character) override;
  bool isClosePunct() const override;
  void traverse(bool split, bool recursive, const ExprVisit& visit, const ExprVisit& visitLeaf) override;
  void traverseSel(TextEditState& ed, const TextSelRec& sel, bool split, bool recursive, const ExprVisit& visit,
                   const ExprVisit& visitLeaf, const CaretVisit& onCaret) override;
  int whereChar(ExprDisplayState& st, char character) override;
  void splitSel(TextEditState&, const TextSelRec&) override {}
  void widenSel(TextEditState&, const TextSelRec&) override {}
  void narrowSel(TextEditState&, const TextSelRec&) override {}
  void exitToParent(TextEditState&, const TextSelRec&) override {}
  void nextField(TextEditState&, const TextSelRec&) override {}
  void moveLeft(TextEditState&, const TextSelRec&, const TextSelRec&) override {}
  void moveRight(TextEditState&, const TextSelRec&, const TextSelRec&) override {}
  void moveUp(TextEditState&, const TextSelRec&) override {}
  void moveDown(TextEditState&, const TextSelRec&) override {}

  // True for a letter of the node's font (the word-break class of its first character).
  virtual bool charClass() const { return false; }
  virtual bool isVariable(const ExprDisplayState&) const { return false; }
  // Applies a style change: the node keeps only what differs from its inherited style.
  virtual void setFont(const dobj::StyleRecord& change);
  // The characters the leaf shows (empty for marks and pictures).
  virtual std::string_view text() const { return {}; }

  dobj::StyleRecord ownStyle() const;

  dobj::PackedStyle style;
  int fontIndex = kUnmeasuredFont;
  int squeezeValue = 0;
  // The effective style of the last measure (italic after the italic kind's rule).
  dobj::StyleRecord effective;
  bool italicOn = false;

 protected:
  eChar(const dobj::StyleRecord& style, int colour);
  eChar(const eChar&) = default;
  // The steps every leaf measures with: the effective style, the device size and the font.
  void measureLeaf(ExprDisplayState& st);
  // Box from the font metrics of the device size: axis, baseline and bottom.
  void boxFromFont();
};

class ePseudo : public eChar {
 public:
  ePseudo(char code, const dobj::StyleRecord& style, int colour) : eChar(style, colour), code_(code) {}
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  InkExtents inkExtents(ExprDisplayState& st) override;
  bool isSpace() const override { return code_ == 's' || code_ == 't'; }
  bool isClosePunct() const override { return false; }
  bool isTab() const override { return code_ == 'T'; }
  bool charClass() const override { return code_ == 'h' || code_ == 'l'; }
  int whereChar(ExprDisplayState& st, char character) override;
  bool equal(const eExpr& other, bool flag) const override;
  char code() const { return code_; }

 protected:
  ePseudo(const ePseudo&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;

 private:
  void drawDots(ExprDisplayState& st, int dirX, int dirY);
  void drawHBar(ExprDisplayState& st);
  void drawScriptL(ExprDisplayState& st);
  int hFont(ExprDisplayState& st) const;
  char code_;
  int inkLeft_ = 0, inkRight_ = 0;  // of "h", for its stroke
};

// A picture among the characters; it owns its foreign object.
class eUFO : public eChar {
 public:
  eUFO(WinUfo* picture, const dobj::StyleRecord& style, int colour);
  ~eUFO() override;
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  bool click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
             TextSelRec& out) override;
  bool isUFO() const override { return true; }
  int whereChar(ExprDisplayState&, char) override { return kNotInNode; }
  bool isClosePunct() const override { return false; }
  WinUfo* picture() const { return picture_; }

 protected:
  eUFO(const eUFO& other);
  std::unique_ptr<eExpr> cloneNode() const override;

 private:
  WinUfo* picture_;
};

// Factories. A null style means the unset style (the leaf inherits everything).
std::unique_ptr<eExpr> NewCharItem(unsigned char character, const dobj::StyleRecord& style, int colour);
std::unique_ptr<ePseudo> NewPseudo(char code, const dobj::StyleRecord* style, int colour);
std::unique_ptr<eUFO> NewUFO(WinUfo* picture, const dobj::StyleRecord* style, int colour);
// A Mac OS Roman character as a Windows-1252 one ("#" where there is none).
unsigned char MacToAnsiChar(unsigned char c);

}  // namespace calvora
