// Equations in the MTEF record layout, as another program's clipboard data would hold
// them: the import gives a row or a clear error (636), and what it gives is copied and
// compared the way a text item would use it. The seeds are written by hand, record by record,
// with the builders below (the importer's tests use them too).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "display/objects/row.h"
#include "fuzz/readers/box_text_reader.h"
#include "fuzz/readers/reader_bytes.h"
#include "notebook/import/mtef_import.h"

namespace calvora::fuzz {

inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// A LINE record with its objects and END.
inline Bytes Line(std::initializer_list<Bytes> objects) {
  Bytes out{1};
  for (const Bytes& o : objects) out.insert(out.end(), o.begin(), o.end());
  out.push_back(0);
  return out;
}
// A CHAR record of a typeface (counted from 128).
inline Bytes Char(int face, int ch) {
  return {2, static_cast<std::uint8_t>(128 + face), static_cast<std::uint8_t>(ch)};
}
// A CHAR record with embellishments.
inline Bytes Embellished(int face, int ch, std::initializer_list<int> embellishments) {
  Bytes out{0x12, static_cast<std::uint8_t>(128 + face), static_cast<std::uint8_t>(ch)};
  for (int e : embellishments) out.insert(out.end(), {6, static_cast<std::uint8_t>(e)});
  out.push_back(0);
  return out;
}
// A TMPL record: selector, variation, options, its objects and END.
inline Bytes Tmpl(int selector, int variation, std::initializer_list<Bytes> objects) {
  Bytes out{3, static_cast<std::uint8_t>(selector), static_cast<std::uint8_t>(variation), 0};
  for (const Bytes& o : objects) out.insert(out.end(), o.begin(), o.end());
  out.push_back(0);
  return out;
}
// A PILE record: horizontal alignment, vertical alignment, options, its lines and END.
inline Bytes Pile(int horizontal, std::initializer_list<Bytes> lines) {
  Bytes out{4, static_cast<std::uint8_t>(horizontal), 1, 0};
  for (const Bytes& l : lines) out.insert(out.end(), l.begin(), l.end());
  out.push_back(0);
  return out;
}
// A MATRIX record with its partition bytes, lines and END.
inline Bytes Matrix(int rows, int columns, const Bytes& rowParts, const Bytes& columnParts,
                    std::initializer_list<Bytes> lines) {
  Bytes out{5, 1, 2, 0, static_cast<std::uint8_t>(rows), static_cast<std::uint8_t>(columns)};
  out.insert(out.end(), rowParts.begin(), rowParts.end());
  out.insert(out.end(), columnParts.begin(), columnParts.end());
  for (const Bytes& l : lines) out.insert(out.end(), l.begin(), l.end());
  out.push_back(0);
  return out;
}

// Valid equations with every kind of record, for seeds.
inline std::vector<Bytes> MtefSeeds() {
  return {
      Line({Char(3, 'x'), Char(1, '+'), Char(8, '1')}),
      Line({Char(3, 'x'), Tmpl(15, 2, {Line({Char(8, 'i')}), Line({Char(8, '2')})}),
            Embellished(3, 'y', {2, 6, 10})}),
      Line({Tmpl(1, 0, {Line({Tmpl(14, 0, {Line({Char(8, '1')}), Line({Char(4, 'p')})})}), Char(6, '('),
                        Char(6, ')')}),
            Tmpl(13, 1, {Line({Char(3, 'x')}), Line({Char(8, '3')})})}),
      Line({Tmpl(21, 3, {Line({Char(3, 'x')}), Line({Char(8, '0')}), Line({Char(8, '1')}), Char(6, 0xF2)}),
            Tmpl(29, 0, {Line({Char(3, 'i')}), Line({Char(3, 'k')}), Line({Char(3, 'n')}), Char(6, 0xE5)}),
            Bytes{8, 131, 'T', 'i', 0}, Bytes{9, 1, 12}, Bytes{9, 101, 0, 12}, Bytes{9, 100, 3, 0, 12}, Bytes{10},
            Char(24, 4), Char(23, 9), Char(11, 'K')}),
      Pile(4, {Line({Char(3, 'a'), Char(6, '='), Char(8, '1')}), Line({Char(3, 'b')})}),
      Line({Matrix(2, 2, {0x05}, {0x10}, {Line({Char(8, '1')}), Line({Char(8, '2')}), Line({Char(8, '3')}),
                                          Line({Char(8, '4')})}),
            Tmpl(45, 1, {Line({Char(8, '7')})}), Tmpl(16, 0, {Line({Char(3, 'v')})})}),
  };
}

inline void ReadMtefBytes(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<eSimpString> row;
  RunGuarded([&] { row = ImportMtef(data, size); });
  ClearErrorFlag();
  if (!row) return;
  std::unique_ptr<eExpr> copy = row->copy();
  if (CountNodes(*copy) != CountNodes(*row)) ReportInternalCheck("ReadMtefBytes copy", "fuzz", 0);
}

}  // namespace calvora::fuzz
