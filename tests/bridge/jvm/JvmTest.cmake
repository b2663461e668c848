# bridge_jvm_test: the JNI library in a real JVM. Included from tests/bridge/CMakeLists.txt
# when NESTSWEEP_WITH_JNI is on.
include(${PROJECT_SOURCE_DIR}/game/bridge/jni/NestSweepJdk.cmake)
nestsweep_find_jdk()

# The Java stand-ins, compiled by the build: the harness on the JVM's class path, the app's
# classes in a directory of their own that the harness loads through a separate class loader.
set(jvm_test_java ${CMAKE_CURRENT_SOURCE_DIR}/java)
set(jvm_test_classes ${CMAKE_CURRENT_BINARY_DIR}/jvm-test-classes)
set(harness_java ${jvm_test_java}/harness/com/nestsweep/jvmtest/CallLog.java)
set(app_java
  ${jvm_test_java}/app/com/nestsweep/app/NestSweepActivity.java
  ${jvm_test_java}/app/com/nestsweep/app/NativeLibraryLoader.java
  ${jvm_test_java}/app/com/sdk/adharbor/AdHarbor.java
  ${jvm_test_java}/app/com/sdk/adharbor/AdHarborRewardedAdmob.java
)
add_custom_command(
  OUTPUT ${jvm_test_classes}/harness.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${jvm_test_classes}/harness
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -d ${jvm_test_classes}/harness ${harness_java}
  COMMAND ${CMAKE_COMMAND} -E touch ${jvm_test_classes}/harness.stamp
  DEPENDS ${harness_java}
  COMMENT "javac: JVM test harness"
  VERBATIM)
add_custom_command(
  OUTPUT ${jvm_test_classes}/app.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${jvm_test_classes}/app
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -cp ${jvm_test_classes}/harness
          -d ${jvm_test_classes}/app ${app_java}
  COMMAND ${CMAKE_COMMAND} -E touch ${jvm_test_classes}/app.stamp
  DEPENDS ${app_java} ${jvm_test_classes}/harness.stamp
  COMMENT "javac: Java stand-ins of the app's classes"
  VERBATIM)
add_custom_target(bridge_jvm_test_classes
  DEPENDS ${jvm_test_classes}/harness.stamp ${jvm_test_classes}/app.stamp)
# The phone tests (tests/phone/) run the same stand-ins with the game's whole library.
set_property(GLOBAL PROPERTY NESTSWEEP_JVM_TEST_CLASSES ${jvm_test_classes})

add_executable(bridge_jvm_test jvm/BridgeJvmTest.cpp)
add_dependencies(bridge_jvm_test bridge_jvm_test_classes)
# nestsweep_jni carries the whole bridge: the test links it and nothing else of the bridge, so
# the globals it checks are the ones the JVM's callbacks reach.
target_link_libraries(bridge_jvm_test PRIVATE nestsweep_jni JNI::JVM GTest::gtest_main)
target_compile_definitions(bridge_jvm_test PRIVATE
  NESTSWEEP_JVM_TEST_HARNESS_CLASSES="${jvm_test_classes}/harness"
  NESTSWEEP_JVM_TEST_APP_CLASSES="${jvm_test_classes}/app"
  NESTSWEEP_JNI_LIBRARY="$<TARGET_FILE:nestsweep_jni>")
# libjvm.so is found through the run path (lib/server of the JDK found above).
get_filename_component(jvm_library_dir "${JAVA_JVM_LIBRARY}" DIRECTORY)
set_target_properties(bridge_jvm_test PROPERTIES BUILD_RPATH "${jvm_library_dir}")
nestsweep_warnings(bridge_jvm_test)

# One process, one JVM (a process can create only one): a single ctest entry.
add_test(NAME BridgeJvm COMMAND bridge_jvm_test)
# For sanitizer builds; harmless elsewhere. The JVM catches SIGSEGV, SIGBUS and SIGFPE itself
# (implicit null checks, stack banging, safepoint polls, integer division): AddressSanitizer must
# not install its own handlers for them. The JVM's allocations live until exit: their leaks are
# suppressed, ours still count.
set_tests_properties(BridgeJvm PROPERTIES ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/jvm/lsan-jvm.supp:print_suppressions=0"
  TIMEOUT 300)
