#include "notebook/catalog/text_catalog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/errors.h"
#include "core/io/stream.h"
#include "core/io/stream_memory.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "notebook/catalog/tagged_reader.h"
#include "notebook/encoding/expr_encoding.h"

namespace calvora {
namespace {

std::unique_ptr<StringBlock> NewBlock(std::int32_t declared) {
  auto block = std::make_unique<StringBlock>();
  block->allocated = static_cast<std::uint32_t>(declared + kBlockSizeExtra);
  block->bytes.assign(block->allocated, '\0');
  return block;
}

// A block of 256 strings, closed.
std::unique_ptr<StringBlock> BlockOf(const std::vector<std::string>& strings) {
  std::size_t total = 0;
  for (const std::string& s : strings) total += s.size() + 1;
  auto block = NewBlock(static_cast<std::int32_t>(total + kBlockSizeExtra + kBlockStrings));
  std::uint32_t p = kBlockHeaderBytes;
  for (const std::string& s : strings) {
    std::copy(s.begin(), s.end(), block->bytes.begin() + p);
    p += static_cast<std::uint32_t>(s.size() + 1);
  }
  block->used = p;
  MakeBlockOffsets(*block);
  return block;
}

std::unique_ptr<StringBlock> DefaultCharBlock() {
  std::vector<std::string> strings(kBlockStrings);
  strings[0] = "?";
  for (int k = 1; k < kBlockStrings; ++k) strings[k] = EscapeCatalogText(std::string(1, static_cast<char>(k)));
  return BlockOf(strings);
}

std::unique_ptr<eExpr> DefaultSample() {
  auto matrix = NewSimpMatrix(1, 2);
  for (int c = 0; c < 2; ++c)
    matrix->setCell(0, c, WrapInSimpString(NewWord("?", 0, dobj::UnsetStyle(), 0)));
  return matrix;
}

// The state of one read: the catalogue, the block being filled and its strings so far.
struct CatalogReading {
  TextCatalog* catalog = nullptr;
  StringBlock* open = nullptr;
  std::uint32_t next = kBlockHeaderBytes;
  int count = 0;
};
CatalogReading gReading;

// The rest of the line, up to its line feed (consumed) or the end of the stream.
std::string RestOfLine(oIStream& in) {
  std::string text;
  for (int c = in.getChar(); c >= 0 && c != '\n'; c = in.getChar()) text.push_back(static_cast<char>(c));
  return text;
}

std::int32_t ReadIntIn(oIStream& in, std::int32_t low, std::int32_t high) {
  const std::int32_t v = in.readInt();
  if (v < low || v > high) RaiseError(kMsgNotebookDataError);
  return v;
}

// Closes the open block: missing strings are empty, then the offsets are made.
void CloseOpenBlock() {
  StringBlock& b = *gReading.open;
  for (; gReading.count < kBlockStrings; ++gReading.count) b.bytes[gReading.next++] = '\0';
  b.used = gReading.next;
  MakeBlockOffsets(b);
  gReading.open = nullptr;
  gReading.count = 0;
}

void HandleBegin(oIStream& in) {
  const int number = ReadIntIn(in, 0, kCatalogBlocks - 1);
  const std::int32_t declared = ReadIntIn(in, kMinDeclaredBlockSize, kMaxDeclaredBlockSize);
  RestOfLine(in);
  if (gReading.open && gReading.count > 0) CALVORA_INTERNAL_CHECK("CBHandle");
  gReading.catalog->blocks[static_cast<std::size_t>(number)] = NewBlock(declared);
  gReading.open = gReading.catalog->blocks[static_cast<std::size_t>(number)].get();
  gReading.next = kBlockHeaderBytes;
  gReading.count = 0;
}

// One string: as much of it as leaves room for the NULs of the strings still to come.
void HandleString(oIStream& in) {
  const std::string text = RestOfLine(in);
  if (!gReading.open) {
    CALVORA_INTERNAL_CHECK("CsHandle");
    return;
  }
  if (gReading.count >= kBlockStrings) {
    CALVORA_INTERNAL_CHECK("CsHandle");
    return;
  }
  StringBlock& b = *gReading.open;
  const std::size_t reserved = static_cast<std::size_t>(kBlockStrings - gReading.count);
  const std::size_t room = b.allocated - gReading.next - reserved;
  const std::size_t n = std::min(text.size(), room);
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), b.bytes.begin() + gReading.next);
  gReading.next += static_cast<std::uint32_t>(n);
  b.bytes[gReading.next++] = '\0';
  ++gReading.count;
}

void HandleEnd(oIStream& in) {
  RestOfLine(in);
  if (gReading.count != kBlockStrings) CALVORA_INTERNAL_CHECK("CeHandle");
  if (gReading.open) CloseOpenBlock();
}

void HandleFont(oIStream& in) {
  const int n = ReadIntIn(in, 0, kCatalogFonts - 1);
  dobj::ReadStyleRecord(in, gReading.catalog->fonts[static_cast<std::size_t>(n)]);
  gReading.catalog->fontSet[static_cast<std::size_t>(n)] = true;
}

void HandleSample(oIStream& in) {
  DecodedExpr decoded = ReadExprEncoding(in);
  RestOfLine(in);
  gReading.catalog->sample.reset();
  if (decoded.root && decoded.root->count() > 0) gReading.catalog->sample = decoded.root->takeChild(0);
}

}  // namespace

std::string_view StringBlock::string(int k) const {
  if (!closed || k < 0 || k >= kBlockStrings) return {};
  const std::uint32_t from = offsets[static_cast<std::size_t>(k)];
  const std::uint32_t to = offsets[static_cast<std::size_t>(k) + 1];
  if (to <= from || to > bytes.size()) return {};
  return std::string_view(bytes.data() + from, to - from - 1);
}

std::string_view TextCatalog::string(int b, int k) const {
  if (b < 0 || b >= kCatalogBlocks || !blocks[static_cast<std::size_t>(b)]) return {};
  return blocks[static_cast<std::size_t>(b)]->string(k);
}

void MakeBlockOffsets(StringBlock& block) {
  const std::uint32_t end = std::min<std::uint32_t>(block.used, static_cast<std::uint32_t>(block.bytes.size()));
  std::uint32_t p = kBlockHeaderBytes;
  for (int k = 0; k < kBlockStrings; ++k) {
    block.offsets[static_cast<std::size_t>(k)] = p;
    while (p < end && block.bytes[p] != '\0') ++p;
    if (p < end) ++p;  // past the NUL; a string with none at the end is empty
  }
  block.offsets[kBlockStrings] = p;
  block.used = p;
  block.closed = true;
}

void InitCatalog(TextCatalog& catalog) {
  FreeCatalog(catalog);
  std::vector<std::string> structures(kBlockStrings);
  structures[127] = "?a?b";
  catalog.blocks[0] = BlockOf(structures);
  for (int b = 1; b < kCatalogBlocks; ++b) catalog.blocks[static_cast<std::size_t>(b)] = DefaultCharBlock();
  catalog.fonts.fill(dobj::StyleRecord{});
  catalog.fontSet.fill(false);
  catalog.sample = DefaultSample();
}

void FreeCatalog(TextCatalog& catalog) {
  for (auto& b : catalog.blocks) b.reset();
  catalog.sample.reset();
}

void ReadCatalog(TextCatalog& catalog, oIStream& in) {
  gReading = CatalogReading{};
  gReading.catalog = &catalog;
  oResetReaderHandlers();
  catalog.sample.reset();
  oInstallReaderHandler("Cb", HandleBegin);
  oInstallReaderHandler("Ce", HandleEnd);
  oInstallReaderHandler("Cs", HandleString);
  oInstallReaderHandler("Cf", HandleFont);
  oInstallReaderHandler("Cp", HandleSample);
  const int raised = RunGuarded([&] { oReadTaggedLines(in); });
  // A block still open at the end (or at a raise) is closed, so that its strings are safe
  // to read.
  if (gReading.open) {
    CALVORA_INTERNAL_CHECK("CeHandle");
    CloseOpenBlock();
  }
  gReading = CatalogReading{};
  RaiseIfError(raised);
}

std::string EscapeCatalogText(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 32 || c == 127) {
      const char digits[5] = {'?', static_cast<char>('0' + c / 100), static_cast<char>('0' + c / 10 % 10),
                              static_cast<char>('0' + c % 10), 0};
      out += digits;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string UnescapeCatalogText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '?' && i + 3 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isdigit(static_cast<unsigned char>(text[i + 2])) && std::isdigit(static_cast<unsigned char>(text[i + 3]))) {
      const int v = (text[i + 1] - '0') * 100 + (text[i + 2] - '0') * 10 + (text[i + 3] - '0');
      if (v <= 255) {
        out += static_cast<char>(v);
        i += 3;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

TextCatalog& ActiveCatalog() {
  static TextCatalog catalog = [] {
    TextCatalog c;
    InitCatalog(c);
    return c;
  }();
  return catalog;
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  if (fs::is_regular_file(dir / name, ec)) return (dir / name).string();
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string wanted = lower(name);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (lower(it->path().filename().string()) == wanted && it->is_regular_file(ec)) return it->path().string();
  return {};
}

bool LoadCatalogFile(TextCatalog& catalog, const std::string& folder, const std::string& name) {
  InitCatalog(catalog);
  const std::string path = FindFileIgnoringCase(folder, name);
  if (path.empty()) return false;
  std::ifstream file(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  oIMemoryStream in(text.data(), text.size());
  const int raised = RunGuarded([&] { ReadCatalog(catalog, in); });
  if (raised) InitCatalog(catalog);
  RaiseIfError(raised);
  return true;
}

}  // namespace calvora
