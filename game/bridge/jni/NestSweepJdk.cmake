# nestsweep_find_jdk(): finds the JDK for the JNI bridge and its JVM test: javac
# (Java_JAVAC_EXECUTABLE) and the JNI headers and libjvm (JNI::JNI, JNI::JVM).
# Without JAVA_HOME (environment or cache) the JDK is the one whose javac is on the PATH,
# followed through its symbolic links (/usr/bin/javac -> /usr/lib/jvm/<jdk>/bin/javac), so
# a fresh machine with several JDKs gets headers, libjvm and javac of one and the same JDK.
macro(nestsweep_find_jdk)
  if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    find_program(NESTSWEEP_JAVAC_ON_PATH javac)
    if(NOT NESTSWEEP_JAVAC_ON_PATH)
      message(FATAL_ERROR "NESTSWEEP_WITH_JNI needs a JDK: javac is not on the PATH and "
        "JAVA_HOME is not set (scripts/setup.sh installs openjdk-17-jdk-headless; or "
        "configure with -DNESTSWEEP_WITH_JNI=OFF)")
    endif()
    file(REAL_PATH "${NESTSWEEP_JAVAC_ON_PATH}" _nestsweep_javac_real)
    cmake_path(GET _nestsweep_javac_real PARENT_PATH _nestsweep_jdk_bin)
    cmake_path(GET _nestsweep_jdk_bin PARENT_PATH _nestsweep_jdk_home)
    set(JAVA_HOME "${_nestsweep_jdk_home}" CACHE PATH
      "JDK for the JNI bridge (derived from the real path of javac)")
  endif()
  find_package(Java 11 REQUIRED COMPONENTS Development)
  find_package(JNI REQUIRED COMPONENTS JVM)
endmacro()
