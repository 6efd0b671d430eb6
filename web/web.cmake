# The browser build of the game's own program (`schitalka`): included by web.sh right after
# the game's project() (CMAKE_PROJECT_INCLUDE), so the game's CMakeLists stays as it is.
# SCHITALKA_WEB_PREFIX names the libraries built for wasm by web/build-deps.sh.
include_guard(GLOBAL)

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "web/web.cmake is for the browser build: configure with emcmake (see web.sh)")
endif()
if(NOT EXISTS "${SCHITALKA_WEB_PREFIX}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "SCHITALKA_WEB_PREFIX must name the libraries web/build-deps.sh built")
endif()

set(SCHITALKA_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")
list(APPEND CMAKE_FIND_ROOT_PATH "${SCHITALKA_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${SCHITALKA_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The toolchain's clang 14 names its coroutine support deprecated; platform/coro.h picks it.
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(schitalka_web_program)
  if(NOT TARGET schitalka)
    message(FATAL_ERROR "the game has no `schitalka` program target for the browser build")
  endif()
  target_sources(schitalka PRIVATE "${SCHITALKA_WEB_DIR}/probe.cpp")
  target_link_options(schitalka PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    "SHELL:--pre-js ${SCHITALKA_WEB_DIR}/pre.js"
    # SDL's browser audio resumes its context on the first key or tap through this helper.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${SCHITALKA_WEB_DIR}/library-funcs.json"
    "-sEXPORTED_FUNCTIONS=['_main','_schitalka_probe','_schitalka_back']"
    "-sEXPORTED_RUNTIME_METHODS=['ccall']")
  set_property(TARGET schitalka APPEND PROPERTY LINK_DEPENDS
    "${SCHITALKA_WEB_DIR}/pre.js" "${SCHITALKA_WEB_DIR}/library-funcs.json")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL schitalka_web_program)
