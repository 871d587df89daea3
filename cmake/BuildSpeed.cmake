# What keeps a clean build and a test run short on a small CI machine (the whole of .ci/run
# must stay well inside its time limit as the game grows). Measured on the sanitizer build.

# Unity build: each package's sources are compiled in batches, one compiler run a batch, so
# the standard headers and the templates every source instantiates are compiled once a batch
# instead of once a source (a clean Release build of the game takes a fifth of the CPU time).
# A batch is made of sources that follow one another in their folder's order, as the linker
# meets them, so classes still register themselves in the same order. Names local to a source
# (an anonymous namespace, `static`) must differ from those of the other sources of its
# package, or the source is compiled alone (vellumar_compile_alone). VELLUMAR_UNITY=OFF
# compiles every source on its own, which rebuilds less after an edit of one source.
option(VELLUMAR_UNITY "Compile each package's sources in batches (unity build)" ON)
set(VELLUMAR_UNITY_BATCH 32 CACHE STRING "Sources compiled together in one batch of a unity build")

# vellumar_unity(TARGET [BATCH]): a smaller batch for a program the first start waits for,
# whose few sources would otherwise make one long compiler run.
function(vellumar_unity target)
  set(_batch ${VELLUMAR_UNITY_BATCH})
  if(ARGC GREATER 1 AND ARGV1 LESS _batch)
    set(_batch ${ARGV1})
  endif()
  if(VELLUMAR_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${_batch})
  endif()
endfunction()

# vellumar_unity_by_folder(TARGET SOURCES...): a test program compiled a folder at a time
# (one batch for the tests of one folder). Test sources declare names for the whole file
# (`using namespace ...;`, `using a::B;`): in a batch these reach the sources after them,
# so a batch keeps to tests of one subject. GCC takes a source in a batch for a header and
# warns of a test class deriving from its fixture in an anonymous namespace: not here.
function(vellumar_unity_by_folder target)
  if(NOT VELLUMAR_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(_src ${ARGN})
    get_filename_component(_dir ${_src} DIRECTORY)
    file(RELATIVE_PATH _group ${CMAKE_SOURCE_DIR} ${_dir})
    string(MAKE_C_IDENTIFIER "${_group}" _group)
    set_property(SOURCE ${_src} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${_group})
  endforeach()
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# Sources that keep file-local names another source of their package has too: compiled on
# their own in a unity build.
function(vellumar_compile_alone)
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES
    SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The standard headers nearly every source includes, compiled once with GoogleTest's for the
# tests (tests/CMakeLists.txt).
set(VELLUMAR_STD_HEADERS
  <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <stdexcept> <string>
  <string_view> <unordered_map> <variant> <vector>)

# Without batches, a package's sources share these headers compiled once. A batch compiles
# them once already, and a precompiled header of its own would add a compiler run per package
# that the batches wait for.
function(vellumar_precompile_std_alone target)
  if(NOT VELLUMAR_UNITY)
    target_precompile_headers(${target} PRIVATE ${VELLUMAR_STD_HEADERS})
  endif()
endfunction()

# lld links a sanitizer build of a test program about three times faster than the default
# linker; without it the default one is used.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VELLUMAR_HAVE_LLD)
if(VELLUMAR_HAVE_LLD)
  target_link_options(vellumar_options INTERFACE -fuse-ld=lld)
endif()

# Test programs are linked as fixed-address executables: a position-independent sanitizer
# build spends half of its start-up (some 0.4 s) on two million load-time relocations, and
# ctest starts the program once per test.
function(vellumar_test_program target)
  target_link_options(${target} PRIVATE -no-pie)
endfunction()
