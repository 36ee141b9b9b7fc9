# What runs a cross-built program on the build machine, for the tests (ctest
# and GoogleTest's discovery): qemu-user with the arm64 C library, or wine in
# a prefix of the build's own (a first start creates it, and no other wine
# user's settings leak in). Left alone when the command line names one.
if(NOT CMAKE_CROSSCOMPILING OR EMSCRIPTEN OR CMAKE_CROSSCOMPILING_EMULATOR)
    return()
endif()
if(WIN32)
    # Debian's `wine` wants the 32-bit loader too; the 64-bit one is enough.
    find_program(SKELMAR_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
    if(SKELMAR_WINE64)
        set(CMAKE_CROSSCOMPILING_EMULATOR
            env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all ${SKELMAR_WINE64})
    endif()
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL aarch64)
    find_program(SKELMAR_QEMU_AARCH64 qemu-aarch64 NO_CMAKE_FIND_ROOT_PATH)
    if(SKELMAR_QEMU_AARCH64)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${SKELMAR_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
    endif()
endif()
# Started at test time, when the emulator has had its first start.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
