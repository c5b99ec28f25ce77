#include "dialogs/dialogs/text_style_dialog.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/text/resstrings.h"
#include "dialogs/framework/dialog_controls.h"
#include "display/objects/style_record.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/dialogs/font_dialog_list.h"
#include "platform/windows/application.h"

namespace calvora {
namespace {

// The values of menus 65 and 66 by position.
constexpr std::int32_t kStyleValues[] = {1, 0, kMenuSeparatorValue, 2};
constexpr std::int32_t kItalicValues[] = {1, 3, 4, 0, kMenuSeparatorValue, 2};

// A click on the text of "keep the family" acts on the check box; one over the family list
// reaches the list with a code that does nothing.
constexpr LabelRect kTextStyleRects[] = {{Zone{28, 184, 232, 204}, kItemTextStyleKeepFamily},
                                         {Zone{12, 76, 208, 180}, kItemTextStyleFamilies}};

struct StyleList {
  int combo;
  int menu;
  const std::int32_t* values;
  int count;
  std::int32_t TextStyleArgs::*field;
};
constexpr std::array<StyleList, 4> kStyleLists = {{
    {kItemTextStyleBold, kMenuStyleChange, kStyleValues, 4, &TextStyleArgs::bold},
    {kItemTextStyleItalic, kMenuItalicChange, kItalicValues, 6, &TextStyleArgs::italic},
    {kItemTextStyleUnderline, kMenuStyleChange, kStyleValues, 4, &TextStyleArgs::underline},
    {kItemTextStyleSqueeze, kMenuStyleChange, kStyleValues, 4, &TextStyleArgs::squeeze},
}};

class TextStyleDialogProc : public DialogProc {
 public:
  explicit TextStyleDialogProc(TextStyleArgs* args) : DialogProc(kDialogTextStyle), args_(args) {}

 protected:
  void fillControls() override {
    families_.attach(kItemTextStyleFamilies, args_->family);
    families_.fill();
    SetDlgCheck(kItemTextStyleKeepFamily, args_->keepFamily != 0);
    SetDlgRadioIndex(kItemTextStylePoints, kItemTextStyleLarger, args_->sizeMode);
    SetDlgText(kItemTextStyleSize, args_->sizeText);
    for (std::size_t i = 0; i < kStyleLists.size(); ++i) {
      const StyleList& l = kStyleLists[i];
      int position = -1;
      FillMenuComboBox(l.menu, &menus_[i], &position, l.combo, l.values, args_->*l.field, l.count);
    }
    SetDlgSelection(kItemTextStyleSize, 0, static_cast<int>(sizeof args_->sizeText));
    if (args_->message) SetDlgText(kItemTextStyleMessage, args_->message);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    switch (id) {
      case kItemTextStyleFamilies:
        families_.dialogCommand(code, [] { SetDlgCheck(kItemTextStyleKeepFamily, false); });
        return true;
      case kItemTextStyleKeepFamily:
        // Whatever state the click left, the box ends checked and no family shows chosen.
        families_.clearVisibleSelection();
        SetDlgCheck(kItemTextStyleKeepFamily, true);
        return true;
      case kItemTextStylePoints:
      case kItemTextStyleSmaller:
      case kItemTextStyleLarger: CheckDlgRadio(kItemTextStylePoints, kItemTextStyleLarger, id); return true;
      case kItemTextStyleSize:
      case kItemTextStyleBold:
      case kItemTextStyleItalic:
      case kItemTextStyleUnderline:
      case kItemTextStyleSqueeze: return true;
      default: return false;
    }
  }

  void readBack() override {
    args_->fontIndex = families_.selection();
    args_->keepFamily = GetDlgCheck(kItemTextStyleKeepFamily) ? 1 : 0;
    args_->sizeMode = GetDlgRadioIndex(kItemTextStylePoints, kItemTextStyleLarger);
    CopyDlgText(args_->sizeText, sizeof args_->sizeText, kItemTextStyleSize);
    for (std::size_t i = 0; i < kStyleLists.size(); ++i) {
      const StyleList& l = kStyleLists[i];
      int position = ComboIndexToMenuPosition(l.combo, menus_[i]);
      if (position >= 0 && position < l.count && l.values[position] != kMenuSeparatorValue)
        args_->*l.field = l.values[position];
    }
  }

  std::span<const LabelRect> labelRects() const override { return kTextStyleRects; }
  void deleteViews() override { families_.reset(); }

 private:
  TextStyleArgs* args_;
  DialogFontList families_;
  std::array<std::intptr_t, 4> menus_{};
};

constexpr std::int32_t kNoStepChange = -1000;
constexpr std::int32_t kMostStepsLarger = -950;
constexpr std::int32_t kMostStepsSmaller = -1020;
constexpr std::int32_t kSmallestPoints = 6;
constexpr int kAskedTextStyle = 33;

std::uint8_t StyleCode(std::int32_t code, std::int32_t largest) {
  return static_cast<std::uint8_t>(code > largest ? 0 : code);
}

void StyleToArgs(const TextStyleFields& style, TextStyleArgs* args) {
  bool keep = std::strncmp(style.family, "*", sizeof style.family) == 0;
  args->keepFamily = keep ? 1 : 0;
  if (!keep) std::snprintf(args->family, sizeof args->family, "%.31s", style.family);
  std::int32_t steps = style.size - kNoStepChange;
  args->sizeMode = style.size >= 0 ? kSizePoints : steps < 0 ? kSizeStepsSmaller : kSizeStepsLarger;
  std::int32_t shown = style.size >= 0 ? style.size : steps < 0 ? -steps : steps;
  std::snprintf(args->sizeText, sizeof args->sizeText, "%d", static_cast<int>(shown));
  args->bold = StyleCode(style.bold, 5);
  args->italic = StyleCode(style.italicKind, 5);
  args->underline = StyleCode(style.underline, 5);
  args->squeeze = StyleCode(style.squeeze, 3);
}

std::int32_t SizeFromArgs(const TextStyleArgs& args, std::int32_t passed, bool relative) {
  std::int32_t n = std::atoi(args.sizeText);
  if (args.sizeMode == kSizePoints) {
    if (n >= kSmallestPoints) return n;
    platform::Beep();
    return kSmallestPoints;
  }
  std::int32_t size = args.sizeMode == kSizeStepsSmaller ? kNoStepChange - n : n + kNoStepChange;
  if (relative && passed < 0) size -= passed - kNoStepChange;
  if (size > kMostStepsLarger || size < kMostStepsSmaller) {
    platform::Beep();
    size = size > kMostStepsLarger ? kMostStepsLarger : kMostStepsSmaller;
  }
  return size;
}

void ArgsToStyle(const TextStyleArgs& args, bool relative, TextStyleFields* style) {
  std::memset(style->family, 0, sizeof style->family);
  if (args.keepFamily) std::snprintf(style->family, sizeof style->family, "*");
  else FaceNameAt(args.fontIndex, style->family);
  style->family[sizeof style->family - 1] = 0;
  style->size = SizeFromArgs(args, style->size, relative);
  style->bold = static_cast<std::uint8_t>(args.bold);
  style->italicKind = static_cast<std::uint8_t>(args.italic);
  style->italic = args.italic != 0 ? 1 : 0;
  style->underline = static_cast<std::uint8_t>(args.underline);
  style->squeeze = static_cast<std::uint8_t>(args.squeeze);
}

// Only placed and remembered. Escape (or a button, should the template get one) ends it as
// in the pattern, so that it can always be closed.
class DetailedStyleDialogProc : public DialogProc {
 public:
  DetailedStyleDialogProc() : DialogProc(kDialogDetailedStyle) {}
};

}  // namespace

int TextStyleDialog(TextStyleArgs* args) {
  TextStyleDialogProc proc(args);
  return RunDialog(kDialogTextStyle, proc);
}

int AskTextStyle(TextStyleFields* style, bool relative, const char* message) {
  TextStyleArgs args;
  args.message = message;
  StyleToArgs(*style, &args);
  if (TextStyleDialog(&args) != 1) return 0;
  ArgsToStyle(args, relative, style);
  return kAskedTextStyle;
}

int DetailedStyleDialog(std::intptr_t) {
  DetailedStyleDialogProc proc;
  return RunDialog(kDialogDetailedStyle, proc);
}

int RunTextStyleQuestion(TextStyleQuestion& question) {
  dobj::StyleRecord* style = question.style;
  if (!style) return 0;
  TextStyleFields fields;
  std::memcpy(fields.family, style->family, sizeof fields.family);
  fields.size = style->size;
  fields.bold = style->bold;
  fields.italic = style->italic;
  fields.underline = style->underline;
  fields.italicKind = style->italicKind;
  fields.squeeze = style->squeeze;
  const int result = AskTextStyle(&fields, question.relative, GetResString(question.prompt));
  if (result == 0) return 0;
  style->setFamily(std::string_view(fields.family, strnlen(fields.family, sizeof fields.family)));
  style->size = fields.size;
  style->bold = fields.bold;
  style->underline = fields.underline;
  style->setItalicKind(fields.italicKind);
  style->squeeze = fields.squeeze;
  return result;
}

}  // namespace calvora
