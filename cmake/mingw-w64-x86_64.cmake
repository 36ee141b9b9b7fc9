# Cross build for 64-bit Windows with Debian's mingw-w64 compilers
# (g++-mingw-w64-x86-64), statically linked so that the programs run without
# any of the compiler's DLLs beside them (and under wine for the tests):
#   cmake -S . -B build-win -G Ninja -DSKELMAR_GUI=OFF \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SKELMAR_MINGW_PREFIX x86_64-w64-mingw32)
# The posix thread model's compilers, so that std::thread and std::mutex are
# there for whatever needs them; the win32 ones lack them.
find_program(CMAKE_C_COMPILER NAMES ${SKELMAR_MINGW_PREFIX}-gcc-posix ${SKELMAR_MINGW_PREFIX}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${SKELMAR_MINGW_PREFIX}-g++-posix ${SKELMAR_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${SKELMAR_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SKELMAR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No libgcc, libstdc++ or winpthread DLL at run time.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The tests run the programs under wine.
find_program(SKELMAR_WINE NAMES wine wine64)
if(SKELMAR_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SKELMAR_WINE})
endif()
