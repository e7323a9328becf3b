// The GL tests run without LeakSanitizer's exit check: it stops the world while Mesa's driver
// threads are still running and crashes in them. This hook is asked at exit, whatever
// ASAN_OPTIONS says, and only this test executable carries it.
extern "C" int __lsan_is_turned_off() { return 1; }
