// Words: runs of characters in one style and one colour, the unit in which typed text is
// held, measured and drawn. Text is bytes in the ANSI code page (CP949): a lead byte 0x81-0xFE
// takes the next byte as its trail, and no edit or measure separates the two. A double-byte
// word (eAsian) holds only pairs. One word holds at most 255 bytes; longer text is split into
// several words.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/objects/leaf.h"

namespace calvora {

inline constexpr int kMaxWordBytes = 255;
inline constexpr int kMaxWordCapacity = 256;
// A word takes typed keys while its length is at most this; merged words stay below it.
inline constexpr int kWordTypingLength = 16;

class eWord : public eChar {
 public:
  eWord(std::string_view text, int capacity, const dobj::StyleRecord& style, int colour);

  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  InkExtents inkExtents(ExprDisplayState& st) override;
  void getHighlightArea(const TextSelRec& sel, ExprDisplayState& st) override;
  bool click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
             TextSelRec& out) override;
  bool drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) override;
  std::unique_ptr<eExpr> extract(const TextSelRec& sel) override;
  void insert(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node) override;
  void keystroke(TextEditState& ed) override;
  void backspace(TextEditState& ed, int direction) override;
  void asianKeystroke(TextEditState& ed, std::uint16_t character) override;
  TextSelRec getEndSel() override { return {this, length(), length()}; }
  void traverseSel(TextEditState& ed, const TextSelRec& sel, bool split, bool recursive, const ExprVisit& visit,
                   const ExprVisit& visitLeaf, const CaretVisit& onCaret) override;
  int whereChar(ExprDisplayState& st, char character) override;
  bool equal(const eExpr& other, bool flag) const override;
  void splitSel(TextEditState& ed, const TextSelRec& sel) override;
  void widenSel(TextEditState& ed, const TextSelRec& sel) override;
  void narrowSel(TextEditState& ed, const TextSelRec& sel) override;
  void exitToParent(TextEditState& ed, const TextSelRec& sel) override;
  void nextField(TextEditState& ed, const TextSelRec& sel) override;
  void moveLeft(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) override;
  void moveRight(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) override;
  void moveUp(TextEditState& ed, const TextSelRec& sel) override;
  void moveDown(TextEditState& ed, const TextSelRec& sel) override;
  void enterAtStart(TextEditState& ed, const TextSelRec& extend) override;
  void enterAtEnd(TextEditState& ed, const TextSelRec& extend) override;
  TextSelRec getWholeSel() override { return {this, 0, length()}; }
  bool isWord() const override { return true; }
  bool charClass() const override;
  bool isVariable(const ExprDisplayState& st) const override;
  std::string_view text() const override { return text_; }

  // The caret position before byte i in port coordinates (st.zone is the word's zone).
  virtual int charX(ExprDisplayState& st, int i);
  // Bytes [start, end) replaced by the text: in place while it fits the capacity, else a new
  // word takes this one's place in its row (and its selections). Returns the word that holds
  // the result (this one, or the new one; the caller continues with it).
  virtual eWord* replaceText(int start, int end, std::string_view text);
  virtual bool isAsian() const { return false; }

  int length() const { return static_cast<int>(text_.size()); }
  int capacity() const { return capacity_; }
  int xOffset = 0;

 protected:
  eWord(const eWord&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
  // A word of the same class.
  virtual std::unique_ptr<eWord> sameKind(std::string_view text, int capacity,
                                          const dobj::StyleRecord& style, int colour) const;
  // The number of leading bytes whose width fits into w (pairs whole).
  int fitBytes(ExprDisplayState& st, int w) const;
  // Start and end kept on character boundaries (pairs whole; even in a double-byte word).
  virtual int roundDown(int i) const;
  virtual int roundUp(int i) const;
  int clickFromSel(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
                   TextSelRec& out);

  std::string text_;
  int capacity_;
};

class eAsian : public eWord {
 public:
  eAsian(std::string_view text, int capacity, const dobj::StyleRecord& style, int colour);
  void draw(ExprDisplayState& st) override;
  void keystroke(TextEditState& ed) override;
  void backspace(TextEditState& ed, int direction) override;
  void asianKeystroke(TextEditState& ed, std::uint16_t character) override;
  bool charClass() const override { return true; }
  int whereChar(ExprDisplayState&, char) override { return kNotInNode; }
  eWord* replaceText(int start, int end, std::string_view text) override;
  bool isAsian() const override { return true; }

 protected:
  eAsian(const eAsian&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
  std::unique_ptr<eWord> sameKind(std::string_view text, int capacity, const dobj::StyleRecord& style,
                                  int colour) const override;
  int roundDown(int i) const override { return i & ~1; }
  int roundUp(int i) const override { return (i + 1) & ~1; }
};

// Factories: capacity = the larger of the one given and the text length + 1 (at most 256).
// Text beyond 255 bytes is cut, with an internal check: use NewWords for long text.
std::unique_ptr<eWord> NewWord(std::string_view text, int capacity, const dobj::StyleRecord& style,
                               int colour);
std::unique_ptr<eAsian> NewAsian(std::string_view text, int capacity, const dobj::StyleRecord& style,
                                 int colour);
// Text of any length as words of at most 255 bytes, never splitting a double-byte pair.
std::vector<std::unique_ptr<eWord>> NewWords(std::string_view text, const dobj::StyleRecord& style,
                                             int colour);
// A double-byte character (lead byte high) in the typing style and colour, in the standard
// Far-East face unless the style names a Far-East face already.
std::unique_ptr<eAsian> NewAsianChar(TextEditState& ed, std::uint16_t character);

// Merging of neighbouring compatible words after an edit.
bool CanMergeWords(const eWord& a, const eWord& b);
eExpr* MergeWordsInRow(TextEditState& ed, eExpr& row);
void MergeSelectedWords(TextEditState& ed);
// The double-byte character from the input method typed at every selection.
void AsianKeystrokeToSelections(TextEditState& ed, std::uint16_t character);

// True when byte i of the text is the lead byte of a pair.
bool IsPairLead(std::string_view text, int i);

}  // namespace calvora
