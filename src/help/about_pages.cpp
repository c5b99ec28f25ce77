#include "help/about_pages.h"

#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_state.h"
#include "help/help_addresses.h"
#include "help/help_page.h"

namespace calvora {
namespace {

constexpr int kArrow = 28544;
constexpr int kPlugInIcon = 30656;
constexpr int kPlugInBanner = 31136;
// Logos of other makers' browsers and systems are shown as neutral placeholders.
constexpr int kLogoPlaceholder1 = 30944, kLogoPlaceholder2 = 29472, kLogoPlaceholder3 = 29504;
constexpr int kLogoPlaceholder4 = 30976, kLogoPlaceholder5 = 29536;

constexpr PagePicture kSiblingPictures[] = {{30432, 10, 4}, {30464, 184, 4}, {kPlugInIcon, 14, 166}};
constexpr PagePicture kPlugInPictures[] = {
    {kPlugInIcon, 8, 8},          {kPlugInBanner, 78, 12},      {31168, 182, 12},
    {kLogoPlaceholder1, 32, 26},  {kLogoPlaceholder2, 52, 26},  {kLogoPlaceholder3, 70, 26},
    {kLogoPlaceholder3, 142, 26}, {kLogoPlaceholder4, 162, 26}, {kLogoPlaceholder5, 236, 28},
    {30848, 12, 72},              {30880, 6, 140},              {30912, 182, 206},
};
constexpr PagePicture kHowToPictures[] = {
    {30624, 2, 24}, {30496, 38, 24}, {kPlugInBanner, 178, 6}, {kArrow, 24, 30},
    {kArrow, 4, 58}, {kArrow, 4, 84}, {kArrow, 4, 120},       {kArrow, 4, 208},
    {30528, 18, 52}, {30560, 18, 80}, {30592, 18, 112},       {kPlugInIcon, 18, 204},
};
constexpr PagePicture kPreviousUsePictures[] = {{31808, 46, 38, kBitmapTransparent},
                                                {31808, 148, 38, kBitmapTransparent}};
// The plug symbol, client pixels, bounds exclusive.
constexpr LabelRect kPlugSymbolLabel[] = {{Zone{364, 24, 388, 36}, kItemPlugSymbol}};

std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> open;
  return open;
}

void OpenDownloadPage() {
  const std::string& address = HelpSites().download;
  if (!address.empty() && Opener()) Opener()(address);
}

bool PlugInCommand(int id) {
  if (id == kItemDownloadButton) {
    OpenDownloadPage();
    return true;
  }
  if (id != kItemPlugSymbol) return false;
  DialogState& s = Dialogs();
  if (!s.busy) {
    s.busy = true;
    OpenDownloadPage();
    s.busy = false;
  }
  return true;
}

void FillPlugIn() { EnableDlgItem(kItemDownloadButton, !HelpSites().download.empty()); }

// The pointer to the maker's site is left out while no address is set, so that the sentence
// never reads "Check out  for ...".
void FillSibling() {
  std::string text = "Duskwell is a great companion product to Calvora!";
  if (!HelpSites().siblingMaker.empty())
    text += "  Check out " + HelpSites().siblingMaker + " for purchase and trial version information.";
  SetDlgText(53612, text.c_str());
}

bool PreviousUseCommand(int id) {
  if (id == 56940 || id == 56941) SetPageResult(1);
  else if (id == 56942) SetPageResult(2);
  // Enter and Escape (and anything else) change nothing.
  return true;
}

}  // namespace

int AboutSiblingEditorDialog(void*) {
  return RunHelpPage(HelpPage{kDlgAboutSiblingEditor, kSiblingPictures, true, {}}, {}, FillSibling);
}
int AboutPlugInDialog(void*) {
  return RunHelpPage(HelpPage{kDlgAboutPlugIn, kPlugInPictures, true, kPlugSymbolLabel}, PlugInCommand,
                     FillPlugIn);
}
int WebPageHowToDialog(void*) { return RunHelpPage(HelpPage{kDlgWebPageHowTo, kHowToPictures, true, {}}); }
int PreviousUseDialog(void*) {
  return RunHelpPage(HelpPage{kDlgPreviousUse, kPreviousUsePictures, false, {}}, PreviousUseCommand);
}

void ShowAboutSiblingEditor() {
  char unused = 0;
  AboutSiblingEditorDialog(&unused);
}
void ShowAboutPlugIn() {
  char unused = 0;
  AboutPlugInDialog(&unused);
}
void ShowWebPageHowTo() {
  char unused = 0;
  WebPageHowToDialog(&unused);
}

void SetAddressOpener(std::function<void(const std::string&)> open) { Opener() = std::move(open); }

}  // namespace calvora
