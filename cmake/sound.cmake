# Renders assets/sound/<folder>/<name>.{abc,sox,say} into share/tiny-whisk/sound/<folder>/<name>.ogg and names
# each folder's sounds in the generated header "sound/<folder>.h". Link `sound` to use them.

foreach(tool sox flite abc2midi fluidsynth)
  find_program(${tool}_PROGRAM ${tool} REQUIRED)
endforeach()
find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)

function(add_sounds)
  set(tools ${PROJECT_SOURCE_DIR}/tools)
  set(generated ${PROJECT_BINARY_DIR}/generated)
  set(root ${PROJECT_SOURCE_DIR}/assets/sound)
  file(GLOB sources RELATIVE ${root} CONFIGURE_DEPENDS ${root}/*/*.abc ${root}/*/*.sox ${root}/*/*.say)

  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET source STEM name)
    set(output ${PROJECT_BINARY_DIR}/share/tiny-whisk/sound/${folder}/${name}.ogg)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${tools}/render-sound ${root}/${source} ${output} ${SOUND_FONT}
      DEPENDS ${root}/${source} ${tools}/render-sound
      COMMENT "Rendering sound ${folder}/${name}" VERBATIM)
    list(APPEND folders ${folder})
    list(APPEND files_in_${folder} ${output})
  endforeach()

  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    set(header ${generated}/sound/${folder}.h)
    add_custom_command(
      OUTPUT ${header}
      COMMAND ${tools}/sound-header ${folder} ${header} ${files_in_${folder}}
      DEPENDS ${files_in_${folder}} ${tools}/sound-header
      COMMENT "Naming the sounds of ${folder}" VERBATIM)
    list(APPEND headers ${header})
    file(MAKE_DIRECTORY ${generated}/sound ${PROJECT_BINARY_DIR}/share/tiny-whisk/sound/${folder})
    install(FILES ${files_in_${folder}} DESTINATION ${WHISK_DATA_DIR}/sound/${folder})
  endforeach()

  add_custom_target(render-sounds ALL DEPENDS ${headers})
  add_library(sound INTERFACE)
  add_dependencies(sound render-sounds)
  target_include_directories(sound INTERFACE ${generated})
endfunction()

add_sounds()
