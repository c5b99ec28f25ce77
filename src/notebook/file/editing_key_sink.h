// The key sink of Open and Paste: typed characters of a body go to the editing layer's
// key entry, with linear typing on, undo saving off and quiet editing on for the read.
#pragma once
#include "notebook/file/notebook_reader.h"

namespace calvora {

class EditingKeySink : public KeySink {
 public:
  void BeginReplay() override;
  void EndReplay() override;
  void TypeKey(std::int32_t code) override;
  // A statement's typed text is built directly when the builder knows all of it.
  bool TypeText(std::string_view text) override;

 private:
  bool fortran_ = true, undo_ = true, quiet_ = false;
  int version_ = 0;
};

}  // namespace calvora
