#ifndef QUENVAR_MODEL_SIMD_H
#define QUENVAR_MODEL_SIMD_H

// QUENVAR_SSE2 is set where the sixteen-byte SSE2 loops are built. A build
// with QUENVAR_SCALAR defined leaves them out, and the SSSE3 UTF-8 check of
// Utf8Blocks too, so the plain loops that follow each of them can be
// tested on a machine that has SSE2.
#if defined(__SSE2__) && !defined(QUENVAR_SCALAR)
#define QUENVAR_SSE2 1
#include <emmintrin.h>
#endif

#endif
