// What the catalogue tests share: catalogue text written in the tagged-line format, reading
// it into the active catalogue, and the defaults put back after each test.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/errors.h"
#include "core/io/stream_int_text.h"
#include "core/io/stream_memory.h"
#include "notebook/catalog/text_catalog.h"
#include "../notebook_fakes.h"

namespace calvora::test {

inline std::string IntText(std::int32_t v) {
  char out[kMaxIntTextLength];
  return std::string(out, static_cast<std::size_t>(EncodeIntText(v, out)));
}

// A whole block: the strings given, every other one empty.
inline std::string BlockText(int block, const std::map<int, std::string>& strings, int declared = 4096) {
  std::string text = "Cb" + IntText(block) + IntText(declared) + "\n";
  for (int k = 0; k < kBlockStrings; ++k) {
    auto it = strings.find(k);
    text += "Cs" + (it == strings.end() ? std::string() : it->second) + "\n";
  }
  return text + "Ce\n";
}

// A catalogue font line for a face, every other field unchanged.
inline std::string FontText(int font, const std::string& face) {
  std::string text = "Cf" + IntText(font) + IntText(' ') + IntText(0) + IntText(2);
  for (int i = 0; i < 3; ++i) text += IntText(0);
  for (int i = 0; i < 7; ++i) text += IntText(2);
  return text + IntText(-1000) + face + "\n";
}

// The message number reading the text raises into the catalogue (0 when it reads).
inline int ReadCatalogText(TextCatalog& catalog, const std::string& text) {
  oIMemoryStream in(text.data(), text.size());
  return RunGuarded([&] { ReadCatalog(catalog, in); });
}

class CatalogTest : public ::testing::Test {
 protected:
  void SetUp() override { InitCatalog(ActiveCatalog()); }
  void TearDown() override { InitCatalog(ActiveCatalog()); }
  int Read(const std::string& text) { return ReadCatalogText(ActiveCatalog(), text); }
  static std::string String(int block, int k) { return std::string(ActiveCatalog().string(block, k)); }
  NotebookFakes fakes_;
};

}  // namespace calvora::test
