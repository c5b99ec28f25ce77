// What the template tests share: a node held as the only item of a row under a header, and
// the beeps an edit that cannot be done sounds, counted.
#pragma once
#include <memory>
#include <utility>

#include "core/services.h"
#include "core/user_services.h"
#include "display/templates/template.h"
#include "../objects/objects_fixture.h"

namespace calvora::objects_test {

class Beeps : public UserServices {
 public:
  void Beep() override { ++count; }
  int count = 0;
};

class TemplateTest : public ObjectsTest {
 protected:
  // The node as the only item of a row under a header of the style, measured when asked.
  template <class T>
  T& HoldUnder(std::unique_ptr<T> node, int style, bool measure) {
    T* raw = node.get();
    auto row = NewSimpString(1);
    row->setChild(0, std::move(node));
    root_ = NewHeader(std::move(row), style);
    if (measure) Measure(*root_);
    return *raw;
  }
  std::unique_ptr<eHeader> root_;
  Beeps beeps;
  ScopedServices<UserServices> scoped{beeps};
};

}  // namespace calvora::objects_test
