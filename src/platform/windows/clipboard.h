// The system clipboard as lists of typed entries: each entry is a MIME type and its bytes.
// The program publishes a whole set at once and reads what is offered, entry by entry.
// Tests install a backend of their own, or use Qt's own clipboard on the offscreen platform.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surfaces/bitmap.h"

namespace calvora::platform {

struct ClipboardEntry {
  std::string mimeType;
  std::string data;
};

// MIME types with a meaning of their own to the system clipboard.
inline constexpr const char* kMimeText = "text/plain";  // UTF-8
// A picture offered as an image (drawn by other programs; bitmaps are read through image()).
inline constexpr const char* kMimeImage = "application/x-qt-image";

class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  // Replaces the clipboard's contents by the entries (the first entry of a type wins) and,
  // when given, an image. False when the clipboard could not be had.
  virtual bool publish(const std::vector<ClipboardEntry>& entries, const Bitmap* image) = 0;
  // The MIME types offered now (an image shows as kMimeImage).
  virtual std::vector<std::string> mimeTypes() = 0;
  // The bytes of a type, or nothing when it is not offered.
  virtual std::optional<std::string> data(std::string_view mimeType) = 0;
  // The image offered, as a 32-bit bitmap; null when there is none.
  virtual std::unique_ptr<Bitmap> image() = 0;
};

// The backend in use: Qt's clipboard unless a test installed its own (null restores Qt's).
ClipboardBackend& Clipboard();
void SetClipboardBackend(ClipboardBackend* backend);

// A backend in memory: what is published is what is read. For tests, and for running with
// no window system.
class MemoryClipboard : public ClipboardBackend {
 public:
  bool publish(const std::vector<ClipboardEntry>& entries, const Bitmap* image) override;
  std::vector<std::string> mimeTypes() override;
  std::optional<std::string> data(std::string_view mimeType) override;
  std::unique_ptr<Bitmap> image() override;

  int publishCount = 0;

 private:
  std::vector<ClipboardEntry> entries_;
  std::unique_ptr<Bitmap> image_;
};

}  // namespace calvora::platform
