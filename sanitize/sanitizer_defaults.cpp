// The sanitizer runtimes ask these hooks for their settings before reading ASAN_OPTIONS,
// UBSAN_OPTIONS and LSAN_OPTIONS, which can still override them for one run.
//
// A report ends the program with a failing exit code (halt_on_error, exitcode), so ctest and
// the end-to-end scripts, which check how a program ended, see it as a failure. Leaks are
// reported at a normal exit; what third-party libraries keep on purpose until
// the process ends is named in lsan_suppressions.txt.

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "halt_on_error=1:exitcode=1:detect_leaks=1:abort_on_error=0"
           ":check_initialization_order=1:strict_init_order=1";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "halt_on_error=1:exitcode=1:print_stacktrace=1";
}

__attribute__((visibility("default"), used)) const char* __lsan_default_options()
{
    return "suppressions=" ZM_LSAN_SUPPRESSIONS;
}

}
