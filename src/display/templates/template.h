// Templates: display objects with a fixed number of child slots laid out in a fixed
// two-dimensional shape (fractions, roots, fences, scripts, marks ...). A template is named
// outside the tree by its 16-bit code: kind in bits 12-15, subtype in bits 4-11, child count
// in bits 0-3.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "core/handle.h"
#include "display/objects/expr.h"
#include "ports/ports/color.h"

namespace calvora {

using TemplateCode = std::uint16_t;

inline constexpr int TemplateKind(TemplateCode c) { return c >> 12; }
inline constexpr int TemplateSubtype(TemplateCode c) { return (c >> 4) & 0xFF; }
inline constexpr int TemplateCount(TemplateCode c) { return c & 0xF; }

// One child as the class's own measure or draw sees it: its box relative to the template
// (at the origin after measuring, placed when drawing), width, height and font size.
struct TemplateChild {
  ExprBox box;
  int width = 0, height = 0, size = 0;
};

class eTemplate : public eExpr {
 public:
  // The first four children are recorded for the class's measure and draw; templates with
  // more children read them directly.
  static constexpr int kRecorded = 4;

  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  bool click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
             TextSelRec& out) override;
  bool drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) override;
  bool isTemplate() const override { return true; }

  // The code that makes this shape again (0 for the root wrapper).
  virtual TemplateCode templateCode() const;
  // The port's colours back to those saved when the draw began.
  void setPen(ExprDisplayState& st) const;
  // Switches the option of child i: a template with no options passes the request to the
  // nearest template above; with none above it only beeps.
  virtual void setOption(TextEditState& ed, bool on, int i);

  std::uint32_t subtype = 0;

 protected:
  explicit eTemplate(int count);
  eTemplate(const eTemplate&) = default;
  const TemplateChild& kid(int i) const { return kids_[static_cast<std::size_t>(i)]; }
  int w(int i) const { return kid(i).width; }
  int h(int i) const { return kid(i).height; }
  int a(int i) const { return kid(i).box.axis; }
  int b(int i) const { return kid(i).box.baseline; }
  void place(int i, int x, int y);
  // The template's own box from its right, bottom, axis and baseline.
  void setBox(int right, int bottom, int axis, int baseline);

 private:
  void record();
  std::array<TemplateChild, kRecorded> kids_{};
  Rgba savedFore_ = kOpaqueBlack, savedBack_ = kOpaqueWhite;
};

// The one-child root of a text item's typeset tree; its box is its child's.
class eHeader : public eTemplate {
 public:
  eHeader() : eTemplate(1) {}
  void measure(ExprDisplayState& st) override;
  TemplateCode templateCode() const override { return 0; }
  std::uint32_t item = 0;  // a number the tree's maker keeps with it (0: none)
  ObjHandle owner{};       // the text item that owns the tree (none for a detached tree)

 protected:
  eHeader(const eHeader&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
};

// Templates whose number of children the user can grow; bit i of the subtype is the
// option of child i.
class eExpandable : public eTemplate {
 public:
  void setOption(TextEditState& ed, bool on, int i) override;
  void joinAtChild(TextEditState& ed, int i) override;
  // A node of the same class with n children and the first child set.
  virtual std::unique_ptr<eExpandable> newInstance(std::unique_ptr<eExpr> first, int n) const = 0;

 protected:
  using eTemplate::eTemplate;
};

std::unique_ptr<eHeader> NewHeader(std::unique_ptr<eExpr> child, std::uint32_t item);

// Pen widths that derive from the font size s (about s/16, s/32 and 3s/64).
inline int P16(int s) { return (4 * s + 32) / 64 > 1 ? (4 * s + 32) / 64 : 1; }
inline int P32(int s) { return (4 * s + 64) / 128 > 1 ? (4 * s + 64) / 128 : 1; }
inline int P21(int s) { return (12 * s + 128) / 256 > 1 ? (12 * s + 128) / 256 : 1; }

}  // namespace calvora
