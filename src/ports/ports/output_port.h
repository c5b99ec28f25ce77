// The native port of output devices other than windows (printer pages, recorded pictures).
// It can switch its device over to embedded PostScript: the PostScript port then writes into
// a stream the output port keeps.
#pragma once
#include <memory>

#include "ports/ports/native_port.h"
#include "ports/ports/postscript_sink.h"

namespace calvora {

class oPostScriptPort;

class oOutputPort : public oNativePort {
 public:
  oOutputPort(Portdc* portdc, int scale, std::uint32_t flag);
  ~oOutputPort() override;

  // 38: makes the embedded stream and a PostScript port on it for the zone (offset may be
  // null; resolution and rotation as NewPostScriptPort takes them). The output port keeps
  // both; a second call replaces them. Null when the port cannot be made.
  virtual oPostScriptPort* beginPostScript(const Zone& zone, const Point* offset, int resolution,
                                           int rotation);
  // 39-41: hooks for devices that need them; nothing here.
  virtual void outputHook1() {}
  virtual void outputHook2() {}
  virtual void outputHook3() {}

  // The embedded PostScript written so far (empty when none was begun).
  const std::string& embeddedPostScript() const;
  oPostScriptPort* embeddedPort() const { return postScript_.get(); }

 private:
  std::unique_ptr<PostScriptStringSink> embedStream_;
  std::unique_ptr<oPostScriptPort> postScript_;
};

}  // namespace calvora
