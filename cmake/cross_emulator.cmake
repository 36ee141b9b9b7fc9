# The cross-built tests run under their emulator (the toolchain file names
# it). Under wine they get a prefix of the build's own, which its first start
# creates, so that no other wine user's settings leak in and two builds never
# share one; the 64-bit loader is taken directly, as Debian's `wine` asks for
# the 32-bit one too.
if(NOT CMAKE_CROSSCOMPILING OR EMSCRIPTEN)
    return()
endif()
if(WIN32)
    find_program(SKELMAR_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
    if(SKELMAR_WINE64)
        set(CMAKE_CROSSCOMPILING_EMULATOR
            env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all ${SKELMAR_WINE64})
    endif()
endif()
# GoogleTest's cases are listed at test time, when the emulator has had its
# first start, instead of at build time.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
