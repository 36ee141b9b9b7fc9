/* Skelmar's stand-in for <endian.h>, which not every C library has
 * (mingw-w64 has none): the byte order from the compiler. */
#ifndef SKELMAR_MUSL_ENDIAN_SHIM_H
#define SKELMAR_MUSL_ENDIAN_SHIM_H

#define __LITTLE_ENDIAN 1234
#define __BIG_ENDIAN 4321
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define __BYTE_ORDER __LITTLE_ENDIAN
#else
#define __BYTE_ORDER __BIG_ENDIAN
#endif

#endif
