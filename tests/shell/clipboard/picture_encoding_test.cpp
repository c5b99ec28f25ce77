// The expression a pasted picture keeps: the encoding after a DIB's pixels or in a comment
// of a metafile, found where the picture really has it and never looked for past its bytes.
#include <gtest/gtest.h>

#include <string>

#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/word.h"
#include "fuzz/readers/picture_reader.h"
#include "notebook/encoding/expr_encoding.h"
#include "ports/metafiles/emf_records.h"
#include "ports/ports/packed_dib.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/clipboard_display.h"
#include "shell/clipboard/clipboard_fixture.h"
#include "shell/clipboard/foreign_object.h"
#include "shell/clipboard/foreign_object_records.h"

namespace calvora {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& d, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

struct DibShape {
  int width = 2, height = 2, bits = 32;
  std::uint32_t colours = 0;      // biClrUsed
  int tableEntries = 0;           // colour entries actually written
  std::int64_t imageSizeExtra = 0;  // added to the pixel bytes for biSizeImage
  std::string after;              // bytes written after the pixels
};

Bytes MakeDib(const DibShape& s) {
  const std::size_t row = (static_cast<std::size_t>(s.bits) * static_cast<std::size_t>(s.width) + 31) / 32 * 4;
  const std::size_t pixels = row * static_cast<std::size_t>(s.height);
  Bytes d;
  Put32(d, 40);
  Put32(d, static_cast<std::uint32_t>(s.width));
  Put32(d, static_cast<std::uint32_t>(s.height));
  d.insert(d.end(), {1, 0, static_cast<std::uint8_t>(s.bits), 0});
  Put32(d, 0);
  Put32(d, static_cast<std::uint32_t>(static_cast<std::int64_t>(pixels) + s.imageSizeExtra));
  Put32(d, 3780);
  Put32(d, 3780);
  Put32(d, s.colours);
  Put32(d, 0);
  for (int i = 0; i < s.tableEntries; ++i) d.insert(d.end(), {0x10, 0x20, 0x30, 0});
  d.insert(d.end(), pixels, 0x5A);
  d.insert(d.end(), s.after.begin(), s.after.end());
  return d;
}

std::string FoundIn(ClipboardFixture& f, const Bytes& dib) {
  WinUfo picture;
  picture.setPictures(nullptr, &dib);
  eExpr* tree = ExprFromUfo(&picture);
  const std::string found = AsFake(tree)->encoding;
  f.display.disposeTree(tree);
  return found;
}

using PictureEncoding = ClipboardFixture;

TEST_F(PictureEncoding, TheEncodingAfterTheDibPixelsIsFoundPastTheWholeColourTable) {
  const std::string enc = "]|Expr|[d]|[";
  const auto extra = static_cast<std::int64_t>(enc.size());
  struct Case {
    const char* what;
    DibShape shape;
    const char* found;
  } cases[] = {
      // Eight bits and no colour count: the full table of 256 entries comes before the pixels.
      {"8 bits, colours not counted", {2, 2, 8, 0, 256, extra, enc}, "]|Expr|[d]|["},
      {"4 bits, colours not counted", {3, 1, 4, 0, 16, extra, enc}, "]|Expr|[d]|["},
      {"1 bit, colours not counted", {5, 2, 1, 0, 2, extra, enc}, "]|Expr|[d]|["},
      {"8 bits, 3 colours counted", {2, 2, 8, 3, 3, extra, enc}, "]|Expr|[d]|["},
      {"32 bits, no table", {2, 2, 32, 0, 0, extra, enc}, "]|Expr|[d]|["},
      {"an image size equal to the pixels", {2, 2, 32, 0, 0, 0, enc}, "(empty)"},
      {"an image size that counts more than there is", {2, 2, 32, 0, 0, 4096, enc}, "]|Expr|[d]|["},
      {"a colour count beyond the data", {2, 2, 8, 60000, 0, extra, enc}, "(empty)"},
      {"pixels beyond the data", {1 << 20, 1 << 12, 32, 0, 0, 0, ""}, "(empty)"},
  };
  for (const Case& c : cases) {
    Bytes dib = c.shape.width > 4096 ? MakeDib({2, 2, 32, 0, 0, 0, ""}) : MakeDib(c.shape);
    if (c.shape.width > 4096) {
      // The header claims a huge picture (and an image size beyond it) over a few bytes.
      dib[4] = 0, dib[5] = 0, dib[6] = 0x10, dib[7] = 0;
      dib[8] = 0, dib[9] = 0x10, dib[10] = 0, dib[11] = 0;
      dib[20] = dib[21] = dib[22] = dib[23] = 0xFF;
    }
    EXPECT_EQ(FoundIn(*this, dib), c.found) << c.what;
  }
}

TEST_F(PictureEncoding, ATruncatedDibGivesNoExpressionAndNoReadPastItsEnd) {
  const std::string enc = "]|Expr|[d]|[";
  const Bytes full = MakeDib({2, 2, 8, 0, 256, static_cast<std::int64_t>(enc.size()), enc});
  const std::size_t encodingAt = full.size() - enc.size();
  for (std::size_t n = 0; n < encodingAt + 8; ++n) {
    const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_EQ(DibTrailingBytes(cut).size(), n > encodingAt ? n - encodingAt : 0u) << n;
  }
}

// A picture with a comment record of the given byte count holding the text.
Bytes MetafileWithComment(const std::string& text, std::uint32_t count) {
  EmfHeaderInfo info;
  info.bounds = Zone{0, 0, 9, 9, 0, 0};
  info.deviceWidth = 1024, info.deviceHeight = 768, info.deviceWidthMm = 270, info.deviceHeightMm = 203;
  EmfBuilder b(info);
  b.begin(kEmrGdiComment);
  b.putU32(count);
  b.putBytes(text.data(), text.size());
  b.end();
  b.finish();
  return b.takeBytes();
}

TEST_F(PictureEncoding, AMetafileCommentGivesItsEncodingOnlyWhenItsCountFitsTheRecord) {
  const std::string enc = "]|Expr|[abc]|[";
  const auto n = static_cast<std::uint32_t>(enc.size());
  struct Case {
    std::uint32_t count;
    const char* found;
  } cases[] = {{n, "]|Expr|[abc]|["}, {n + 200, "(empty)"}, {0xFFFFFFFFu, "(empty)"}, {5, "(empty)"}};
  for (const Case& c : cases) {
    WinUfo picture;
    picture.setMetafile(MetafileWithComment(enc, c.count));
    eExpr* tree = ExprFromUfo(&picture);
    EXPECT_EQ(AsFake(tree)->encoding, c.found) << c.count;
    display.disposeTree(tree);
  }
}

TEST_F(PictureEncoding, PictureBlocksCutShortOfTheirHeadersMakeNoPicture) {
  for (const fuzz::Bytes& seed : fuzz::PictureSeeds()) {
    const char tag = static_cast<char>(seed[0]);
    if (tag != 'E' && tag != 'M' && tag != 'D') continue;
    // Shorter than the header of the block: an enhanced metafile's 88 bytes, a metafile
    // picture's 12 and then the 18 of the metafile, a DIB's 40.
    const std::size_t longest = tag == 'E' ? 87 : tag == 'M' ? 29 : 39;
    for (std::size_t n : {std::size_t{0}, std::size_t{4}, std::size_t{11}, longest}) {
      // A payload of exactly n bytes, so that the sanitizers see any read past its end.
      std::unique_ptr<std::uint8_t[]> cut(new std::uint8_t[n ? n : 1]);
      std::copy(seed.begin() + 1, seed.begin() + 1 + static_cast<std::ptrdiff_t>(n), cut.get());
      WinUfo* slot = nullptr;
      const bool took = tag == 'E'   ? ReadUfoEmfRecord(&slot, cut.get(), n)
                        : tag == 'M' ? ReadUfoMetafilePictRecord(&slot, cut.get(), n)
                                     : ReadUfoDibRecord(&slot, cut.get(), n);
      EXPECT_FALSE(took) << tag << " " << n;
      EXPECT_EQ(slot, nullptr) << tag << " " << n;
      delete slot;
    }
  }
}

TEST_F(PictureEncoding, ADibBlockThatCountsMoreThanItHoldsKeepsOnlyItsBytes) {
  const std::string enc = "]|Expr|[d]|[";
  Bytes dib = MakeDib({2, 2, 8, 0, 256, 1 << 20, enc});
  WinUfo* slot = nullptr;
  ASSERT_TRUE(ReadUfoDibRecord(&slot, dib.data(), dib.size()));
  std::unique_ptr<WinUfo> picture(slot);
  EXPECT_EQ(picture->dib(), dib);
  eExpr* tree = ExprFromUfo(picture.get());
  EXPECT_EQ(AsFake(tree)->encoding, enc);
  display.disposeTree(tree);
}

// With the typeset display's own host, the bytes found are read as a real encoding.
TEST_F(PictureEncoding, ARealEncodingInAPictureGivesItsTreeAndACutOneAnEmptyParagraph) {
  TypesetClipboardDisplay typeset;
  SetClipboardDisplay(&typeset);
  auto row = NewSimpString(3);
  row->setChild(0, NewWord("ab", 0, dobj::UnsetStyle(), 0));
  row->setChild(1, NewPseudo('s', nullptr, 0));
  row->setChild(2, NewWord("c", 0, dobj::UnsetStyle(), 0));
  const std::string enc = ExprEncodingText(*row, {});
  const std::string cut = enc.substr(0, enc.size() / 2);
  struct Case {
    const char* what;
    Bytes picture;
    bool found;
  } cases[] = {
      {"after the pixels of an 8-bit DIB",
       MakeDib({2, 2, 8, 0, 256, static_cast<std::int64_t>(enc.size()), enc}), true},
      {"cut short after the pixels", MakeDib({2, 2, 8, 0, 256, static_cast<std::int64_t>(cut.size()), cut}), false},
      {"in a metafile comment", MetafileWithComment(enc, static_cast<std::uint32_t>(enc.size())), true},
      {"cut short in a metafile comment", MetafileWithComment(cut, static_cast<std::uint32_t>(cut.size())), false},
  };
  for (Case& c : cases) {
    WinUfo picture;
    if (c.picture[0] == 40) picture.setPictures(nullptr, &c.picture);
    else picture.setMetafile(c.picture);
    std::unique_ptr<eExpr> tree(ExprFromUfo(&picture));
    ASSERT_TRUE(tree) << c.what;
    if (c.found) {
      EXPECT_TRUE(tree->equal(*row, false)) << c.what;
    } else {
      EXPECT_TRUE(tree->isDxString()) << c.what;
      EXPECT_EQ(tree->count(), 0) << c.what;
    }
  }
  SetClipboardDisplay(&display);
}

}  // namespace
}  // namespace calvora
