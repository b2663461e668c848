# nestsweep_warnings(target): the project's warning set, errors in CI.
# (-Wnull-dereference is left out: at -O3 GCC 12 reports it inside the standard
# library for plain vector and stream code.)
function(nestsweep_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
  if(NESTSWEEP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
