# Cross build for 64-bit Arm Linux with Debian's cross compilers
# (g++-aarch64-linux-gnu); the tests run the programs under qemu-user:
#   cmake -S . -B build-arm64 -G Ninja -DSKELMAR_GUI=OFF \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(SKELMAR_CROSS_PREFIX aarch64-linux-gnu)
find_program(CMAKE_C_COMPILER NAMES ${SKELMAR_CROSS_PREFIX}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${SKELMAR_CROSS_PREFIX}-g++ REQUIRED)

# Debian's multiarch layout: the target's libraries and headers live beside
# the host's (libc6-dev-arm64-cross in /usr/aarch64-linux-gnu, multiarch
# packages in /usr/lib/aarch64-linux-gnu).
set(CMAKE_FIND_ROOT_PATH /usr/${SKELMAR_CROSS_PREFIX})
set(CMAKE_LIBRARY_ARCHITECTURE ${SKELMAR_CROSS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The tests run the programs under qemu-user, which finds the target's
# dynamic loader and libraries under QEMU_LD_PREFIX.
find_program(SKELMAR_QEMU NAMES qemu-aarch64 qemu-aarch64-static)
if(SKELMAR_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SKELMAR_QEMU};-L;/usr/${SKELMAR_CROSS_PREFIX})
endif()
