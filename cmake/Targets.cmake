# Every source file below a folder belongs to that folder's target, so adding a file never means editing a list.

function(vask_sources_below folder result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vask_precompile(<name> <headers...>): a target whose only product is a precompiled header for others to reuse.
function(vask_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

# Parsing these is half the time that an ordinary source file takes.
set(VASK_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/core.h>)
vask_precompile(common-headers ${VASK_COMMON_HEADERS})

# vask_library(<folder> [PUBLIC ...] [PRIVATE ...]): the library of that folder, without its main.cpp.
function(vask_library folder)
    vask_sources_below(${folder} sources)
    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${folder} ${ARGN})
    target_precompile_headers(${folder} REUSE_FROM common-headers)
endfunction()

# vask_program(<name> <folder> [libraries...]): the program made of the folder's main.cpp and its library.
function(vask_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${folder} ${ARGN})
endfunction()
