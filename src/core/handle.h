// The handle of an expression node or raw block.
#pragma once
#include <cstdint>
#include <type_traits>

namespace calvora {

struct ObjCell;

// A handle names a master-pointer cell; the cell points at the node's block, which may move
// when it grows. The generation lets a handle notice that its cell was freed and reused.
struct ObjHandle {
  ObjCell* cell = nullptr;
  std::uint32_t generation = 0;

  explicit operator bool() const { return cell != nullptr; }
  friend bool operator==(const ObjHandle&, const ObjHandle&) = default;
};

inline constexpr ObjHandle kNoObj{};

static_assert(std::is_trivially_copyable_v<ObjHandle>, "handles are copied as plain bytes");

}  // namespace calvora
