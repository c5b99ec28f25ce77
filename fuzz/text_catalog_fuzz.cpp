// libFuzzer target: a text catalogue file, read over the built-in defaults and used to write
// a small display tree.
#include "fuzz/fuzz_target.h"
#include "fuzz/readers/catalog_reader.h"

CALVORA_FUZZ_TARGET(calvora::fuzz::ReadCatalogBytes)
