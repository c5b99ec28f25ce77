// Text catalogues: the bytes are read as a catalogue file over the built-in defaults, and a
// small tree of several template families is then written through what was read. The seeds
// are the catalogue files that ship beside the program, whole and block by block, with a
// sample line of the writer's encoding.
#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/io/stream_memory.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/template_code.h"
#include "fuzz/readers/reader_bytes.h"
#include "notebook/catalog/catalog_text.h"
#include "notebook/catalog/text_catalog.h"
#include "notebook/encoding/expr_encoding.h"

namespace calvora::fuzz {

inline std::unique_ptr<eExpr> CatalogWordRow(const char* text, const char* face = nullptr) {
  dobj::StyleRecord style = dobj::UnsetStyle();
  if (face) style.setFamily(face);
  return WrapInSimpString(NewWord(text, 0, style, 0));
}

// A row of a fraction, scripts with every position, a big operator, a fence, a tensor, an
// integral and a matrix.
inline std::unique_ptr<eExpr> CatalogSampleTree() {
  auto row = NewSimpString(8);
  auto with = [](TemplateCode code, int n) {
    std::unique_ptr<eExpr> t = NewTemplateFromCode(code);
    for (int i = 0; i < n; ++i) t->setChild(i, CatalogWordRow(i == 1 ? "S" : "x", i == 1 ? "Symbol" : nullptr));
    return t;
  };
  row->setChild(0, with(0x0012, 2));
  row->setChild(1, with(0x5077, 7));
  row->setChild(2, with(0x50E4, 4));
  row->setChild(3, with(0x1111, 1));
  row->setChild(4, with(0x6063, 3));
  row->setChild(5, with(0x2003, 3));
  auto m = NewSimpMatrix(2, 2);
  for (int i = 0; i < 4; ++i) m->setCell(i / 2, i % 2, CatalogWordRow("a"));
  row->setChild(6, std::move(m));
  row->setChild(7, NewWord(std::string("\t?\x01\xA3", 4), 0, dobj::UnsetStyle(), 0));
  return row;
}

// Reads the bytes into the active catalogue and writes the sample tree through it; the
// defaults come back afterwards. Only the data error (636) and a catalogue's unbalanced style
// marks (670) may be raised.
inline void ReadCatalogBytes(const std::uint8_t* data, std::size_t size) {
  const std::string text = TextOf(data, size);
  InitCatalog(ActiveCatalog());
  oIMemoryStream in(text.data(), text.size());
  int message = RunGuarded([&] { ReadCatalog(ActiveCatalog(), in); });
  ClearErrorFlag();
  if (message == 0) {
    const std::unique_ptr<eExpr> tree = CatalogSampleTree();
    message = RunGuarded([&] { GenerateCatalogText(*tree, {}, false); });
    ClearErrorFlag();
  }
  InitCatalog(ActiveCatalog());
  if (message != 0 && message != kMsgNotebookDataError && message != kMsgCatalogStyleUnbalanced) __builtin_trap();
}

// The catalogue files of the data folder, whole and cut into their blocks (each block a
// catalogue of its own), and a sample line.
inline std::vector<Bytes> CatalogSeeds(const std::string& dataFolder) {
  std::vector<Bytes> seeds;
  for (const char* name : {kLinearTextCatalogName}) {
    const std::string path = FindFileIgnoringCase(dataFolder, name);
    if (path.empty()) continue;
    std::ifstream file(path, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    seeds.push_back(BytesOf(whole));
    for (std::size_t at = whole.find("\nCb"); at != std::string::npos;) {
      const std::size_t next = whole.find("\nCb", at + 1);
      seeds.push_back(BytesOf(whole.substr(at + 1, next == std::string::npos ? std::string::npos : next - at)));
      at = next;
    }
  }
  const std::unique_ptr<eExpr> tree = CatalogSampleTree();
  seeds.push_back(BytesOf("Cp" + ExprEncodingText(*tree, ExprEncodingOptions{}) + "\n"));
  return seeds;
}

#ifdef CALVORA_DATA_DIR
inline std::vector<Bytes> CatalogSeeds() { return CatalogSeeds(CALVORA_DATA_DIR); }
#endif

}  // namespace calvora::fuzz
