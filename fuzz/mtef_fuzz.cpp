// libFuzzer target: equations in the MTEF record layout, imported as typeset text.
#include "fuzz/fuzz_target.h"
#include "fuzz/readers/mtef_reader.h"

CALVORA_FUZZ_TARGET(calvora::fuzz::ReadMtefBytes)
