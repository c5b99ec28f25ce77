// The MNG writer and its in-memory libmng stream.
#include "ports/writers/mng_writer.h"

#include <fcntl.h>
// The shared library is built with the write and chunk-access functions.
#define MNG_USE_SO
#include <libmng.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "core/errors.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"
#include "ports/writers/png_writer.h"

namespace calvora {
namespace {

constexpr std::size_t kPngSignatureBytes = 8;

// ---- libmng callbacks (no exception may leave them: libmng is C)

mng_ptr MNG_DECL AllocZeroed(mng_size_t length) { return std::calloc(1, length); }
void MNG_DECL Release(mng_ptr p, mng_size_t) { std::free(p); }

mng_handle Mng(void* h) { return static_cast<mng_handle>(h); }

oPNGManager* ManagerOf(mng_handle h) { return static_cast<oPNGManager*>(mng_get_userdata(h)); }

mng_bool MNG_DECL OpenStream(mng_handle h) {
  ManagerOf(h)->clearBlocks();
  return MNG_TRUE;
}

mng_bool MNG_DECL CloseStream(mng_handle) { return MNG_TRUE; }

mng_bool MNG_DECL WriteData(mng_handle h, mng_ptr data, mng_uint32 length, mng_uint32p written) {
  if (!ManagerOf(h)->appendBlock(data, length)) {
    *written = 0;
    return MNG_FALSE;
  }
  *written = length;
  return MNG_TRUE;
}

std::uint32_t Be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Ticks per second and ticks per frame for a frame rate above 0. A whole rate is one tick a
// frame; any other rate counts thousandths of a frame so that the speed stays right.
struct Timing {
  std::uint32_t ticksPerSecond;
  std::uint32_t ticksPerFrame;
};

Timing TimingFor(float rate) {
  constexpr double kMaxTicks = 4.0e9;
  if (rate >= 1.0f && rate <= kMaxTicks && rate == std::floor(rate))
    return {static_cast<std::uint32_t>(rate), 1};
  const double ticks = std::clamp(std::round(double(rate) * 1000.0), 1.0, kMaxTicks);
  return {static_cast<std::uint32_t>(ticks), 1000};
}

// Writes the bytes to a new file beside path and renames it over path, so that an old file
// is replaced only by a complete one. 0, or the errno of the failure.
int ReplaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return errno;
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  int error = 0;
  std::size_t done = 0;
  while (!error && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error) std::remove(temp.c_str());
  return error;
}

}  // namespace

// ---- oPNGManager

oPNGManager::oPNGManager() {
  mng_handle h = mng_initialize(this, AllocZeroed, Release, MNG_NULL);
  handle_ = h;
  if (!h) {
    CALVORA_INTERNAL_CHECK("hMNG != NULL");
    return;
  }
  check(mng_setcb_openstream(h, OpenStream), __LINE__);
  check(mng_setcb_closestream(h, CloseStream), __LINE__);
  check(mng_setcb_writedata(h, WriteData), __LINE__);
  check(mng_set_storechunks(h, MNG_FALSE), __LINE__);
}

oPNGManager::~oPNGManager() {
  if (mng_handle h = Mng(handle_)) mng_cleanup(&h);
  handle_ = nullptr;
  clearBlocks();
}

bool oPNGManager::check(int result, unsigned line) {
  lastResult_ = result;
  if (result == MNG_NOERROR) return true;
  ReportInternalCheck("iRC == 0", __FILE__, line);
  return false;
}

bool oPNGManager::create() { return check(mng_create(Mng(handle_)), __LINE__); }

bool oPNGManager::write() { return check(mng_write(Mng(handle_)), __LINE__); }

void oPNGManager::forEachBlock(BlockVisitor visit, void* user) const {
  for (const auto& block : blocks_)
    if (!visit(block.data(), block.size(), user)) return;
}

std::vector<std::uint8_t> oPNGManager::joinBlocks() const {
  std::vector<std::uint8_t> all;
  all.reserve(total_);
  for (const auto& block : blocks_) all.insert(all.end(), block.begin(), block.end());
  return all;
}

void oPNGManager::clearBlocks() {
  blocks_.clear();
  total_ = 0;
}

bool oPNGManager::appendBlock(const void* data, std::size_t length) {
  try {
    const auto* p = static_cast<const std::uint8_t*>(data);
    blocks_.emplace_back(p, p + length);
  } catch (const std::bad_alloc&) {
    return false;
  }
  total_ += length;
  return true;
}

// ---- oMNGManager

int oMNGManager::begin() {
  create();
  const Timing timing = TimingFor(rate_);
  const bool framed = timing.ticksPerFrame != 1;
  // Bit 0: the profile is valid; bit 1: simple MNG features (the frame chunk) are present.
  const mng_uint32 simplicity = framed ? 3 : 1;
  check(mng_putchunk_mhdr(Mng(handle()), static_cast<mng_uint32>(mngWidth), static_cast<mng_uint32>(mngHeight),
                          timing.ticksPerSecond, 0, 0, 0, simplicity),
        __LINE__);
  // Show the last frame, then start again from the first, at most 1000 times.
  check(mng_putchunk_term(Mng(handle()), 3, 0, 0, 1000), __LINE__);
  if (framed)  // every later frame lasts ticksPerFrame ticks
    check(mng_putchunk_fram(Mng(handle()), MNG_FALSE, 1, 0, MNG_NULL, 2, 0, 0, 0, timing.ticksPerFrame, 0,
                            0, 0, 0, 0, 0, 0, MNG_NULL),
          __LINE__);
  begun_ = true;
  return 1;
}

int oMNGManager::finish() {
  if (!begun_) return 1;
  begun_ = false;
  check(mng_putchunk_mend(Mng(handle())), __LINE__);
  write();
  if (path_.empty()) return 1;
  const int error = ReplaceFile(path_, joinBlocks());
  if (!error) return 1;
  const std::string detail = path_ + ": " + std::strerror(error);
  SetErrorFileName(detail.c_str());
  errorMessage = kMsgNoSuchFile;
  return 0;
}

std::string oMNGManager::fileName() const { return path_; }

int oMNGManager::addFrame(oPixMap& frame) {
  // Red, green, blue: the pixmap keeps them as 32-bit pixels with a leading filler byte.
  std::unique_ptr<oPixMap> copy(NewPixMap(frame.frame, frame.scale, kFormatRgb24));
  frame.savePix(frame.frame.left, frame.frame.top, copy.get());
  int stride = 0;
  const std::uint8_t* bits = copy->getBits(&stride);
  if (!bits) {
    CALVORA_INTERNAL_CHECK("bits != NULL");
    return 1;
  }
  const std::vector<std::uint8_t> png = WritePngWithExpr(bits, copy->width, copy->height, stride, "", false);
  // The picture's chunks go into the stream unchanged; libmng adds lengths and CRCs again.
  std::size_t at = kPngSignatureBytes;
  while (at + 12 <= png.size()) {
    const std::uint32_t length = Be32(&png[at]);
    const std::uint32_t type = Be32(&png[at + 4]);
    if (length > png.size() - at - 12) break;
    std::uint8_t* data = const_cast<std::uint8_t*>(png.data() + at + 8);
    check(mng_putchunk_unknown(Mng(handle()), static_cast<mng_chunkid>(type), length, data), __LINE__);
    at += 12 + length;
    if (type == MNG_UINT_IEND) break;
  }
  return 1;
}

int oMNGManager::setDelay(int) { return 1; }

bool oMNGManager::setSize(int width, int height) {
  if (width < 1 || height < 1) return false;  // the header takes them as unsigned numbers
  mngWidth = width;
  mngHeight = height;
  return true;
}

bool oMNGManager::setFrameRate(float framesPerSecond) {
  if (!(framesPerSecond > 0.0f)) return false;
  rate_ = framesPerSecond;
  return true;
}

bool oMNGManager::setFileName(std::string_view path) {
  path_.assign(path);
  return !path_.empty();
}

}  // namespace calvora
