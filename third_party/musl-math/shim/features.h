/* Skelmar's stand-in for musl's internal <features.h>: the C library's own
 * header (which its other headers include) and musl's visibility macro. */
#ifndef SKELMAR_MUSL_FEATURES_SHIM_H
#define SKELMAR_MUSL_FEATURES_SHIM_H

#if defined(__has_include_next)
#if __has_include_next(<features.h>)
#include_next <features.h>
#endif
#endif

#if defined(_WIN32)
#define hidden
#else
#define hidden __attribute__((__visibility__("hidden")))
#endif

#endif
