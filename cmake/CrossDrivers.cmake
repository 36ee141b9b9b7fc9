# The script driver built for arm64 Linux and for Windows beside the native
# build, with the toolchain files in this folder, so that the tests can play
# the same sessions on them (under qemu-user and wine). Each is built where its
# cross compiler is installed (scripts/deps.sh ci installs both).
include(ExternalProject)

# Options given after `program` are that build's own; with them the whole of
# it is built, not the driver alone.
# SKELMAR_<NAME>_DRIVER is where the driver is built, set even where its
# compiler is missing: the tests that run it are registered all the same and
# say that it was not built.
function(skelmar_cross_driver name toolchain compiler program)
    set(dir ${CMAKE_BINARY_DIR}/cross-${name})
    string(TOUPPER ${name} upper)
    set(SKELMAR_${upper}_DRIVER ${dir}/bin/${program} PARENT_SCOPE)
    find_program(SKELMAR_${name}_CXX ${compiler})
    if(NOT SKELMAR_${name}_CXX)
        message(STATUS "${compiler} not found: no ${name} driver for the dump tests")
        return()
    endif()
    set(target --target skelmar-script)
    if(ARGN)
        set(target)
    endif()
    ExternalProject_Add(skelmar_script_${name}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${dir}
        CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/${toolchain}
                   -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
                   -DSKELMAR_GUI=OFF -DSKELMAR_TESTS=OFF -DSKELMAR_BENCH=OFF ${ARGN}
        BUILD_COMMAND ${CMAKE_COMMAND} --build ${dir} ${target} --parallel 4
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${dir}/bin/${program})
endfunction()

skelmar_cross_driver(arm64 aarch64-linux-gnu.cmake aarch64-linux-gnu-g++ skelmar-script)
# The Windows build holds the core's tests, the Windows program and the probe
# that tests/cross drives it with, too.
skelmar_cross_driver(windows mingw-w64-x86_64.cmake x86_64-w64-mingw32-g++-posix skelmar-script.exe
                     -DSKELMAR_TESTS=ON)
