#include "shell/clipboard/notebook_clipboard.h"

#include <memory>

#include "core/text/language_class.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "core/nodes/unique_tree.h"
#include "display/objects/expr.h"
#include "core/io/stream_file.h"
#include "editing/keys/command_codes.h"
#include "editing/selection.h"
#include "editing/undo_buffer.h"
#include "graphs/tables/table_paste.h"
#include "display/objects/expr.h"
#include "notebook/current_notebook.h"
#include "notebook/encoding/expr_encoding.h"
#include "notebook/file/paste_text.h"
#include "notebook/file/selection_copy.h"
#include "notebook/notebook.h"
#include "notebook/notebook_services.h"
#include "notebook/textitems/insert_text_item.h"
#include "notebook/views/selection_picture.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"
#include "shell/files/files.h"
#include "platform/system/paths.h"
#include "shell/menus/menus.h"
#include "message_numbers.h"

namespace calvora {
namespace {

// The Edit menu's clipboard rows whose work may not be there yet.
struct ClipboardRow {
  int menuId;
  std::int32_t code;
};
constexpr ClipboardRow kClipboardRows[] = {{518, kCodeCopyEncoding}, {769, kCodeCopySelectionPdf},
                                           {770, kCodeSaveSelectionPdf}};

bool FirstSelectedIsMatrix() {
  SelList* list = CurrentSelList();
  return list && list->slots[0].obj && SelEntryLive(list->slots[0]) && TypeOf(list->slots[0].obj) == kObjMatrix;
}

ObjHandle FirstSelectedObject() {
  SelList* list = CurrentSelList();
  return list && list->slots[0].obj && SelEntryLive(list->slots[0]) ? list->slots[0].obj : kNoObj;
}

// The first encoding in the text as a new text item after the first selected object; false
// when the text holds none. A damaged encoding raises 636 and pastes nothing.
bool PasteEncodingAsTextItem(const std::string& text) {
  if (text.find("]|Expr|[") == std::string::npos) return false;
  std::unique_ptr<eExpr> tree = FindExprEncoding(text);
  if (!tree) return false;
  PasteObjectAsTextItem(FirstSelectedObject(), nullptr, std::move(tree));
  return true;
}

bool AsianInterface() {
  const char c = GetLanguageClass();
  return c == 'j' || c == 'a';
}

void PastePlainText(std::string text) {
  if (text.empty()) return;
  const char kind = FirstSelectedIsMatrix() ? 't' : ClassifyText(text, AsianInterface());
  if (text[0] != '~') {
    // A display-object encoding replays as the linear text the catalogue makes of it, into
    // the selected expression; after a selected text item, or when it makes no text, and
    // for an encoding inside other text, its tree becomes a new text item. An encoding
    // that does not read pastes nothing.
    const ObjHandle first = FirstSelectedObject();
    if (text.rfind("]|E", 0) == 0 && first && TypeOf(FindProp(first)) != kObjTextItem) {
      if (!EncodingHooks().linearTextOf) return;
      const std::string linear = EncodingHooks().linearTextOf(text);
      if (!linear.empty())
        PasteNotebookText(linear);
      else
        PasteEncodingAsTextItem(text);  // nothing when no encoding reads
      return;
    }
    if (PasteEncodingAsTextItem(text)) return;
  }
  if (kind == 'n') {
    // The new table is the paste's one change: Undo takes it away again.
    UndoReset();
    PasteTable();
    RefreshNotebookAfterPaste();
    return;
  }
  PasteNotebookText(text);
}

// A picture (or a foreign object) becomes a new text item after the first selected object:
// the expression the picture keeps when it has one, else the picture itself.
void PastePictureAsTextItem() {
  WinUfo* picture = NewUfoFromClipboard();
  if (!picture) return;
  if (picture->metafile().empty() && picture->dib().empty()) {
    DisposeUfo(picture);
    return;
  }
  std::unique_ptr<eExpr> carried(ExprFromUfo(picture));
  PasteObjectAsTextItem(SelectedNode(0), picture, std::move(carried));
}

}  // namespace

ExprEncodingHooks& EncodingHooks() {
  static ExprEncodingHooks hooks;
  return hooks;
}

void CopySelAsText() {
  const SelectionTexts texts = CollectSelectionTexts();
  if (texts.notebook.empty()) return;
  if (!BeginClipboardWrite()) return;
  PutClipboardText(texts.notebook, kCopyPlainText, ClipKind::kNotebookText);
  PutClipboardText(texts.plain.empty() ? texts.notebook : texts.plain, kCopyPlainText, ClipKind::kPlainText);
  RunGuarded([] { CopySelEncoding(); });
  ClearErrorFlag();
  EndClipboardWrite();
}

void CopySelEncoding() {
  if (!EncodingHooks().writePart) return;
  UniqueTree part(CollectEncodingPart());
  if (!part) return;
  const std::string encoding = EncodingHooks().writePart(part.get());
  if (encoding.empty()) return;
  // Beside a Copy's text the encoding is our own expression; copied alone it is also the
  // plain text, for other programs and for a paste into a notebook.
  BeginClipboardWrite();
  PutClipboardText(encoding, kCopyEncodingText, ClipKind::kExpression);
  PutClipboardText(encoding, kCopyEncodingText, ClipKind::kPlainText);
  EndClipboardWrite();
}

void PasteIntoNotebook() {
  if (!Cur().curNotebook) return;
  const int flags = ProbeClipboard();
  // Our own notebook text comes back exactly as it was copied.
  if (auto own = GetClipboardData(ClipKind::kNotebookText)) {
    PastePlainText(*own);
    return;
  }
  if (flags & kClipHasText) {
    std::string text;
    if (GetClipboardText(&text)) PastePlainText(text);
    return;
  }
  // Our own expression alone: its tree becomes a text item.
  if (auto own = GetClipboardData(ClipKind::kExpression)) {
    PasteEncodingAsTextItem(*own);
    return;
  }
  if (flags & kClipHasPicture) PastePictureAsTextItem();
}

void CopySelAsPicture() {
  const std::vector<std::uint8_t> emf = RecordSelectionPicture();
  if (emf.empty()) return;
  WinUfo picture;
  if (!picture.setMetafile(emf)) return;
  BeginClipboardWrite();
  CopyUfoToClipboard(&picture, kCopyPicture);
  EndClipboardWrite();
}

void CopySelAsPostScript(std::int32_t code) {
  const std::string eps = SelectionPostScript();
  if (eps.empty()) return;
  if (code == kCodeCopyPdf) {
    BeginClipboardWrite();
    PutClipboardData(ClipKind::kEps, eps);
    PutClipboardText(eps, kCopyPostScriptText, ClipKind::kPlainText);
    EndClipboardWrite();
    return;
  }
  std::string path = GetResString(kMsgEpsFileName);
  if (!AskSaveFileName(GetResString(kMsgEpsSaveTitle), path)) return;
  auto out = NewOFileStream(path, false);
  out->write(eps.data(), eps.size());
  out->close();
}

bool ClipboardCommandAvailable(std::int32_t code) {
  if (code == kCodeCopyEncoding) return EncodingHooks().writePart != nullptr;
  // PDF of the selection is not made yet.
  return code != kCodeCopySelectionPdf && code != kCodeSaveSelectionPdf;
}

void GreyClipboardRowsToCome() {
  for (const ClipboardRow& row : kClipboardRows) EnableMenuCommand(row.menuId, ClipboardCommandAvailable(row.code));
}

bool RunClipboardCommand(std::int32_t code) {
  switch (code) {
    case kCodeCut:
    case kCodeCopy: CopySelAsText(); return true;
    case kCodeCopyEncoding: CopySelEncoding(); return true;
    case kCodePaste: PasteIntoNotebook(); return true;
    case kCodeCopyPicture: CopySelAsPicture(); return true;
    case kCodeCopyPdf:
    case kCodeSavePdf: CopySelAsPostScript(code); return true;
    default: return false;
  }
}

}  // namespace calvora
