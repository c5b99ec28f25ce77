#include "platform/windows/clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/surfaces/bitmap_qt.h"

namespace calvora::platform {
namespace {

class QtClipboard : public ClipboardBackend {
 public:
  bool publish(const std::vector<ClipboardEntry>& entries, const Bitmap* image) override {
    QClipboard* cb = clipboard();
    if (!cb) return false;
    auto* mime = new QMimeData;
    for (const ClipboardEntry& e : entries) {
      const QString type = QString::fromStdString(e.mimeType);
      if (mime->hasFormat(type)) continue;
      mime->setData(type, QByteArray(e.data.data(), static_cast<qsizetype>(e.data.size())));
    }
    if (image && image->isValid()) mime->setImageData(QtImage(*image));
    cb->setMimeData(mime);  // the clipboard owns it from here on
    return true;
  }

  std::vector<std::string> mimeTypes() override {
    std::vector<std::string> out;
    const QMimeData* mime = current();
    if (!mime) return out;
    for (const QString& f : mime->formats()) out.push_back(f.toStdString());
    if (mime->hasImage()) out.emplace_back(kMimeImage);
    return out;
  }

  std::optional<std::string> data(std::string_view type) override {
    const QMimeData* mime = current();
    const QString name = QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size()));
    if (!mime || !mime->hasFormat(name)) return std::nullopt;
    QByteArray bytes = mime->data(name);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }

  std::unique_ptr<Bitmap> image() override {
    const QMimeData* mime = current();
    if (!mime || !mime->hasImage()) return nullptr;
    QImage img = qvariant_cast<QImage>(mime->imageData());
    if (img.isNull()) return nullptr;
    auto bitmap = std::make_unique<Bitmap>(img.width(), img.height(), BitmapFormat::kRgb32);
    if (!bitmap->isValid()) return nullptr;
    QtImage(*bitmap) = img.convertToFormat(QImage::Format_RGB32);
    return bitmap;
  }

 private:
  static QClipboard* clipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                       : nullptr;
  }
  static const QMimeData* current() {
    QClipboard* cb = clipboard();
    return cb ? cb->mimeData() : nullptr;
  }
};

ClipboardBackend* g_backend = nullptr;

}  // namespace

ClipboardBackend& Clipboard() {
  static QtClipboard qt;
  return g_backend ? *g_backend : qt;
}

void SetClipboardBackend(ClipboardBackend* backend) { g_backend = backend; }

bool MemoryClipboard::publish(const std::vector<ClipboardEntry>& entries, const Bitmap* image) {
  entries_.clear();
  for (const ClipboardEntry& e : entries) {
    bool seen = false;
    for (const ClipboardEntry& have : entries_) seen = seen || have.mimeType == e.mimeType;
    if (!seen) entries_.push_back(e);
  }
  image_ = image && image->isValid() ? std::make_unique<Bitmap>(*image) : nullptr;
  ++publishCount;
  return true;
}

std::vector<std::string> MemoryClipboard::mimeTypes() {
  std::vector<std::string> out;
  for (const ClipboardEntry& e : entries_) out.push_back(e.mimeType);
  if (image_) out.emplace_back(kMimeImage);
  return out;
}

std::optional<std::string> MemoryClipboard::data(std::string_view type) {
  for (const ClipboardEntry& e : entries_)
    if (e.mimeType == type) return e.data;
  return std::nullopt;
}

std::unique_ptr<Bitmap> MemoryClipboard::image() {
  return image_ ? std::make_unique<Bitmap>(*image_) : nullptr;
}

}  // namespace calvora::platform
