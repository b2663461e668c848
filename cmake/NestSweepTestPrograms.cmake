# nestsweep_test_program(<var> <target>): the path by which a test starts the program <target>
# as a child process (through the shell). Native builds: the program itself. Cross builds: a
# small launcher that runs it under the build's emulator, since the build machine's kernel
# cannot start a program of the other architecture (ctest puts the emulator in front of the
# test programs themselves, not of what they start).
function(nestsweep_test_program var target)
  if(NOT (CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR))
    set(${var} "$<TARGET_FILE:${target}>" PARENT_SCOPE)
    return()
  endif()
  set(command "")
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(APPEND command "'${word}' ")
  endforeach()
  set(launcher "${CMAKE_BINARY_DIR}/emulated/${target}")
  set(${var} "${launcher}" PARENT_SCOPE)
  # One launcher per program, however many test folders ask for it.
  get_property(made GLOBAL PROPERTY nestsweep_launcher_${target})
  if(made)
    return()
  endif()
  set_property(GLOBAL PROPERTY nestsweep_launcher_${target} TRUE)
  file(GENERATE OUTPUT "${launcher}"
    CONTENT "#!/bin/sh\n# ${target} under the emulator, for the tests that start it.\nexec ${command}'$<TARGET_FILE:${target}>' \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
