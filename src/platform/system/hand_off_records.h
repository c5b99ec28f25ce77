// The records of the single-instance hand-off, apart from the socket: each is a length of
// four bytes (most significant first) and then that many bytes of a UTF-8 path.
#pragma once
#include <string>
#include <vector>

namespace calvora::platform {

// Takes every whole record from the front of `buffer` into `paths` and leaves a partial one
// in it. False when a record names more than kMaxHandOffRecord bytes: the buffer is cleared
// then, and the sender is to be cut off.
bool TakeHandOffRecords(std::string& buffer, std::vector<std::string>* paths);

// The record of one path.
std::string HandOffRecord(const std::string& path);

}  // namespace calvora::platform
