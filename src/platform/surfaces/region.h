// A region of device or port coordinates: a union of [left, right) x [top, bottom) boxes.
// Copies are independent values (cheap: the boxes are shared until one copy changes).
#pragma once
#include <memory>
#include <vector>

#include "core/zone.h"

namespace calvora::platform {

class Region {
 public:
  Region();                       // empty
  explicit Region(const Zone& r);  // the box [left, right) x [top, bottom)
  Region(const Region& other);
  Region& operator=(const Region& other);
  ~Region();

  bool isEmpty() const;
  bool contains(int x, int y) const;
  Zone bounds() const;  // (0, 0, 0, 0) when empty
  std::vector<Zone> boxes() const;
  friend bool operator==(const Region& a, const Region& b);

  void offset(int dx, int dy);
  void unite(const Region& other);
  void intersect(const Region& other);
  void subtract(const Region& other);
  void xorWith(const Region& other);
  // The region shrunk by w columns on every left and right boundary and h rows on every top
  // and bottom boundary.
  Region eroded(int w, int h) const;

  struct Impl;
  const Impl& impl() const { return *impl_; }
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// The shift-and-intersect passes that every erosion so far has made (tests and timing
// programs count the work with it).
long ErosionPassCount();

}  // namespace calvora::platform
