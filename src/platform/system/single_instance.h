// The hand-off of files from a second instance of the program to the one already running,
// over a local socket that only the same user can reach ("calvora-zeziv-<uid>", in
// $XDG_RUNTIME_DIR when it is set). Each path travels as one record: its length as four
// bytes (most significant first), then its UTF-8 bytes.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace calvora::platform {

// The longest record a receiver accepts; a longer one ends that connection.
inline constexpr std::size_t kMaxHandOffRecord = 16 * 1024;

// The socket's name (a full path when $XDG_RUNTIME_DIR is set).
std::string SingleInstanceName();
// Test seam: another name (empty: the standard one again).
void SetSingleInstanceNameForTest(const std::string& name);

// Sends each path (UTF-8) to the running instance and waits until they are written.
// False when no instance listens (a stale socket left by a crash is removed then), when the
// socket belongs to another user, or when the paths could not be sent.
bool HandOffPaths(const std::vector<std::string>& utf8Paths, int timeoutMs = 500);

// Receives the paths of later instances, one call of `received` per path (UTF-8), from the
// event loop. Listening starts with Listen and ends with the object.
class SingleInstanceServer {
 public:
  using Received = void (*)(const std::string& utf8Path);
  explicit SingleInstanceServer(Received received);
  ~SingleInstanceServer();
  SingleInstanceServer(const SingleInstanceServer&) = delete;
  SingleInstanceServer& operator=(const SingleInstanceServer&) = delete;
  // Starts listening (a stale socket is replaced); false when that is not possible.
  bool listen();
  bool listening() const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace calvora::platform
