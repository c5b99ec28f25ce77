// The hand-off records a second instance sends: the bytes arrive in chunks (the first byte
// gives the chunk size), and every whole record is taken as it completes.
#pragma once
#include <string>
#include <vector>

#include "fuzz/readers/reader_bytes.h"
#include "platform/system/hand_off_records.h"

namespace calvora::fuzz {

inline void ReadHandOffBytes(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::size_t chunk = 1 + data[0] % 64;
  std::string buffer;
  std::vector<std::string> paths;
  for (std::size_t at = 1; at < size; at += chunk) {
    buffer.append(reinterpret_cast<const char*>(data + at), std::min(chunk, size - at));
    if (!platform::TakeHandOffRecords(buffer, &paths)) break;
  }
}

inline std::vector<Bytes> HandOffSeeds() {
  std::string two = platform::HandOffRecord("/home/u/notes/a.zez") +
                    platform::HandOffRecord("/home/u/\xEA\xB7\xB8\xEB\xA6\xBC.zez");
  return {Tagged(3, BytesOf(two)), Tagged(60, BytesOf(platform::HandOffRecord(""))),
          Tagged(0, BytesOf(platform::HandOffRecord("/tmp/x").substr(0, 6)))};
}

}  // namespace calvora::fuzz
