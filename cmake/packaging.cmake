# What a desktop and a distribution need beside the game: its menu entry, icons, metainfo, man page and licences.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

install(FILES packaging/tiny-whisk.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)

# The sizes that a desktop asks for, drawn from the scalable icon, which is installed beside them.
set(icon assets/art/app/icon.svg)
foreach(size 48 64 128 256)
  set(picture ${CMAKE_BINARY_DIR}/icons/${size}x${size}/tiny-whisk.png)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${picture} ${CMAKE_SOURCE_DIR}/${icon}
    DEPENDS ${icon}
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND icons ${picture})
  install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME tiny-whisk.svg)

# The software centres' description of the game, named by its identifier in the stores.
set(WHISK_WEB_ADDRESS "https://tinywhisk.example.org" CACHE STRING
    "The game's web pages, without a closing slash; docs/screenshots are served from there")
set(metainfo ${CMAKE_BINARY_DIR}/packaging/${WHISK_APP_IDENTIFIER}.metainfo.xml)
configure_file(packaging/tiny-whisk.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# The man page has the words of --help, with those in the template around them.
set(man_page ${CMAKE_BINARY_DIR}/packaging/tiny-whisk.6)
add_custom_command(OUTPUT ${man_page}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tiny-whisk> -DTEMPLATE=${CMAKE_SOURCE_DIR}/packaging/tiny-whisk.6.in
          -DOUTPUT=${man_page} -DDATE=${WHISK_RELEASE_DATE} -DVERSION=${PROJECT_VERSION}
          -DDATA_DIR=${CMAKE_INSTALL_FULL_DATADIR}/tiny-whisk -P ${CMAKE_SOURCE_DIR}/cmake/man_page.cmake
  DEPENDS tiny-whisk packaging/tiny-whisk.6.in cmake/man_page.cmake
  COMMENT "Writing the man page from --help" VERBATIM)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

add_custom_target(packaging ALL DEPENDS ${icons} ${man_page})

install(FILES LICENSES/GPL-3.0-or-later.txt LICENSES/CC-BY-SA-4.0.txt DESTINATION ${CMAKE_INSTALL_DOCDIR}/LICENSES)
