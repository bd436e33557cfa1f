# Third-party dependencies, all from Debian packages (scripts/install-deps installs them).
#
# Header-only libraries reach every compiler through a folder of symbolic links to their folders
# in the system include directory. em++ must never see the system include directory itself:
# glibc's headers would shadow the WebAssembly C library's.
set(TARNWICK_SYSTEM_INCLUDE "/usr/include" CACHE PATH "Where the header-only libraries are installed")
set(TARNWICK_LINKED_INCLUDE "${CMAKE_BINARY_DIR}/third_party/include")
file(MAKE_DIRECTORY "${TARNWICK_LINKED_INCLUDE}")
foreach(lib glm nlohmann stb)
  if(NOT EXISTS "${TARNWICK_SYSTEM_INCLUDE}/${lib}")
    message(FATAL_ERROR "${TARNWICK_SYSTEM_INCLUDE}/${lib} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK "${TARNWICK_SYSTEM_INCLUDE}/${lib}" "${TARNWICK_LINKED_INCLUDE}/${lib}" SYMBOLIC)
endforeach()

add_library(tarnwick_third_party INTERFACE)
target_include_directories(tarnwick_third_party SYSTEM INTERFACE "${TARNWICK_LINKED_INCLUDE}")
target_compile_definitions(tarnwick_third_party INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_SILENT_WARNINGS)

if(TARNWICK_BUILD_TESTS)
  # GoogleTest is built from the sources of Debian's googletest package, for native and web alike.
  set(TARNWICK_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources")
  if(NOT EXISTS "${TARNWICK_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest sources not found in ${TARNWICK_GOOGLETEST_SOURCE}: run scripts/install-deps")
  endif()
  if(EMSCRIPTEN)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory("${TARNWICK_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
endif()
