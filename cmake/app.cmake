# The platform layer, the game's executable, and what gets installed.
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2>=2.0.18 SDL2_ttf>=2.0.18 vorbisfile)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

find_file(GAME_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand quicksand TTF REQUIRED)
configure_file(${GAME_FONT} share/tiny-whisk/fonts/Quicksand-Bold.ttf COPYONLY)

add_layer(platform)
target_link_libraries(platform
  PUBLIC engine PkgConfig::sdl
  PRIVATE art nlohmann_json::nlohmann_json PkgConfig::zstd PNG::PNG Threads::Threads)
target_precompile_headers(platform PRIVATE ${COMMON_HEADERS})
# These touch every pixel, and would crawl in a debug build.
set_source_files_properties(src/platform/cpu_rasterizer.cpp src/platform/bitmap.cpp
  PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)

add_executable(tiny-whisk src/main.cpp)
target_compile_definitions(tiny-whisk PRIVATE TINY_WHISK_VERSION="${PROJECT_VERSION}")
target_link_libraries(tiny-whisk PRIVATE scenes platform CLI11::CLI11)

# The game finds its data from its own folder, so that it can be moved; the path between them is the one the install
# makes. A build has its data in share/tiny-whisk beside bin, and a link there where the install's path differs.
file(RELATIVE_PATH data_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tiny-whisk)
set_property(SOURCE src/platform/files.cpp APPEND PROPERTY COMPILE_DEFINITIONS TINY_WHISK_DATA_FROM_BIN="${data_from_bin}")
cmake_path(ABSOLUTE_PATH data_from_bin BASE_DIRECTORY ${CMAKE_BINARY_DIR}/bin NORMALIZE OUTPUT_VARIABLE build_data)
cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${build_data} NORMALIZE data_in_build)
if(NOT data_in_build)
  message(FATAL_ERROR "From ${CMAKE_INSTALL_BINDIR}, the data in ${CMAKE_INSTALL_DATADIR} would lie outside the build")
elseif(NOT build_data STREQUAL ${CMAKE_BINARY_DIR}/share/tiny-whisk)
  cmake_path(GET build_data PARENT_PATH parent)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_BINARY_DIR}/share/tiny-whisk ${build_data} SYMBOLIC)
endif()

install(TARGETS tiny-whisk DESTINATION ${CMAKE_INSTALL_BINDIR})

# A package for a system that has the font's own package links to it, as that system's rules ask.
option(WHISK_SYSTEM_FONT "Install a link to ${GAME_FONT} in place of a copy" OFF)
if(WHISK_SYSTEM_FONT)
  install(CODE "
    set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${WHISK_DATA_DIR}/fonts\")
    message(STATUS \"Installing: \${fonts}/Quicksand-Bold.ttf, a link to ${GAME_FONT}\")
    file(MAKE_DIRECTORY \${fonts})
    file(CREATE_LINK ${GAME_FONT} \${fonts}/Quicksand-Bold.ttf SYMBOLIC)")
else()
  # The font's licence goes with every copy of it.
  install(FILES ${CMAKE_BINARY_DIR}/share/tiny-whisk/fonts/Quicksand-Bold.ttf LICENSES/OFL-1.1.txt
          DESTINATION ${WHISK_DATA_DIR}/fonts)
endif()
