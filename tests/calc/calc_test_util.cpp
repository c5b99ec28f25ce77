#include "calc_test_util.h"

namespace calvora::calc_test {
namespace {
std::vector<std::string> g_messages;
void Collect(const char* message, const char*, unsigned) { g_messages.emplace_back(message); }
}  // namespace

InternalCheckLog::InternalCheckLog() {
  g_messages.clear();
  SetInternalCheckSink(Collect);
}
InternalCheckLog::~InternalCheckLog() { SetInternalCheckSink(nullptr); }
const std::vector<std::string>& InternalCheckLog::messages() const { return g_messages; }

}  // namespace calvora::calc_test
