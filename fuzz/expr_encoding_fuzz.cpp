// libFuzzer target: text that may hold a display-object encoding (a clipboard entry, a
// notebook record, a picture's text, a web page), read as an encoding and searched for one.
#include "fuzz/fuzz_target.h"
#include "fuzz/readers/encoding_reader.h"

CALVORA_FUZZ_TARGET(calvora::fuzz::ReadEncodingBytes)
