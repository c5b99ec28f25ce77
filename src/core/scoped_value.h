// A value set for as long as a scope lives: the place takes the new value when the scope
// opens and gets back the value it had when the scope closes, however the scope is left
// (an error raised inside it included).
#pragma once
#include <utility>

namespace calvora {

template <class T>
class ScopedValue {
 public:
  ScopedValue(T& place, T value) : place_(place), saved_(std::exchange(place, std::move(value))) {}
  ~ScopedValue() { place_ = std::move(saved_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

  // The value the place had before the scope opened.
  const T& saved() const { return saved_; }

 private:
  T& place_;
  T saved_;
};

}  // namespace calvora
