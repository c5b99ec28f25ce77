// Templates that place several children around a base: scripts in up to eight positions
// (also big operators with limits), tensors with runs of upper and lower indices, integrals
// (one to eight signs or an evaluation bar), marks above or below one child, and tree nodes.
#pragma once
#include <memory>
#include <vector>

#include "display/templates/template.h"

namespace calvora {

// The child index of each role of a scripts template (-1 where the role is absent).
struct ScriptRoles {
  int operand = -1, base = -1, rightSub = -1, rightSup = -1, below = -1, above = -1, leftSub = -1,
      leftSup = -1;
};
// The roles for a subtype and child count; the children fill the positions in order.
ScriptRoles ScriptRolesOf(int subtype, int count);
// Whether a scripts template of that subtype can have that many children: the positions the
// subtype names must all be there, the right scripts before any later position, and no
// child may be left without a position.
bool ScriptCountFits(int subtype, int count);

// Subtype bits: 4 an operand first (the base a big operator), 8 no right scripts, 2 limits
// below and above, 1 left scripts.
class eSSScript : public eTemplate {
 public:
  explicit eSSScript(int n) : eTemplate(n) {}
  void measure(ExprDisplayState& st) override;
  int childSizeStep(int i) const override;
  TemplateCode templateCode() const override;

 protected:
  eSSScript(const eSSScript&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
};

// Bit i of the subtype (i >= 1): child i an upper index, clear a lower one.
class eTensor : public eExpandable {
 public:
  explicit eTensor(int n) : eExpandable(n) {}
  std::unique_ptr<eExpandable> newInstance(std::unique_ptr<eExpr> first, int n) const override;
  void measure(ExprDisplayState& st) override;
  int childSizeStep(int i) const override { return i >= 1 ? -3 : 0; }
  TemplateCode templateCode() const override;

 protected:
  eTensor(const eTensor&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
};

// Children: integrand, lower limit, upper limit. Subtype: bits 0-2 signs - 1, 8 an
// evaluation bar, 0x10 and 0x80 the sign's style, 0x20 limits below and above, 0x40 small.
class eIntegral : public eTemplate {
 public:
  explicit eIntegral(int n) : eTemplate(n) {}
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  int childSizeStep(int i) const override { return i >= 1 ? -2 : 0; }
  TemplateCode templateCode() const override;

 protected:
  eIntegral(const eIntegral&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;

 private:
  int signWidth(int h) const;
  int signHeight(int ofChildren) const;
};

// Subtype: bits 0-3 the kind, 0x10 the full gap above, 0x20 below the child, 0x40 only the
// natural width.
class eMark : public eTemplate {
 public:
  eMark() : eTemplate(1) {}
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  InkExtents inkExtents(ExprDisplayState& st) override;
  TemplateCode templateCode() const override;
  int kind() const { return subtype & 0xF; }

 protected:
  eMark(const eMark&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
};

// Child 0 the label, the others in a near or a far row below it; bit 0 turns the tree.
class eTreeNode : public eExpandable {
 public:
  explicit eTreeNode(int n) : eExpandable(n) {}
  std::unique_ptr<eExpandable> newInstance(std::unique_ptr<eExpr> first, int n) const override;
  void measure(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  TemplateCode templateCode() const override;
  // Per child: true when it stands in the near row, just under the label.
  std::vector<bool> nearRows() const;

 protected:
  eTreeNode(const eTreeNode&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;

 private:
  int rowGap(int width, bool drawing) const;
};

std::unique_ptr<eSSScript> NewSSScript(std::unique_ptr<eExpr> base, std::unique_ptr<eExpr> first,
                                       std::unique_ptr<eExpr> second, int n);
std::unique_ptr<eTensor> NewTensor(std::unique_ptr<eExpr> base, int n);
std::unique_ptr<eIntegral> NewIntegral(int n, std::unique_ptr<eExpr> integrand, std::unique_ptr<eExpr> lower,
                                       std::unique_ptr<eExpr> upper);
std::unique_ptr<eMark> NewMark(std::unique_ptr<eExpr> child, int kind);
std::unique_ptr<eTreeNode> NewTreeNode(std::unique_ptr<eExpr> child, int n);

// Scripts in all eight positions: an empty operand, the base and the six scripts each a
// "?" placeholder in the typing style of the selection.
std::unique_ptr<eSSScript> NewScriptsEveryPosition(TextEditState& ed);
// Scripts in eight positions with a placeholder base and one more placeholder where the
// command code names (16902 left subscript, 16903 limit below, 16904 limit above, 16905
// none); every other position an empty row.
std::unique_ptr<eSSScript> NewScriptsOnePosition(TextEditState& ed, int commandCode);

// Script axis positions of a base (from its top): superscript and subscript.
int SuperscriptAxis(const eExpr& base);
int SubscriptAxis(const eExpr& base);

}  // namespace calvora
