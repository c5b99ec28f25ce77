// libFuzzer target: box text of another program's copied cells, imported as typeset text.
#include "fuzz/fuzz_target.h"
#include "fuzz/readers/box_text_reader.h"

CALVORA_FUZZ_TARGET(calvora::fuzz::ReadBoxTextBytes)
