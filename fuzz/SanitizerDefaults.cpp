// Built into every fuzz target, so that a long run by hand gets these as well
// as the test; ASAN_OPTIONS still overrides them.
//
// malloc_context_size=2: ASan keeps each distinct allocation stack for good,
// and its fast unwinder follows frame pointers, which Qt's libraries lack.
// Past malloc and its caller inside Qt, the walk reads whatever the stack
// holds, so under the fuzzer nearly every stack was new and the store grew
// without bound (fuzz_commatext: 15 million stacks, 840 MB in two minutes).
// The table-reading unwinder gets them right, but cut executions 3 to 6
// times. To see a finding's whole allocation stacks, rerun its input with
//   ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0
//
// quarantine_size_mb=16: one input frees at most tens of kilobytes, so the
// default 256 MB catches no more use after free; it only holds resident
// memory, and a target that frees little takes minutes to fill it.
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2:quarantine_size_mb=16";
}
