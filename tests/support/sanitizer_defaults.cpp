// Defaults of the sanitizers for every test program, so that a test run directly (not only
// through ctest) behaves the same: leaks inside system libraries that are not ours are
// suppressed, and undefined behaviour stops the test.
extern "C" {

const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libQt6\n"
         "leak:libdbus\n"
         "leak:libglib\n";
}

const char* __asan_default_options() { return "detect_stack_use_after_return=0:strict_init_order=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
}
