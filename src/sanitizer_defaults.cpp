// SPDX-License-Identifier: GPL-3.0-or-later

// The defaults of AddressSanitizer in the sanitized builds (LISTREL_SANITIZE),
// linked into every executable; ASAN_OPTIONS in the environment come on top.
//
// The sanitizer's hook of __tls_get_addr guesses where the thread-local block
// of a library loaded while the program runs begins (libjpeg's, loaded with
// Qt's JPEG reader for the splash picture): a block that malloc happens to
// place 16 bytes past a page boundary is taken for one of an old glibc with a
// header before it, and LeakSanitizer's scan at exit follows that header's
// garbage and crashes ("Tracer caught signal 11" after "DTLS"). Whether it does
// depends only on where earlier allocations left the heap. Without the hook the
// blocks are scanned as the heap blocks they are, reached from the thread's
// vector of them: a leak is still found, and nothing they hold reads as one.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
