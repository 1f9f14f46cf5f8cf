file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/layers.txt HALFDOZEN_LAYERS)

# The .cpp files below a folder, but for a program's main.cpp. A new file needs no edit of any list.
function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles the files of each directory as one unit. Most of a file's cost is in the headers and templates that it
# shares with its neighbours, so this cuts a clean build to a third. File-local names must differ within a directory.
function(compile_by_directory target)
  get_target_property(sources ${target} SOURCES)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${HALFDOZEN_JOIN_FILES} UNITY_BUILD_MODE GROUP)
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH directory)
    cmake_path(RELATIVE_PATH directory BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${directory} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# A static library of everything below a folder, which passes on the libraries named after it.
function(add_folder_library name folder)
  find_sources(sources ${folder})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# A program made of a folder's main.cpp and the libraries named after it.
function(add_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
set(HALFDOZEN_PRECOMPILED
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
  <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <tsl/ordered_map.h>)
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE ${HALFDOZEN_PRECOMPILED})
