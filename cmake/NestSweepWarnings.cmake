# nestsweep_warnings(target): the project's warning set, errors in CI.
function(nestsweep_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual
    -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)
  # GCC's -Wdouble-promotion flags float arithmetic that is done in double; clang's (the web
  # build's compiler) also flags every harmless widening of a float argument or initialiser.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wdouble-promotion)
  endif()
  if(NESTSWEEP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
