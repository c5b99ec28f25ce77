// The key-assignment chart: a printout of every key whose command differs from plain typing,
// one cell per key with its name and the palette picture of its command, sorted by name, in
// a grid over as many pages as needed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace calvora {

struct KeyChartEntry {
  std::uint32_t code = 0;  // the table's command code, bit 15 kept
  std::string name;
};

// The command a keystroke has when nothing assigns it: typing its character, or nothing.
std::uint32_t DefaultKeyCommand(int keystroke);
// Name order: the part up to and including the first blank first (a name without a blank
// has an empty first part), the shorter first part first when equal, then the rest.
bool KeyChartNameLess(const std::string& a, const std::string& b);
// The entries of the table (2048 codes) that differ from the default and have a name,
// sorted.
std::vector<KeyChartEntry> BuildKeyChart(const std::uint32_t* table);

struct KeyChartLayout {
  int lineHeight = 0;    // a
  int headerMargin = 0;  // 3a
  int rowHeight = 0;
  int rows = 1;
  int columnWidth = 0;
  int columns = 1;
  int cellsPerPage = 1;
  int pages = 1;
};
// The grid on a page of that size (printer units) for the point unit p (a port scale) and
// the chart font's line height.
KeyChartLayout KeyChartLayoutFor(int pageWidth, int pageHeight, int pointUnit, int lineHeight,
                                 int entries);
// The entry number of row r and column c on page n (from 1).
inline int KeyChartCell(const KeyChartLayout& l, int page, int row, int column) {
  return column * l.rows + row + (page - 1) * l.cellsPerPage;
}

// Prints the chart of the loaded key map.
void PrintKeyChart();

}  // namespace calvora
