# The package file of the GoogleTest that cmake/NestSweepGTest.cmake builds in the tree: its
# targets exist already, so finding the package only says so.
if(NOT TARGET GTest::gtest OR NOT TARGET GTest::gtest_main)
  set(GTest_FOUND FALSE)
  set(GTest_NOT_FOUND_MESSAGE "the in-tree GoogleTest targets are missing (cmake/NestSweepGTest.cmake)")
  return()
endif()
set(GTest_FOUND TRUE)
