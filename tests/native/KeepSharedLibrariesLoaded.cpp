// The native tests never unload a shared library: this dlclose, which the executable's own
// definition puts in front of the C library's for every caller, leaves the library loaded (POSIX
// allows that) and reports success. The GL driver, which SDL loads and unloads with each window,
// then still has its module names when LeakSanitizer reports at exit, so that its suppressions
// (tests/native/LeakSuppressions.txt) can name the driver's own allocations and nothing else;
// an unloaded module would show as "<unknown module>", matched by no suppression.
extern "C" int dlclose(void* handle)
{
    static_cast<void>(handle);
    return 0;
}
