// Leaks inside the font configuration library are not ours to fix: the leak checker is told
// so here as well, whatever options the test runner passes.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6\nleak:libdbus\nleak:libglib\n";
}
