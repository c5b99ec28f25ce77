// Colour quantizer: histogram, pairwise merging of the clusters and the palette.
#include "ports/writers/colour_quantizer.h"

#include <algorithm>
#include <limits>
#include <new>

namespace calvora {

namespace {

constexpr std::uint32_t kNoPartnerCost = std::numeric_limits<std::uint32_t>::max();
// The largest cost of a real pair, so that every pair stays cheaper than "no partner".
constexpr float kLargestPairCost = 4294967040.0f;  // the largest float below 2^32

float RoundedMean(std::int64_t sum, std::int64_t count) {
  return static_cast<float>(sum + count / 2) / static_cast<float>(count);
}

// The squared error that channel sums si (count a) and sj (count d) add when merged.
float ChannelCost(std::int64_t si, std::int64_t a, std::int64_t sj, std::int64_t d) {
  const float m = RoundedMean(si + sj, a + d);
  const float di = m - RoundedMean(si, a), dj = m - RoundedMean(sj, d);
  return static_cast<float>(a) * di * di + static_cast<float>(d) * dj * dj;
}

}  // namespace

CQuantizer::CQuantizer(int targetCount)
    : target_(std::clamp(targetCount, 1, kMaxColours)), cells_(kCells), squares_(511) {
  for (int k = -255; k <= 255; ++k) squares_[k + 255] = k * k;
  square_ = squares_.data() + 255;
}

CQuantizer::~CQuantizer() = default;

bool CQuantizer::quantize(int width, int height, int bitsPerPixel, int stride,
                          const std::uint8_t* pixels) {
  if (width < 1 || height < 1 || !pixels || (bitsPerPixel != 24 && bitsPerPixel != 32)) return false;
  const int bytesPerPixel = bitsPerPixel / 8;
  if (stride < width * bytesPerPixel) return false;
  try {
    prepare(width, height);
    histogram(width, height, bytesPerPixel, stride, pixels);
    for (int i = 0; i + 1 < liveCount_; ++i) findPartner(i);
    if (liveCount_ > 0) {  // the last cell has no partner
      cells_[liveCount_ - 1].cost = kNoPartnerCost;
      cells_[liveCount_ - 1].partner = -1;
    }
    while (liveCount_ > target_) mergeOnce();
    makePalette();
    dither(width, height, bytesPerPixel, stride, pixels);
  } catch (const std::bad_alloc&) {
    liveCount_ = 0;
    indexImage_.clear();
    return false;
  }
  return true;
}

int CQuantizer::fillPalette(std::uint8_t* rgb) const {
  for (int i = 0; i < liveCount_; ++i) {
    rgb[3 * i] = red_[i];
    rgb[3 * i + 1] = green_[i];
    rgb[3 * i + 2] = blue_[i];
  }
  return liveCount_;
}

void CQuantizer::prepare(int width, int height) {
  indexImage_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  inverse_.assign(kCells, -1);
  std::fill(cells_.begin(), cells_.end(), Cell{});
  for (int k = -255; k <= 255; ++k) squares_[k + 255] = k * k;
  liveCount_ = 0;
}

void CQuantizer::histogram(int width, int height, int bytesPerPixel, int stride,
                           const std::uint8_t* pixels) {
  const int skip = bytesPerPixel - 3;  // the filler byte of 32-bit pixels
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* p = pixels + static_cast<std::ptrdiff_t>(y) * stride + skip;
    for (int x = 0; x < width; ++x, p += bytesPerPixel) {
      Cell& c = cells_[ColourCell(p[0], p[1], p[2])];
      c.red += p[0] * 5 / 2;  // red weighs 2.5, truncated
      c.green += p[1];
      c.blue += p[2];
      c.count += 1;
    }
  }
  for (int i = 0; i < kCells; ++i)
    if (cells_[i].count > 0) cells_[liveCount_++] = cells_[i];
}

std::uint32_t CQuantizer::mergeCost(int i, int j) const {
  const Cell& a = cells_[i];
  const Cell& b = cells_[j];
  const float cost = ChannelCost(a.red, a.count, b.red, b.count) +
                     ChannelCost(a.green, a.count, b.green, b.count) +
                     ChannelCost(a.blue, a.count, b.blue, b.count);
  return static_cast<std::uint32_t>(std::min(cost, kLargestPairCost));
}

void CQuantizer::findPartner(int i) {
  std::uint32_t best = kNoPartnerCost;
  int partner = -1;
  for (int j = i + 1; j < liveCount_; ++j) {
    const std::uint32_t c = mergeCost(i, j);
    if (c < best) best = c, partner = j;
  }
  cells_[i].cost = best;
  cells_[i].partner = partner;
}

// Cell k has changed: its own partner and those of the cells before it that name it or would
// now prefer it.
void CQuantizer::repairAround(int k) {
  findPartner(k);
  for (int i = 0; i < k; ++i) {
    if (cells_[i].partner == k) {
      findPartner(i);
    } else {
      const std::uint32_t c = mergeCost(i, k);
      if (c < cells_[i].cost) cells_[i].cost = c, cells_[i].partner = k;
    }
  }
}

void CQuantizer::mergeOnce() {
  int n = 0;
  for (int i = 1; i < liveCount_; ++i)
    if (cells_[i].cost < cells_[n].cost) n = i;
  const int p = cells_[n].partner;
  Cell& into = cells_[p];
  into.red += cells_[n].red;
  into.green += cells_[n].green;
  into.blue += cells_[n].blue;
  into.count += cells_[n].count;

  const int last = --liveCount_;
  cells_[n] = cells_[last];
  cells_[liveCount_ - 1].cost = kNoPartnerCost;
  cells_[liveCount_ - 1].partner = -1;
  for (int i = 0; i < n; ++i)
    if (cells_[i].partner == last) cells_[i].partner = n;
  for (int i = n + 1; i < liveCount_; ++i)
    if (cells_[i].partner == last) findPartner(i);
  repairAround(n);
  if (p != last) repairAround(p);
}

void CQuantizer::makePalette() {
  for (int i = 0; i < liveCount_; ++i) {
    const Cell& c = cells_[i];
    const double count = static_cast<double>(c.count);
    // The red sum carries the truncated 2.5 weight; rounding to nearest gives back the exact
    // value of a cell of one colour.
    red_[i] = static_cast<std::uint8_t>((static_cast<double>(c.red) / 2.5 + count / 2.0) / count);
    green_[i] = static_cast<std::uint8_t>((c.green + c.count / 2) / c.count);
    blue_[i] = static_cast<std::uint8_t>((c.blue + c.count / 2) / c.count);
  }
}

}  // namespace calvora
