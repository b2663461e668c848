# nestsweep_warnings(target): the project's warning set, errors in CI.
# (-Wnull-dereference is left out: at -O3 GCC 12 reports it inside the standard
# library for plain vector and stream code.)
function(nestsweep_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual
    -Wformat=2 -Wimplicit-fallthrough)
  # The GCC builds catch float arithmetic done in double. Clang's form of the warning also
  # flags every harmless widening of a float argument or initialiser (the bridge's and the
  # automation's double-precision geometry), which would fail only the clang builds (web, fuzz,
  # tsan) on code the GCC builds already check.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wdouble-promotion)
  endif()
  if(NESTSWEEP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
