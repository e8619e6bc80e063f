# The platform layer, the game's executable, and what gets installed.
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2>=2.0.18 SDL2_ttf>=2.0.18 SDL2_mixer vorbisfile)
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

install(TARGETS tiny-whisk DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/tiny-whisk/fonts DESTINATION share/tiny-whisk)
install(FILES packaging/tiny-whisk.desktop DESTINATION share/applications)
install(FILES assets/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tiny-whisk.svg)
