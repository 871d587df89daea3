# What keeps a clean build and a test run short on a small CI machine (the whole of .ci/run
# must stay well inside its time limit as the game grows). Measured on the sanitizer build.

# The standard headers nearly every source includes, compiled once per library instead of
# once per source. Only standard headers: a source still has to include the project's
# headers it uses, and a change to one of them does not rebuild the header cache.
set(VELLUMAR_STD_HEADERS
  <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <stdexcept> <string>
  <string_view> <unordered_map> <variant> <vector>)

function(vellumar_precompile_std target)
  target_precompile_headers(${target} PRIVATE ${VELLUMAR_STD_HEADERS})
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
