#include "help/help_pages.h"

#include <string>
#include <vector>

#include "dialogs/framework/dialog_controls.h"
#include "help/help_addresses.h"
#include "help/help_frame.h"
#include "help/help_page.h"
#include "help/key_caps.h"

namespace calvora {
namespace {

constexpr int kArrow = 28544;

constexpr PagePicture kNewNotebookPictures[] = {{31008, 10, 6}};
constexpr PagePicture kStarterLibraryPictures[] = {{31904, 0, 0}, {31104, 12, 38}};
constexpr PagePicture kSecretKeysPictures[] = {
    {KeyCap("Return"), 4, 18}, {KeyCap("Enter"), 140, 24}, {KeyCap("Return"), 26, 48},
    {KeyCap("Shift"), 6, 58},  {KeyCap("Ctrl"), 12, 90},   {KeyCap("."), 28, 90},
    {KeyCap("Tab"), 162, 90},
};
constexpr PagePicture kQuickReferencePictures[] = {{28608, 22, 8}, {28640, 146, 10}};

// A typed function name: key caps in a row, the arrow, and the template it becomes.
struct TypedName {
  const char* letters;
  int y;
  std::vector<int> xs;
  int arrowX;
  int result, resultX;
};

std::vector<PagePicture> FunctionNamePictures() {
  const TypedName rows[] = {
      {"limit(", 16, {130, 146, 162, 178, 194, 210}, 232, 19008, 248},
      {"integral(", 36, {122, 136, 150, 164, 178, 192, 206, 220, 234}, 252, 14880, 266},
      {"derivative(", 66, {4, 18, 32, 46, 60, 74, 88, 100, 114, 128, 142}, 162, 18560, 178},
      {"abs(", 66, {198, 212, 226, 240}, 258, 14656, 272},
      {"root(", 84, {150, 164, 178, 192, 206}, 224, 14848, 238},
  };
  std::vector<PagePicture> out;
  for (const TypedName& r : rows) {
    std::string letters = r.letters;
    for (std::size_t i = 0; i < letters.size() && i < r.xs.size(); ++i)
      out.push_back({KeyCap(std::string(1, letters[i])), r.xs[i], r.y});
    out.push_back({kArrow, r.arrowX, r.y + 4});
    out.push_back({r.result, r.resultX, r.y});
  }
  return out;
}

int Page(int id, std::span<const PagePicture> pictures, bool cancels) {
  return RunHelpPage(HelpPage{id, pictures, cancels, {}});
}

// The support address goes into the two texts that name it.
void FillSupportAddress() {
  const std::string& site = HelpSites().support;
  SetDlgText(50278, site.c_str());
  std::string text = "This local CD-ROM-based documentation set is exactly the same as those found at " +
                     site + ".  It is included on the CD-ROM for convenient access.";
  SetDlgText(50280, text.c_str());
}

}  // namespace

int NewNotebookHelpDialog(void*) { return Page(kDlgNewNotebookHelp, kNewNotebookPictures, true); }
int StarterLibraryHelpDialog(void*) { return Page(kDlgStarterLibraryHelp, kStarterLibraryPictures, false); }
int SecretKeysHelpDialog(void*) { return Page(kDlgSecretKeysHelp, kSecretKeysPictures, false); }
int FunctionNamesHelpDialog(void*) {
  std::vector<PagePicture> pictures = FunctionNamePictures();
  return Page(kDlgFunctionNamesHelp, pictures, false);
}
int ContextMenusHelpDialog(void*) { return Page(kDlgContextMenusHelp, {}, false); }
int CdRomHelpDialog(void*) {
  return RunHelpPage(HelpPage{kDlgCdRomHelp, {}, true, {}}, {}, FillSupportAddress);
}
int QuickReferenceDialog(void*) { return Page(kDlgQuickReference, kQuickReferencePictures, true); }

namespace {
void Framed(int (*launcher)(void*)) {
  char unused = 0;
  RunInHelpFrame([&] { return launcher(&unused); });
}
}  // namespace

void ShowNewNotebookHelp() { Framed(NewNotebookHelpDialog); }
void ShowStarterLibraryHelp() { Framed(StarterLibraryHelpDialog); }
void ShowSecretKeysHelp() { Framed(SecretKeysHelpDialog); }
void ShowFunctionNamesHelp() { Framed(FunctionNamesHelpDialog); }
void ShowContextMenusHelp() { Framed(ContextMenusHelpDialog); }
void ShowCdRomHelp() {
  char unused = 0;
  CdRomHelpDialog(&unused);
}

void PrintQuickReference(const std::function<void()>& pause, const std::function<void()>& printChart) {
  char unused = 0;
  if (QuickReferenceDialog(&unused) == 0) return;
  if (pause) pause();
  if (printChart) printChart();
}

}  // namespace calvora
