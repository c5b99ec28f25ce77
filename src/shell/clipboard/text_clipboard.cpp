#include "shell/clipboard/text_clipboard.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/current_state.h"
#include "core/command_table.h"
#include "core/user_abort.h"
#include "display/build/th2expr.h"
#include "display/objects/expr.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/text_edit.h"
#include "editing/text/text_typing.h"
#include "editing/textitems/text_edit_context.h"
#include "editing/textitems/text_focus.h"
#include "notebook/catalog/catalog_text.h"
#include "notebook/catalog/text_catalog.h"
#include "notebook/encoding/expr_encoding.h"
#include "notebook/notebook_settings.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"
#include "platform/system/paths.h"

namespace calvora {
namespace {

// One clipboard write, closed on every way out: a raise while it is open must not leave
// the clipboard layer nested for good (every later copy would then publish nothing).
class ClipboardWrite {
 public:
  ClipboardWrite() : open_(BeginClipboardWrite()) {}
  ~ClipboardWrite() {
    if (open_) EndClipboardWrite();
  }
  ClipboardWrite(const ClipboardWrite&) = delete;
  ClipboardWrite& operator=(const ClipboardWrite&) = delete;
  bool open() const { return open_; }

 private:
  bool open_;
};

// The selected parts of every record, in order, as the items of one new row.
std::unique_ptr<eExpr> CollectSelectedRow(const TextEditState& ed) {
  std::vector<std::unique_ptr<eExpr>> items;
  for (const TextSelRec& record : ed.selections) {
    if (!record.owner) continue;
    AppendRowItems(items, CopySelDisplay(record));
  }
  std::unique_ptr<eSimpString> row = NewSimpString(static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) row->setChild(static_cast<int>(i), std::move(items[i]));
  return row;
}

EditorColours ColoursOf(const TextCopyBackground& background) {
  EditorColours colours;
  colours.table[0] = Rgba{background.red, background.green, background.blue, 255};
  colours.transparent = background.isDefault;
  return colours;
}

// A cut puts the picture on the clipboard as a copy does: the deletion that follows must not
// lose it.
void CopyLonePicture(eUFO& ufo) {
  ClipboardWrite write;
  if (write.open()) CopyUfoToClipboard(ufo.picture(), kCopyPicture);
}

void CopyAsPicture(eExpr& row, const TextCopyBackground& background) {
  CheckUserAbort();
  std::unique_ptr<WinUfo> picture(NewUfoFromExpr(&row, ColoursOf(background)));
  CheckUserAbort();
  ClipboardWrite write;
  if (write.open()) CopyUfoToClipboard(picture.get(), kCopyPicture);
}

void CopyAsText(eExpr& row, const TextCopyBackground& background, const TextCopyForm& how) {
  ExprEncodingOptions options;
  options.linePrefix = "\n";
  options.hasBackground = !background.isDefault;
  options.backRed = background.red;
  options.backGreen = background.green;
  options.backBlue = background.blue;
  const std::string encoding = ExprEncodingText(row, options);
  LoadLinearTextCatalog();
  const std::string text =
      GenerateCatalogText(row, CatalogBackground{background.red, background.green, background.blue}, true);
  ClipboardWrite write;
  if (!write.open()) return;
  if (how.form == 1 && !how.cut) PutClipboardText(encoding, kCopyEncodingText, ClipKind::kExpression);
  PutClipboardText(text, kCopyPlainText, ClipKind::kPlainText);
}

Th2ExprOptions CopyTh2Options() {
  Th2ExprOptions options = Th2ExprOptionsOf(Cur().curSettings);
  options.parenthesize = true;  // the copy types back as the expression it shows
  return options;
}

}  // namespace

bool CopyTextSelection(const TextEditState& ed, const TextCopyBackground& background, const TextCopyForm& how) {
  if (ed.selections.empty()) return false;
  std::unique_ptr<eExpr> row = CollectSelectedRow(ed);
  if (row->count() == 0) return false;
  if (row->count() == 1 && row->child(0) && row->child(0)->isUFO()) {
    CopyLonePicture(*static_cast<eUFO*>(row->child(0)));
    return true;
  }
  if (how.picture)
    CopyAsPicture(*row, background);
  else
    CopyAsText(*row, background, how);
  return true;
}

bool CopyFocusedTextSelection(const TextCopyForm& how) {
  TextEditState* ed = FocusedTextEdit();
  if (!ed) return false;
  const TextEditContext& context = TextFocus().context;
  return CopyTextSelection(*ed, {context.backRed, context.backGreen, context.backBlue, context.backIsDefault}, how);
}

bool TextCopyFormOf(std::int32_t code, TextCopyForm* how) {
  switch (code) {
    case kCodeCut: *how = {true, false, 0}; return true;
    case kCodeCopy:
    case kCodeCopyEncoding: *how = {false, false, 1}; return true;
    case kCodeCopyPicture: *how = {false, true, 0}; return true;
    default: return false;
  }
}

void LoadLinearTextCatalog() {
  const std::string folder = ProgramFolderPath("");
  LoadCatalogFile(ActiveCatalog(), folder, kLinearTextCatalogName);
}

std::string LinearTextOfEncoding(const std::string& text) {
  std::unique_ptr<eExpr> tree = FindExprEncoding(text);
  if (!tree) return {};
  LoadLinearTextCatalog();
  return GenerateCatalogText(*tree, {}, true);
}

std::string EncodingOfPart(ObjHandle part) {
  std::unique_ptr<eExpr> tree = Th2Expr(part, CopyTh2Options());
  if (!tree) return {};
  ExprEncodingOptions options;
  options.linePrefix = "\n";
  return ExprEncodingText(*tree, options);
}

}  // namespace calvora
