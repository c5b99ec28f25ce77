// The two entry points of a libFuzzer target around one reader of fuzz/readers: the
// start-up gives the process what the program has when it reads outside data (an
// application object on the offscreen platform, the C locale for numbers).
#pragma once
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/windows/test_application.h"

#define CALVORA_FUZZ_TARGET(reader)                                                  \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                     \
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);                                     \
    ::calvora::platform::EnsureTestApplication(*argc, *argv);                        \
    std::setlocale(LC_NUMERIC, "C");                                                 \
    return 0;                                                                        \
  }                                                                                  \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    reader(data, size);                                                              \
    return 0;                                                                        \
  }
