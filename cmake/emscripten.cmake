# The WebAssembly build's toolchain file (the web presets): emscripten's own
# CMake platform file, from where emscripten is installed. EMSCRIPTEN_ROOT
# (in the environment or the cache) names the folder; otherwise em-config
# says where it is (Debian: /usr/share/emscripten).
set(skelmar_emscripten "$ENV{EMSCRIPTEN_ROOT}")
if(NOT skelmar_emscripten AND EMSCRIPTEN_ROOT)
    set(skelmar_emscripten "${EMSCRIPTEN_ROOT}")
endif()
if(NOT skelmar_emscripten)
    find_program(SKELMAR_EM_CONFIG em-config)
    if(SKELMAR_EM_CONFIG)
        execute_process(COMMAND ${SKELMAR_EM_CONFIG} EMSCRIPTEN_ROOT
                        OUTPUT_VARIABLE skelmar_emscripten OUTPUT_STRIP_TRAILING_WHITESPACE
                        ERROR_QUIET)
    endif()
endif()
set(skelmar_platform "${skelmar_emscripten}/cmake/Modules/Platform/Emscripten.cmake")
if(NOT skelmar_emscripten OR NOT EXISTS "${skelmar_platform}")
    message(FATAL_ERROR "emscripten not found (no em-config on the PATH, or no "
                        "${skelmar_platform}): scripts/deps.sh web installs it, or set "
                        "EMSCRIPTEN_ROOT to its folder")
endif()
include("${skelmar_platform}")
