#include "help/help_frame.h"

#include <cstdint>

#include "algebra/record/switches.h"
#include "editing/keys/key_state.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

class HelpFrameSwitches {
 public:
  HelpFrameSwitches()
      : simplify_(AutoSimplifyFlag()), fortran_(Keys().fortranTyping), notebook_(Cur().curNotebook),
        ripple_(notebook_ ? notebook_->settings.rippleImmediately : 0) {
    AutoSimplifyFlag() = 0;
    Keys().fortranTyping = true;
  }
  ~HelpFrameSwitches() {
    AutoSimplifyFlag() = simplify_;
    Keys().fortranTyping = fortran_;
    if (notebook_ && Cur().curNotebook == notebook_) notebook_->settings.rippleImmediately = ripple_;
  }
  HelpFrameSwitches(const HelpFrameSwitches&) = delete;
  HelpFrameSwitches& operator=(const HelpFrameSwitches&) = delete;

 private:
  std::uint8_t simplify_;
  bool fortran_;
  Notebook* notebook_;
  std::uint8_t ripple_;
};

}  // namespace

int RunInHelpFrame(const std::function<int()>& page) {
  HelpFrameSwitches keep;
  return page();
}

}  // namespace calvora
