// Reduces a true-colour frame to a palette of at most a given number of colours and gives the
// frame as one palette index per pixel, dithered. A histogram over 15-bit colours is reduced by
// merging, pair by pair, the two clusters whose merge adds the least squared error; the frame is
// then mapped onto the palette with Floyd-Steinberg error diffusion.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace calvora {

class CQuantizer {
 public:
  static constexpr int kCells = 32768;      // one cell per 15-bit colour
  static constexpr int kMaxColours = 256;

  // A count outside 1..256 is brought into it.
  explicit CQuantizer(int targetCount);
  virtual ~CQuantizer();
  CQuantizer(const CQuantizer&) = delete;
  CQuantizer& operator=(const CQuantizer&) = delete;

  // Pixels of 24 bits (three colour bytes) or 32 bits (a filler byte, then three colour bytes);
  // rows are stride bytes apart. False for an empty frame, another pixel size or a stride too
  // small for the row.
  bool quantize(int width, int height, int bitsPerPixel, int stride, const std::uint8_t* pixels);

  // Writes the palette as red, green, blue triples into rgb (3 bytes per colour) and returns
  // the number of colours.
  int fillPalette(std::uint8_t* rgb) const;
  int colourCount() const { return liveCount_; }
  int targetCount() const { return target_; }
  // One palette index per pixel, rows from the first, width x height bytes.
  const std::vector<std::uint8_t>& indexImage() const { return indexImage_; }

  struct Cell {
    std::int64_t red = 0;  // weighted by 2.5
    std::int64_t green = 0;
    std::int64_t blue = 0;
    std::int64_t count = 0;
    std::uint32_t cost = 0;  // least merge cost
    int partner = -1;        // the cell of that cost
  };

 private:
  void prepare(int width, int height);
  void histogram(int width, int height, int bytesPerPixel, int stride, const std::uint8_t* pixels);
  std::uint32_t mergeCost(int i, int j) const;
  void findPartner(int i);
  void repairAround(int n);
  void mergeOnce();
  void makePalette();
  int nearestColour(int c0, int c1, int c2) const;
  void dither(int width, int height, int bytesPerPixel, int stride, const std::uint8_t* pixels);

  int target_;
  std::array<std::uint8_t, kMaxColours> red_{}, green_{}, blue_{};
  std::vector<Cell> cells_;
  std::vector<int> squares_;  // k * k for k = -255..255
  const int* square_ = nullptr;  // the entry of k = 0
  int liveCount_ = 0;
  std::vector<std::int16_t> inverse_;  // palette index per 15-bit colour, -1 not yet known
  std::vector<std::int16_t> errors_;   // two rows of (width + 2) x 3 errors
  std::array<std::uint8_t, 768> range_{};  // clamps colour + error to 0..255 from its middle
  std::array<std::int8_t, 512> limit_{};   // limits an error to +-20 from its middle
  std::vector<std::uint8_t> indexImage_;
};

// 15-bit cell of a colour: five bits of each channel, the first channel highest.
inline int ColourCell(int c0, int c1, int c2) { return (c0 >> 3) * 1024 + (c1 >> 3) * 32 + (c2 >> 3); }

}  // namespace calvora
