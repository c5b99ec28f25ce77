#include "ports/ports/output_port.h"

#include "ports/ports/postscript_port.h"

namespace calvora {

oOutputPort::oOutputPort(Portdc* portdc, int scale, std::uint32_t flag)
    : oNativePort(portdc, scale, flag) {}

oOutputPort::~oOutputPort() {
  postScript_.reset();  // its trailer goes into the stream before the stream goes
  embedStream_.reset();
}

oPostScriptPort* oOutputPort::beginPostScript(const Zone& zone, const Point* offset,
                                              int resolution, int rotation) {
  postScript_.reset();
  // The stream keeps every byte written: nothing of the embedded document is dropped.
  embedStream_ = std::make_unique<PostScriptStringSink>();
  postScript_.reset(NewPostScriptPort(embedStream_.get(), zone, offset, nullptr, resolution,
                                      rotation, false, 0, true));
  return postScript_.get();
}

const std::string& oOutputPort::embeddedPostScript() const {
  static const std::string kNone;
  return embedStream_ ? embedStream_->text : kNone;
}

}  // namespace calvora
