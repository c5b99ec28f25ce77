// The PNG encoder. libpng reports errors by jumping back to a jump buffer, so everything that
// libpng touches lives in one plain record (PngJob) and the jump buffer is armed inside one
// plain function (EncodePng) with no C++ objects between it and the library calls; errors are
// raised only after libpng has been left.
#include "ports/writers/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "core/errors.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

constexpr std::size_t kFirstNodeCapacity = 1024;
constexpr std::size_t kNodeSlack = 4096;

// One buffer of the output chain; its bytes follow the node in the same allocation.
struct OutNode {
  OutNode* next;
  std::size_t used;
  std::size_t capacity;
  std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(this + 1); }
};

struct PngJob {
  const std::uint8_t* base;
  int width;
  int height;
  std::ptrdiff_t stride;
  const char* text;  // NUL-terminated
  bool alpha;
  png_structp png;
  png_infop info;
  png_bytep* rows;
  OutNode* head;
  OutNode* tail;
  std::size_t total;
  int abortMessage;  // a message raised by the row poll (Escape)
  char reason[256];  // why the encoding failed
};

void SetReason(PngJob* job, const char* text) {
  std::snprintf(job->reason, sizeof job->reason, "%s", text ? text : "");
}

OutNode* NewNode(std::size_t capacity) {
  auto* node = static_cast<OutNode*>(std::malloc(sizeof(OutNode) + capacity));
  if (!node) return nullptr;
  node->next = nullptr;
  node->used = 0;
  node->capacity = capacity;
  return node;
}

void FreeChain(PngJob* job) {
  for (OutNode* n = job->head; n;) {
    OutNode* next = n->next;
    std::free(n);
    n = next;
  }
  job->head = job->tail = nullptr;
}

// Appends to the chain: what fits goes into the last node, the rest into a new node of
// (rest + 4096) bytes. False when memory ran out.
bool AppendBytes(PngJob* job, const std::uint8_t* data, std::size_t length) {
  OutNode* tail = job->tail;
  const std::size_t fits = tail ? std::min(length, tail->capacity - tail->used) : 0;
  if (fits) {
    std::memcpy(tail->data() + tail->used, data, fits);
    tail->used += fits;
  }
  const std::size_t rest = length - fits;
  if (rest) {
    OutNode* node = NewNode(rest + kNodeSlack);
    if (!node) return false;
    std::memcpy(node->data(), data + fits, rest);
    node->used = rest;
    (tail ? tail->next : job->head) = node;
    job->tail = node;
  }
  job->total += length;
  return true;
}

PngJob* JobOf(png_structp png) { return static_cast<PngJob*>(png_get_error_ptr(png)); }

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  SetReason(JobOf(png), message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void OnPngWrite(png_structp png, png_bytep data, std::size_t length) {
  if (!AppendBytes(JobOf(png), data, length)) png_error(png, "out of memory");
}

void OnPngFlush(png_structp) {}

// After each row: the Escape poll. Its raise is caught here (it must not unwind through
// libpng) and turned into a library error; the message is raised again once libpng is left.
void OnPngRow(png_structp png, png_uint_32, int) {
  int message = 0;
  try {
    CheckUserAbort();
    return;
  } catch (const CalvoraError& e) {
    message = e.message();
  } catch (...) {
    message = kMsgPngError;
  }
  JobOf(png)->abortMessage = message;
  png_error(png, "cancelled");
}

void SetUpPicture(PngJob* job) {
  png_text entry{};
  entry.compression = PNG_TEXT_COMPRESSION_zTXt;
  entry.key = const_cast<png_charp>(kPngExprKey);
  entry.text = const_cast<png_charp>(job->text);
  entry.text_length = std::strlen(job->text);
  png_set_text(job->png, job->info, &entry, 1);
  png_set_write_fn(job->png, job, OnPngWrite, OnPngFlush);
  png_set_write_status_fn(job->png, OnPngRow);
  png_set_IHDR(job->png, job->info, static_cast<png_uint_32>(job->width),
               static_cast<png_uint_32>(job->height), 8,
               job->alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
}

// Runs libpng over the job. True when the whole file is in the chain; false with the
// reason (or the poll's message) in the job. All libpng state is freed either way.
bool EncodePng(PngJob* job) {
  job->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, job, OnPngError, OnPngWarning);
  if (!job->png) {
    SetReason(job, "create_write failed");
    return false;
  }
  job->info = png_create_info_struct(job->png);
  if (!job->info) {
    png_destroy_write_struct(&job->png, nullptr);
    SetReason(job, "create_write_info failed");
    return false;
  }
  if (setjmp(png_jmpbuf(job->png))) {
    png_destroy_write_struct(&job->png, &job->info);
    return false;
  }
  SetUpPicture(job);
  job->head = job->tail = NewNode(kFirstNodeCapacity);
  if (!job->head) png_error(job->png, "out of memory");
  png_write_info(job->png, job->info);
  if (!job->alpha) png_set_filler(job->png, 0, PNG_FILLER_BEFORE);
  for (int i = 0; i < job->height; ++i)
    job->rows[i] = const_cast<png_bytep>(job->base + static_cast<std::ptrdiff_t>(i) * job->stride);
  png_write_image(job->png, job->rows);
  png_write_end(job->png, job->info);
  png_destroy_write_struct(&job->png, &job->info);
  return true;
}

[[noreturn]] void RaisePngError(const char* reason) {
  SetErrorFileName(reason);
  RaiseError(kMsgPngError);
}

}  // namespace

std::vector<std::uint8_t> WritePngWithExpr(const std::uint8_t* base, int width, int height,
                                           std::ptrdiff_t stride, std::string_view text, bool alpha) {
  if (!base || width < 1 || height < 1) RaisePngError("no picture to encode");
  const std::string terminated(text);  // libpng takes the text up to its first NUL
  PngJob job{};
  job.base = base;
  job.width = width;
  job.height = height;
  job.stride = stride;
  job.text = terminated.c_str();
  job.alpha = alpha;
  job.rows = static_cast<png_bytep*>(std::calloc(static_cast<std::size_t>(height), sizeof(png_bytep)));
  bool ok = job.rows && EncodePng(&job);
  if (!job.rows) SetReason(&job, "out of memory");
  std::free(job.rows);
  std::vector<std::uint8_t> out;
  if (ok) {
    try {
      out.reserve(job.total);
      for (OutNode* n = job.head; n; n = n->next) out.insert(out.end(), n->data(), n->data() + n->used);
    } catch (const std::bad_alloc&) {
      ok = false;
      SetReason(&job, "out of memory");
    }
  }
  FreeChain(&job);
  if (job.abortMessage) RaiseError(job.abortMessage);
  if (!ok) RaisePngError(job.reason);
  return out;
}

}  // namespace calvora
