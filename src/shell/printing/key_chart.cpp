#include "shell/printing/key_chart.h"

#include <algorithm>

#include <ctime>

#include "core/text/resstrings.h"
#include "platform/system/clock.h"
#include "core/user_abort.h"
#include "editing/palettes/palette_draw.h"
#include "editing/palettes/palette_tables.h"
#include "ports/ports/fonts.h"
#include "ports/ports/printer_port.h"
#include "shell/errors/message_boxes.h"
#include "shell/menus/key_maps.h"
#include "shell/menus/key_names.h"
#include "shell/printing/print_job.h"
#include "shell/printing/printer_setup.h"
#include "message_numbers.h"

namespace calvora {
namespace {

constexpr std::uint32_t kBackselectBit = 0x8000;
constexpr int kLeftMargin = 30;

std::string FirstPart(const std::string& name) {
  const std::size_t blank = name.find(' ');
  return blank == std::string::npos ? std::string() : name.substr(0, blank + 1);
}

int ChartFont() { return FontForKind('t'); }

// The date and time in the form "Sat Dec 26 09:13:52 2026".
std::string NowText() {
  const std::time_t now = platform::CurrentTime();
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[64];
  return std::string(text, std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &parts));
}

void DrawText(wPrinterPort& port, const char* text, int x, int y) {
  if (text) port.drawString(text, ChartFont(), x, y);
}

}  // namespace

std::uint32_t DefaultKeyCommand(int i) {
  if (i >= 0 && i <= 255) return 0x0F00 + i;
  if (i >= 288 && i <= 318) return 0x0E00 + i;
  if (i >= 1088 && i <= 1119) return 0x0AC0 + i;
  if (i >= 1120 && i <= 1151) return 0x0AA0 + i;
  return 0;
}

bool KeyChartNameLess(const std::string& a, const std::string& b) {
  const std::string fa = FirstPart(a), fb = FirstPart(b);
  const std::size_t n = std::min(fa.size(), fb.size());
  const int head = fa.compare(0, n, fb, 0, n);
  if (head != 0) return head < 0;
  if (fa.size() != fb.size()) return fa.size() < fb.size();
  return a.substr(fa.size()) < b.substr(fb.size());
}

std::vector<KeyChartEntry> BuildKeyChart(const std::uint32_t* table) {
  std::vector<KeyChartEntry> entries;
  if (!table) return entries;
  for (int i = 0; i < static_cast<int>(kKeystrokeTableSize); ++i) {
    const std::uint32_t code = table[i];
    if (code == 0 || code == DefaultKeyCommand(i)) continue;
    std::string name = KeystrokeName(i);
    if (!name.empty()) entries.push_back(KeyChartEntry{code, std::move(name)});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const KeyChartEntry& x, const KeyChartEntry& y) {
    return KeyChartNameLess(x.name, y.name);
  });
  return entries;
}

KeyChartLayout KeyChartLayoutFor(int pageWidth, int pageHeight, int p, int a, int entries) {
  KeyChartLayout l;
  l.lineHeight = std::max(1, a);
  l.headerMargin = 3 * l.lineHeight;
  l.rowHeight = std::max(1, p / 4);
  l.rows = std::max(1, (pageHeight - 6 * l.lineHeight) / l.rowHeight);
  l.columnWidth = std::max(1, 7 * p / 4);
  l.columns = std::max(1, pageWidth / l.columnWidth);
  l.cellsPerPage = l.rows * l.columns;
  l.pages = std::max(1, (entries + l.cellsPerPage - 1) / l.cellsPerPage);
  return l;
}

void PrintKeyChart() {
  const std::vector<KeyChartEntry> entries = BuildKeyChart(KeystrokeTable());
  if (!PrintJobDialog()) return;
  // The dialog chose the default printer and there is none: say so rather than print nothing.
  if (!GetPrinterDC()) {
    GetPrintState().dcFromDialog = false;
    ShowError(kMsgNoDefaultPrinter);
    return;
  }
  const PageInfo page = GetPageInfo();
  // Lengths in printer units: p is an inch of the page, u a port's scale (16 points).
  const int p = std::max(72, page.dpi);
  const int a = std::max(1, p / 6);  // a line of the chart's 12-point font
  const KeyChartLayout l = KeyChartLayoutFor(page.size.x, page.size.y, p, a, static_cast<int>(entries.size()));
  const std::string when = NowText();
  PrintPages(l.pages, [&](wPrinterPort& port, int n) {
    const int bottom = port.height;
    const int u = port.scale;
    const int left = kLeftMargin * u / 16;  // the chart's margins are in points
    DrawText(port, GetResString(kMsgChartTitle), left, l.lineHeight);
    DrawText(port, when.c_str(), 300 * u / 16, l.lineHeight);
    DrawText(port, GetResString(kMsgChartModifiers), left, bottom - 2 * l.lineHeight);
    DrawText(port, GetResString(kMsgChartKeys), left, bottom - l.lineHeight);
    const int baseline = (l.rowHeight - l.lineHeight) / 2 + l.lineHeight * 4 / 5;
    for (int c = 0; c < l.columns; ++c)
      for (int r = 0; r < l.rows; ++r) {
        const int k = KeyChartCell(l, n, r, c);
        if (k >= static_cast<int>(entries.size())) break;
        const KeyChartEntry& e = entries[k];
        const int x = left + c * l.columnWidth;
        const int y = l.headerMargin + r * l.rowHeight;
        std::string text = e.name;
        if (e.code & kBackselectBit) text += GetResString(kMsgBackselect);
        DrawText(port, text.c_str(), x + 5 * u / 4, y + baseline);
        PaletteCell cell;
        cell.code = static_cast<std::int32_t>(e.code & ~kBackselectBit);
        FindPaletteButton(cell, false);
        PaletteDrawEnv env;
        DrawPaletteCell(port, cell, Zone{x, y, x + u, y + u, 0, 0}, env);
        CheckUserAbort();
      }
  });
}

}  // namespace calvora
