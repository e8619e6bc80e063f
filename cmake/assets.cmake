# The targets `art` and `sound`. Pictures and sounds are the same in every preset and take minutes to render, so a build
# may borrow them from another one that is up to date.
set(WHISK_ASSETS_FROM "" CACHE PATH "A finished build folder whose pictures and sounds this build uses")

# The pictures' file formats, which their tool writes and the platform reads.
find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(zstd REQUIRED IMPORTED_TARGET libzstd)

if(NOT WHISK_ASSETS_FROM)
  include(cmake/art.cmake)
  include(cmake/sound.cmake)
  return()
endif()

foreach(kind art sound)
  add_library(${kind} INTERFACE)
  target_include_directories(${kind} INTERFACE ${PROJECT_BINARY_DIR}/generated)
  foreach(parent generated share/tiny-whisk)
    if(NOT EXISTS ${WHISK_ASSETS_FROM}/${parent}/${kind})
      message(FATAL_ERROR "Build ${WHISK_ASSETS_FROM} first: this build borrows its ${kind}.")
    endif()
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${parent})
    file(CREATE_LINK ${WHISK_ASSETS_FROM}/${parent}/${kind} ${PROJECT_BINARY_DIR}/${parent}/${kind} SYMBOLIC)
  endforeach()
  # From where they really are, or a link would be installed in their place: the lender may itself be a borrower,
  # and a copy that is a link lets whoever changes the installed game change the lender's build too.
  file(REAL_PATH ${WHISK_ASSETS_FROM}/share/tiny-whisk/${kind} lent)
  install(DIRECTORY ${lent}/ DESTINATION ${WHISK_DATA_DIR}/${kind})
endforeach()
