# Project-wide compile settings, applied to every target through this interface library.
add_library(vellumar_options INTERFACE)
target_compile_options(vellumar_options INTERFACE -Wall -Wextra)
if(VELLUMAR_WERROR)
  target_compile_options(vellumar_options INTERFACE -Werror)
endif()
if(VELLUMAR_SANITIZE)
  target_compile_options(vellumar_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(vellumar_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds an object library made of every source below DIR (one class per .h/.cpp pair, so
# new classes need no edit here). Object libraries, not static ones: classes register
# themselves by name from static initialisers, so every object file must reach the link
# even when nothing refers to it.
function(vellumar_object_library name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER _srcs EXCLUDE REGEX ".*/src/main\\.cpp$")
  if(NOT _srcs)
    set(_srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} OBJECT ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC vellumar_options)
  vellumar_unity(${name})
  vellumar_precompile_std_alone(${name})
endfunction()
