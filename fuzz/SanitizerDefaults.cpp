// Built into every fuzz target, so that a long run by hand gets these as well
// as the test; ASAN_OPTIONS still overrides them.
//
// malloc_context_size=2: ASan keeps each distinct allocation stack for good,
// and its fast unwinder follows frame pointers, which Qt's code lacks. Past
// the allocator and its caller, a walk from inside Qt reads junk, mostly new
// each time, and the store of stacks grew by megabytes a second. The
// table-reading unwinder is right but cut executions 4 to 7 times. To see a
// finding's whole allocation stacks, rerun its saved input with
//   ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0
//
// quarantine_size_mb=16: one input frees far less than this, so a larger
// quarantine catches no more use after free; it only holds resident memory.
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2:quarantine_size_mb=16";
}
