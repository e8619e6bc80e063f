# How everything is compiled, whatever the preset.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers leave fields out on purpose, all over the scene data.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# Step counts depend on float rounding, so multiplications and additions are never fused.
add_compile_options(-ffp-contract=off)

# Reading headers is most of the work of compiling a source file, so these are precompiled. They are named in angle
# brackets, because a path would keep ccache from sharing its results between checkouts. A target can reuse
# another's only if their libraries define the same macros.
set(COMMON_HEADERS <engine/engine.h> <filesystem> <fstream> <iostream> <numeric> <span> <sstream> <thread>)
# CMake would mark them as system headers, which silences the warnings in ours.
set(CMAKE_PCH_PROLOGUE "")
# The standard library switches these off for its strings, which GCC 12 forgets when it precompiles them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # The last three settings let it work with precompiled headers, without reading them again for every file.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
