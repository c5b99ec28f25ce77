#include "ports/metafiles/emf_records.h"

#include <cstring>

namespace calvora {

namespace {

constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::size_t kHeaderSize = 108;
constexpr std::size_t kBytesAt = 48, kRecordsAt = 52, kHandlesAt = 56;

}  // namespace

EmfBuilder::EmfBuilder(const EmfHeaderInfo& info) {
  begin(kEmrHeader);
  putRect(info.bounds);
  putRect(info.frame);
  putU32(kEmfSignature);
  putU32(0x10000);  // version
  putU32(0);        // bytes, records, handles: filled in by finish()
  putU32(0);
  putU16(0);
  putU16(0);
  putU32(0);  // no description
  putU32(0);
  putU32(0);  // no palette
  putI32(info.deviceWidth);
  putI32(info.deviceHeight);
  putI32(info.deviceWidthMm);
  putI32(info.deviceHeightMm);
  putU32(0);  // no pixel format, no OpenGL
  putU32(0);
  putU32(0);
  putI32(info.deviceWidthMm * 1000);
  putI32(info.deviceHeightMm * 1000);
  end();
}

void EmfBuilder::begin(std::uint32_t type) {
  recordStart_ = bytes_.size();
  putU32(type);
  putU32(0);
}

void EmfBuilder::putU32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void EmfBuilder::putU16(std::uint16_t v) {
  bytes_.push_back(static_cast<std::uint8_t>(v));
  bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void EmfBuilder::putFloat(float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  putU32(u);
}

void EmfBuilder::putBytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void EmfBuilder::putRect(const Zone& r) {
  putI32(r.left);
  putI32(r.top);
  putI32(r.right);
  putI32(r.bottom);
}

std::uint32_t EmfBuilder::offsetInRecord() const {
  return static_cast<std::uint32_t>(bytes_.size() - recordStart_);
}

void EmfBuilder::end() {
  while (bytes_.size() % 4) bytes_.push_back(0);
  patchU32(recordStart_ + 4, static_cast<std::uint32_t>(bytes_.size() - recordStart_));
  ++records_;
}

void EmfBuilder::noteHandle(std::uint32_t slot) {
  if (slot + 1 > handles_) handles_ = slot + 1;
}

void EmfBuilder::finish() {
  if (finished_) return;
  begin(kEmrEof);
  putU32(0);   // no palette entries
  putU32(16);  // where they would start
  putU32(20);  // the size of this record, repeated at its end
  end();
  patchU32(kBytesAt, static_cast<std::uint32_t>(bytes_.size()));
  patchU32(kRecordsAt, records_);
  bytes_[kHandlesAt] = static_cast<std::uint8_t>(handles_);
  bytes_[kHandlesAt + 1] = static_cast<std::uint8_t>(handles_ >> 8);
  finished_ = true;
}

void EmfBuilder::patchU32(std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t EmfU32(const std::vector<std::uint8_t>& emf, std::size_t at) {
  if (at + 4 > emf.size()) return 0;
  return static_cast<std::uint32_t>(emf[at]) | static_cast<std::uint32_t>(emf[at + 1]) << 8 |
         static_cast<std::uint32_t>(emf[at + 2]) << 16 |
         static_cast<std::uint32_t>(emf[at + 3]) << 24;
}

std::vector<EmfRecord> WalkEmfRecords(const std::vector<std::uint8_t>& emf) {
  std::vector<EmfRecord> out;
  if (emf.size() < kHeaderSize || EmfU32(emf, 0) != kEmrHeader ||
      EmfU32(emf, 40) != kEmfSignature || EmfU32(emf, kBytesAt) != emf.size())
    return {};
  std::size_t at = 0;
  while (at < emf.size()) {
    EmfRecord r{EmfU32(emf, at), at, EmfU32(emf, at + 4)};
    if (r.size < 8 || r.size % 4 || r.size > emf.size() - at) return {};
    out.push_back(r);
    at += r.size;
    if (r.type == kEmrEof) break;
  }
  if (at != emf.size() || out.empty() || out.back().type != kEmrEof ||
      out.size() != EmfU32(emf, kRecordsAt))
    return {};
  return out;
}

std::vector<std::string> EmfComments(const std::vector<std::uint8_t>& emf) {
  std::vector<std::string> out;
  for (const EmfRecord& r : WalkEmfRecords(emf)) {
    if (r.type != kEmrGdiComment) continue;
    // The data's length comes first and must fit in what the record holds after it.
    if (r.size < 12) continue;
    const std::uint32_t n = EmfU32(emf, r.offset + 8);
    if (n > r.size - 12) continue;
    const char* p = reinterpret_cast<const char*>(emf.data() + r.offset + 12);
    out.emplace_back(p, n);
  }
  return out;
}

}  // namespace calvora
