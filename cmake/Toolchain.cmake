# Compiler settings shared by every target of the project.
add_library(tarnwick_options INTERFACE)

if(MSVC)
  target_compile_options(tarnwick_options INTERFACE /W4)
else()
  target_compile_options(tarnwick_options INTERFACE -Wall -Wextra -Wpedantic)
  if(TARNWICK_WERROR)
    target_compile_options(tarnwick_options INTERFACE -Werror)
  endif()
  # g++ 12 at -O2 and above reports std::string concatenation inside libstdc++ as overlapping
  # memcpy (GCC bug 105329, a false positive), which would stop every optimised build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tarnwick_options INTERFACE -Wno-restrict)
  endif()
endif()

if(TARNWICK_SANITIZE)
  target_compile_options(tarnwick_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tarnwick_options INTERFACE -fsanitize=address,undefined)
endif()

if(TARNWICK_FUZZ)
  # Coverage for libFuzzer in every object; the fuzz targets link its driver (-fsanitize=fuzzer).
  target_compile_options(tarnwick_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

if(EMSCRIPTEN)
  # Exceptions in WebAssembly need the native wasm exception handling at compile and link time,
  # in every object of a program (third-party code included), so these options are global.
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
  # emscripten's JavaScript optimizer, run at link time, needs node to find Debian's `acorn` module.
  # Setting it on the link command itself makes every way of building work, not just the presets.
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

# Options for executables that run under node (the web build's tests and tools).
function(tarnwick_node_executable target)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE
      -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sNODERAWFS=1 -sENVIRONMENT=node
      -sTOTAL_STACK=4194304)
  endif()
endfunction()

# The browser build shipped to players links twins of the libraries (NAME_lto: the same sources
# and settings, compiled to LLVM bitcode at -Oz), so that its link optimises across all of them
# and drops what the game never reaches. The unit tests, tools and benchmarks keep the plain
# objects: bitcode would move code generation into each of their links.
set(TARNWICK_LTO_OPTIONS -flto -Oz)
function(tarnwick_lto_twin target)
  if(NOT TARNWICK_WEB_LTO)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(includes ${target} INCLUDE_DIRECTORIES)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(linkOptions ${target} INTERFACE_LINK_OPTIONS)
  add_library(${target}_lto STATIC ${sources})
  target_compile_options(${target}_lto PRIVATE ${TARNWICK_LTO_OPTIONS})
  if(includes)
    target_include_directories(${target}_lto PUBLIC ${includes})
  endif()
  foreach(link IN LISTS links)
    if(TARGET ${link}_lto)
      target_link_libraries(${target}_lto PUBLIC ${link}_lto)
    else()
      target_link_libraries(${target}_lto PUBLIC ${link})
    endif()
  endforeach()
  if(linkOptions)
    target_link_options(${target}_lto INTERFACE ${linkOptions})
  endif()
endfunction()
