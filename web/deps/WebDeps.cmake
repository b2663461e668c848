# The SDL2 family for the web build: built once from Debian's source packages by
# build-sdl-family.sh (cached outside the build tree, keyed by the source versions), then
# found like on the desktop. Included by the top-level CMakeLists.txt before the backends,
# only when the toolchain is emscripten.
execute_process(
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/build-sdl-family.sh"
  OUTPUT_VARIABLE web_deps_output
  RESULT_VARIABLE web_deps_result)
if(NOT web_deps_result EQUAL 0)
  message(FATAL_ERROR "web: the SDL2 family could not be built for WebAssembly (see above)")
endif()
string(STRIP "${web_deps_output}" web_deps_output)
string(REGEX REPLACE ".*\n" "" NESTSWEEP_WEB_DEPS_PREFIX "${web_deps_output}")
message(STATUS "web: SDL2 family from ${NESTSWEEP_WEB_DEPS_PREFIX}")

# The emscripten toolchain searches only below its find roots, and its own sysroot holds a
# package file for its network-fetched SDL2 port (-sUSE_SDL=2): ours go first, by name.
list(PREPEND CMAKE_FIND_ROOT_PATH "${NESTSWEEP_WEB_DEPS_PREFIX}")
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype)
  set(${lib}_DIR "${NESTSWEEP_WEB_DEPS_PREFIX}/lib/cmake/${lib}" CACHE PATH "" FORCE)
endforeach()

# Emscripten's default is its own SDL 1 (headers and JavaScript): never mix it in.
add_compile_options(-sUSE_SDL=0)
add_link_options(-sUSE_SDL=0)

find_package(SDL2 REQUIRED CONFIG)
# SDL's browser code calls two of Emscripten's JavaScript helpers, which the linker keeps only
# when asked (Emscripten's own SDL2 port asks the same way): resuming the audio context on the
# first gesture, and calling C function pointers from the audio callback. Their names begin
# with "$", so they sit in a file (one a line) rather than on a shell's command line.
set_property(TARGET SDL2::SDL2-static APPEND PROPERTY INTERFACE_LINK_OPTIONS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl-javascript-helpers.txt")

# SDL2_image 2.6's package file asks for libjpeg and libpng even when its built-in stb decoder
# reads those formats (and nothing links them): stand-ins with nothing in them answer it.
foreach(decoder JPEG PNG)
  if(NOT TARGET ${decoder}::${decoder})
    add_library(${decoder}::${decoder} INTERFACE IMPORTED)
  endif()
endforeach()
# The static builds export only X::X-static targets; the backend links the plain names, as on
# the desktop.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} REQUIRED CONFIG)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
