#include "display/objects/style_record.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/io/stream.h"

namespace calvora::dobj {

std::string_view StyleRecord::face() const {
  return std::string_view(family, strnlen(family, kFamilyBytes - 1));
}

void StyleRecord::setFamily(std::string_view name) {
  const std::size_t n = std::min<std::size_t>(name.size(), kFamilyBytes - 1);
  std::memset(family, 0, sizeof family);
  std::memcpy(family, name.data(), n);
}

void StyleRecord::setItalicKind(std::uint8_t kind) {
  italicKind = kind;
  italic = (kind == kStyleUnchanged || kind == kStyleMixed) ? kind : (kind != 0 ? 1 : 0);
}

StyleRecord UnsetStyle() { return StyleRecord{}; }

StyleRecord UnchangedStyle() {
  StyleRecord s;
  s.label = '0';
  return s;
}

StyleRecord MixedStyle() {
  StyleRecord s;
  s.setFamily("?");
  s.size = kSizeMixed;
  s.bold = s.italic = s.underline = s.italicKind = s.squeeze = kStyleMixed;
  std::fill(std::begin(s.further), std::end(s.further), kStyleMixed);
  s.label = '0';
  return s;
}

namespace {

bool Keeps(std::uint8_t code) { return code == kStyleUnchanged || code == kStyleMixed; }

std::int32_t ClampSteps(std::int32_t code) {
  return std::clamp(code, kSizeStepsMin, kSizeStepsMax);
}

}  // namespace

void ApplyStyle(StyleRecord& dst, const StyleRecord& change) {
  if (change.face() != "*" && change.face() != "?") std::memcpy(dst.family, change.family, kFamilyBytes);
  if (change.size >= 0 || change.size == kSizeMixed) {
    dst.size = change.size;
  } else if (const int k = change.size - kSizeUnchanged; k != 0) {
    if (dst.size == kSizeMixed) dst.size = ClampSteps(change.size);
    else if (dst.size < 0) dst.size = ClampSteps(dst.size + k);
    else dst.size = StepSize(dst.size, k);
  }
  if (!Keeps(change.bold)) dst.bold = change.bold;
  if (!Keeps(change.underline)) dst.underline = change.underline;
  for (int i = 0; i < kFurtherCodes; ++i)
    if (!Keeps(change.further[i])) dst.further[i] = change.further[i];
  if (!Keeps(change.italicKind)) dst.setItalicKind(change.italicKind);
  if (!Keeps(change.squeeze)) dst.squeeze = change.squeeze;
}

void MergeStyle(StyleRecord& acc, const StyleRecord& s) {
  if (acc.face() != s.face()) acc.setFamily("?");
  if (acc.size != s.size) acc.size = kSizeMixed;
  if (acc.bold != s.bold) acc.bold = kStyleMixed;
  if (acc.underline != s.underline) acc.underline = kStyleMixed;
  for (int i = 0; i < kFurtherCodes; ++i)
    if (acc.further[i] != s.further[i]) acc.further[i] = kStyleMixed;
  if (acc.italicKind != s.italicKind) acc.italicKind = acc.italic = kStyleMixed;
  if (acc.squeeze != s.squeeze) acc.squeeze = kStyleMixed;
}

void RelativeStyle(StyleRecord& s, const StyleRecord& base) {
  if (s.face() == base.face()) s.setFamily("*");
  s.size = SizeStepsCode(s.size, base.size);
  if (s.bold == base.bold) s.bold = kStyleUnchanged;
  if (s.underline == base.underline) s.underline = kStyleUnchanged;
  for (int i = 0; i < kFurtherCodes; ++i)
    if (s.further[i] == base.further[i]) s.further[i] = kStyleUnchanged;
  if (s.italicKind == base.italicKind) s.italicKind = s.italic = kStyleUnchanged;
  if (s.squeeze == base.squeeze) s.squeeze = kStyleUnchanged;
}

void NormalizeStyle(StyleRecord& s) {
  if (s.face() == "?") s.setFamily("*");
  if (s.size == kSizeMixed) s.size = kSizeUnchanged;
  auto fix = [](std::uint8_t& code) {
    if (code == kStyleMixed) code = kStyleUnchanged;
  };
  fix(s.bold);
  fix(s.underline);
  for (std::uint8_t& c : s.further) fix(c);
  fix(s.squeeze);
  if (s.italicKind == kStyleMixed) s.italicKind = s.italic = kStyleUnchanged;
}

bool EqualStyle(const StyleRecord& a, const StyleRecord& b) {
  return a.face() == b.face() && a.size == b.size && a.bold == b.bold &&
         a.underline == b.underline && a.italicKind == b.italicKind && a.squeeze == b.squeeze;
}

bool StyleMatches(const StyleRecord& s, const StyleRecord& p) {
  auto code = [](std::uint8_t pattern, std::uint8_t value) {
    return pattern == kStyleUnchanged || pattern == value;
  };
  return (p.face() == "*" || p.face() == s.face()) &&
         (p.size == kSizeUnchanged || p.size == s.size) && code(p.bold, s.bold) &&
         code(p.italic, s.italic) && code(p.underline, s.underline) &&
         code(p.squeeze, s.squeeze) && code(p.italicKind, s.italicKind);
}

// ---- The size ladder.

namespace {

std::vector<int>& Ladder() {
  static std::vector<int> ladder;
  return ladder;
}

void EnsureLadder() {
  if (Ladder().empty()) BuildSizeLadder(12);
}

}  // namespace

void BuildSizeLadder(int baseSize) {
  // The base is kept to real font sizes, and twice it above 20, so that the top four entries
  // ascend whatever the notebook's text size.
  const int b0 = std::clamp(baseSize, kMinFontPoints, kMaxFontPoints);
  const int base[4] = {b0, 14, 18, 20};
  int a = kMinFontPoints, steps = 0;
  for (int i = 0; a < base[i % 4]; i = (i + 3) % 4, ++steps)
    if (i % 4 == 0) a *= 2;
  std::vector<int> entries(static_cast<std::size_t>(5 + steps), 0);
  const int n = static_cast<int>(entries.size());
  entries[n - 4] = base[1];
  entries[n - 3] = base[2];
  entries[n - 2] = base[3];
  entries[n - 1] = std::max(2 * b0, base[3] + 1);
  int lowest = n - 4;
  for (int k = n - 5; k >= 0; --k) {
    int v = entries[k + 4] / 2;
    if (v >= entries[k + 1]) v = entries[k + 1] - 1;
    lowest = k;
    if (v <= kMinFontPoints) {
      entries[k] = kMinFontPoints;
      break;
    }
    entries[k] = v;
  }
  entries.erase(entries.begin(), entries.begin() + lowest);
  Ladder() = std::move(entries);
}

int LargerSize(int a) {
  if (a >= kMaxFontPoints) return kMaxFontPoints;
  EnsureLadder();
  const std::vector<int>& l = Ladder();
  int scale = 1;
  while (a > l.back()) a /= 2, scale *= 2;
  for (int v : l)
    if (v > a) {
      const long r = static_cast<long>(v) * scale;
      return r > 0 && r < kMaxFontPoints ? static_cast<int>(r) : kMaxFontPoints;
    }
  // a is the last entry: the next size is twice the first entry above half of it (the
  // fourth entry from the end for the usual bases; also ascending for any other base).
  long r = 2L * l.back();
  for (int v : l)
    if (2 * v > l.back()) {
      r = 2L * v;
      break;
    }
  r *= scale;
  return r > 0 && r < kMaxFontPoints ? static_cast<int>(r) : kMaxFontPoints;
}

int SmallerSize(int a) {
  EnsureLadder();
  const std::vector<int>& l = Ladder();
  int scale = 1;
  int h = a;
  while (h > l.back()) h /= 2, scale *= 2;
  for (auto it = l.rbegin(); it != l.rend(); ++it)
    if (*it < h) return std::max(*it * scale, kMinFontPoints);
  return a > kMinFontPoints ? a - 1 : kMinFontPoints;
}

int StepSize(int points, int steps) {
  for (; steps < 0; ++steps) points = SmallerSize(points);
  for (; steps > 0; --steps) {
    const int next = LargerSize(points);
    if (next == points) break;
    points = next;
  }
  return points;
}

namespace {

// Ladder steps from x up to y (x <= y); -1 when either is off the ladder or y is missed.
int StepsBetween(int x, int y) {
  if (x == y) return 0;
  if (x != SmallerSize(LargerSize(x)) || y != LargerSize(SmallerSize(y))) return -1;
  int n = 0;
  while (x < y) {
    const int next = LargerSize(x);
    if (next <= x) return -1;
    x = next;
    ++n;
  }
  return x == y ? n : -1;
}

}  // namespace

std::int32_t SizeStepsCode(int a, int b) {
  if (a < b) {
    const int n = StepsBetween(a, b);
    return n >= 0 ? ClampSteps(kSizeUnchanged - n) : a;
  }
  const int n = StepsBetween(b, a);
  return n >= 0 ? ClampSteps(kSizeUnchanged + n) : a;
}

// ---- The face-name pool and packed styles.

namespace {

struct FacePool {
  std::vector<char> chars;  // NUL-separated names
  std::size_t used = 0;
};

FacePool& Pool() {
  static FacePool pool{std::vector<char>(10, '\0'), 0};
  return pool;
}

}  // namespace

std::uint32_t FaceOffset(std::string_view face) {
  FacePool& p = Pool();
  for (std::size_t at = 0; at < p.used;) {
    const std::string_view name(&p.chars[at]);
    if (name == face) return static_cast<std::uint32_t>(at);
    at += name.size() + 1;
  }
  if (p.used + face.size() + 1 >= p.chars.size())
    p.chars.resize(p.used + p.chars.size() + face.size(), '\0');
  const std::size_t at = p.used;
  std::memcpy(&p.chars[at], face.data(), face.size());
  p.chars[at + face.size()] = '\0';
  p.used += face.size() + 1;
  return static_cast<std::uint32_t>(at);
}

std::string_view FaceAt(std::uint32_t offset) {
  const FacePool& p = Pool();
  return offset < p.used ? std::string_view(&p.chars[offset]) : std::string_view("*");
}

std::size_t FacePoolSize() { return Pool().used; }

PackedStyle PackStyle(const StyleRecord& record) {
  StyleRecord s = record;
  NormalizeStyle(s);
  PackedStyle leaf;
  leaf.family = FaceOffset(s.face());
  leaf.size = s.size;
  leaf.bits = static_cast<std::uint8_t>((s.bold & 3) | (s.underline & 3) << 2);
  leaf.bits2 = 0;
  leaf.kindByte = s.kindByte();
  return leaf;
}

void UnpackStyle(const PackedStyle& leaf, StyleRecord& record) {
  record.setFamily(FaceAt(leaf.family));
  record.size = leaf.size;
  record.bold = leaf.bits & 3;
  record.underline = (leaf.bits >> 2) & 3;
  std::fill(std::begin(record.further), std::end(record.further), 0);
  record.setKindByte(leaf.kindByte);
  record.italic = record.italicKind != 0 ? 1 : 0;
}

void ReadStyleRecord(oIStream& in, StyleRecord& record) {
  auto byte = [&in] { return static_cast<std::uint8_t>(in.readInt()); };
  record.label = static_cast<char>(in.readInt());
  record.transient = in.readInt() != 0;
  record.squeeze = byte() & 0x07;
  for (int i = 0; i < 3; ++i) in.readInt();
  record.bold = byte();
  record.setItalicKind(byte() & 0x0F);
  record.underline = byte();
  for (std::uint8_t& c : record.further) c = byte();
  record.size = in.readInt();
  std::string face;
  for (int c = in.getChar(); c >= 0 && c != '\n' && face.size() < kFamilyBytes - 1; c = in.getChar())
    face.push_back(static_cast<char>(c));
  record.setFamily(face);
}

}  // namespace calvora::dobj
