# Renders assets/art/<folder>/*.svg into share/tiny-whisk/art, each file on its own and only when it changed, and names
# the pictures in one header per folder. Link `art` to include "art/<folder>.h" and to have the pictures rendered.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB art_tool_sources CONFIGURE_DEPENDS tools/art/*.cpp)
add_executable(art-tool ${art_tool_sources} src/platform/bitmap.cpp)
target_include_directories(art-tool PRIVATE src)
target_link_libraries(art-tool PRIVATE PNG::PNG PkgConfig::zstd)
# It runs hundreds of times in every build, so it is fast whatever the preset.
target_compile_options(art-tool PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(art-tool PRIVATE -fno-sanitize=all)
set_target_properties(art-tool PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Adds the rules for one folder, and appends what they make to `art_outputs`.
function(add_art_folder path)
  cmake_path(GET path FILENAME folder)
  set(rendered ${CMAKE_BINARY_DIR}/share/tiny-whisk/art/${folder})
  file(GLOB drawings CONFIGURE_DEPENDS ${path}/*.svg)
  list(FILTER drawings EXCLUDE REGEX "/_[^/]*$")
  if(NOT drawings)
    return()
  endif()

  set(header ${CMAKE_BINARY_DIR}/generated/art/${folder}.h)
  add_custom_command(OUTPUT ${header}
    COMMAND art-tool header ${rendered} ${header} ${drawings}
    DEPENDS art-tool ${drawings}
    COMMENT "Naming the pictures of ${folder}" VERBATIM)
  list(APPEND art_outputs ${header})

  foreach(drawing IN LISTS drawings)
    cmake_path(GET drawing STEM name)
    set(stamp ${CMAKE_BINARY_DIR}/art-stamps/${folder}/${name})
    add_custom_command(OUTPUT ${stamp}
      COMMAND art-tool render ${rendered} ${stamp} ${drawing}
      DEPENDS art-tool ${drawing}
      DEPFILE ${stamp}.d
      COMMENT "Rendering ${folder}/${name}" VERBATIM)
    list(APPEND art_outputs ${stamp})
  endforeach()
  set(art_outputs ${art_outputs} PARENT_SCOPE)
endfunction()

file(GLOB art_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true assets/art/*)
foreach(path IN LISTS art_folders)
  add_art_folder(${path})
endforeach()

add_custom_target(art-files ALL DEPENDS ${art_outputs})
add_library(art INTERFACE)
target_include_directories(art INTERFACE ${CMAKE_BINARY_DIR}/generated)
add_dependencies(art art-files)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/tiny-whisk/art DESTINATION ${WHISK_DATA_DIR})
