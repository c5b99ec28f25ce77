// The value text of tables (table files, pasted tables, the table records of notebooks): the
// first byte chooses a real or a complex table and whether a record's count limits the read.
// A layout error is a clear error (raised and caught here); the values read are written back.
#pragma once
#include <memory>
#include <string>

#include "core/errors.h"
#include "core/io/stream_memory.h"
#include "core/nodes/obj_lifetime.h"
#include "fuzz/readers/reader_bytes.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_files.h"

namespace calvora::fuzz {

inline std::string WrittenTable(ObjHandle table) {
  std::string text;
  RunGuarded([&] {
    auto out = NewOMemoryStream(0);
    WriteTableValues(table, *out);
    text = out->detach();
  });
  return text;
}

inline void ReadTableBytes(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const bool complex = data[0] & 1;
  const std::int32_t limit = data[0] & 2 ? data[0] >> 2 : -1;
  ObjHandle table = complex ? NewComplexTable(1, 1, 0, nullptr) : NewRealTable(1, 1, 0, nullptr);
  RunGuarded([&] {
    oIMemoryStream in(reinterpret_cast<const char*>(data + 1), size - 1);
    ReadTableValues(table, in, limit);
  });
  ClearErrorFlag();
  WrittenTable(table);
  DisposeObj(table);
}

inline std::vector<Bytes> TableSeeds() {
  const double real[] = {1.5, -2, 1e300, 0.25};
  const double pairs[] = {1, 2, -3.5, 4e-7, 0, 0};
  ObjHandle r = NewRealTable(0, 0.5, 4, real);
  ObjHandle c = NewComplexTable(2, 3, 3, pairs);
  std::vector<Bytes> seeds{Tagged(0, BytesOf(WrittenTable(r))), Tagged(1, BytesOf(WrittenTable(c))),
                           Tagged(2 | (3 << 2), BytesOf(WrittenTable(r))),
                           Tagged(0, BytesOf("0\t1\n1\t?\n2\t-\xA1\xC4\n")),
                           Tagged(1, BytesOf("0\t1\t2\n1\t3\t4\n"))};
  DisposeObj(r);
  DisposeObj(c);
  return seeds;
}

}  // namespace calvora::fuzz
