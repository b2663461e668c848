# GoogleTest from its sources, for a build whose C++ library is not the one Debian's libgtest
# was compiled with (the libcxx preset: libc++). NESTSWEEP_GTEST_SOURCE names the source tree
# (Debian's libgtest-dev installs it in /usr/src/googletest); it is compiled here with this
# build's compiler and flags, and the tests' find_package(GTest) then finds these targets
# (cmake/gtest-in-tree) instead of the system's libraries. Unset: the system's GoogleTest.
set(NESTSWEEP_GTEST_SOURCE "" CACHE PATH
    "GoogleTest source tree to build in the tree (empty: use the installed GoogleTest)")
if(NOT NESTSWEEP_GTEST_SOURCE OR TARGET GTest::gtest)
  return()
endif()
if(NOT EXISTS "${NESTSWEEP_GTEST_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "NESTSWEEP_GTEST_SOURCE: no GoogleTest sources in ${NESTSWEEP_GTEST_SOURCE} "
                      "(Debian's libgtest-dev puts them in /usr/src/googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${NESTSWEEP_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
# GoogleTest's own CMake names its targets GTest::gtest and GTest::gtest_main (1.11 and later).
if(NOT TARGET GTest::gtest OR NOT TARGET GTest::gtest_main)
  message(FATAL_ERROR "NESTSWEEP_GTEST_SOURCE: ${NESTSWEEP_GTEST_SOURCE} defines no GTest::gtest targets "
                      "(GoogleTest 1.11 or later is needed)")
endif()
set(GTest_DIR "${CMAKE_CURRENT_LIST_DIR}/gtest-in-tree" CACHE PATH "" FORCE)
