# Linux: the plug-in runs in the simulated game. Each deliverable is also
# built as a shared library that the simulated game loads the way the game's
# loader does, so a fresh load starts from the initial values.

set(ORVEX_HOST_API_DEFINE "ORVEX_HOST_API=__attribute__((visibility(\"default\")))")
target_compile_definitions(orvex_shared PUBLIC ${ORVEX_HOST_API_DEFINE})
# Each loaded copy keeps its statics to itself and can be unloaded again.
target_compile_options(orvex_shared PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden -fno-gnu-unique)

find_package(nlohmann_json 3 REQUIRED)

set(ORVEX_PLUGIN_PATHS
    ORVEX_PLUGIN_ORVEX="$<TARGET_FILE:Orvex>"
    ORVEX_PLUGIN_HOSTFONT="$<TARGET_FILE:OrvexHostFont>")

# Host code both backends share: built on the host's own calls, so the
# simulated game sees what the game sees from the Windows backend.
file(GLOB ORVEX_SIM_SOURCES CONFIGURE_DEPENDS src/host/sim/*.cpp src/host/shared/*.cpp)
add_library(orvex_sim OBJECT ${ORVEX_SIM_SOURCES})
target_include_directories(orvex_sim PUBLIC src)
target_compile_definitions(orvex_sim PUBLIC ${ORVEX_HOST_API_DEFINE})
target_link_libraries(orvex_sim PUBLIC ${CMAKE_DL_LIBS})

# The Direct3D-font build's own files, for tests that drive the menu code
# in-process rather than through a loaded plug-in; object files, since the
# shared code calls into them (the font entries of the menu).
add_library(orvex_direct3d_files OBJECT ${ORVEX_DIRECT3D_SOURCES})
target_link_libraries(orvex_direct3d_files PUBLIC orvex_shared)
target_compile_options(orvex_direct3d_files PRIVATE -fvisibility=hidden -fno-gnu-unique)

function(orvex_plugin name)
    add_library(${name} MODULE ${ORVEX_LIBRARY_ENTRY} ${ORVEX_PLUGIN_VIEW} ${ARGN})
    target_link_libraries(${name} PRIVATE orvex_shared)
    target_compile_options(${name} PRIVATE -fvisibility=hidden -fno-gnu-unique)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
endfunction()
orvex_plugin(Orvex ${ORVEX_DIRECT3D_SOURCES})
orvex_plugin(OrvexHostFont ${ORVEX_HOSTFONT_SOURCES})


target_compile_definitions(orvex_sim PUBLIC ${ORVEX_PLUGIN_PATHS})
# The simulated game reads its own facts (model names, handling entries) from
# data/game/, which the plug-in's catalogues never read.
target_compile_definitions(orvex_sim PRIVATE ORVEX_DATA_DIR="${CMAKE_SOURCE_DIR}/data/game")

find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
# orvex-sim's screen picture, a library of its own so that tests reach it.
file(GLOB ORVEX_SCREEN_SOURCES CONFIGURE_DEPENDS tools/screen_*.cpp)
add_library(orvex_screen STATIC ${ORVEX_SCREEN_SOURCES})
target_include_directories(orvex_screen PUBLIC src tools)
target_compile_definitions(orvex_screen PUBLIC ${ORVEX_HOST_API_DEFINE})
target_link_libraries(orvex_screen PUBLIC Freetype::Freetype PNG::PNG)

# The real 32-bit .asi libraries under x86 emulation (unicorn), against the
# same simulated game.
find_package(PkgConfig REQUIRED)
pkg_check_modules(UNICORN REQUIRED IMPORTED_TARGET unicorn)
file(GLOB ORVEX_ASI_SOURCES CONFIGURE_DEPENDS tools/asi_*.cpp)
add_library(orvex_asi OBJECT ${ORVEX_ASI_SOURCES})
target_include_directories(orvex_asi PUBLIC src tools)
target_link_libraries(orvex_asi PUBLIC orvex_sim PkgConfig::UNICORN nlohmann_json::nlohmann_json)

file(GLOB ORVEX_TOOL_SOURCES CONFIGURE_DEPENDS tools/*.cpp)
list(REMOVE_ITEM ORVEX_TOOL_SOURCES ${ORVEX_SCREEN_SOURCES} ${ORVEX_ASI_SOURCES})
add_executable(orvex-sim ${ORVEX_TOOL_SOURCES})
target_link_libraries(orvex-sim PRIVATE orvex_sim orvex_screen orvex_asi nlohmann_json::nlohmann_json)
set_target_properties(orvex-sim PROPERTIES ENABLE_EXPORTS ON)
add_dependencies(orvex-sim Orvex OrvexHostFont)

enable_testing()
# The sweep of the .asi libraries against the Linux builds, in a tree of its
# own (the "sweep" preset).
option(ORVEX_SWEEP "Build only the .asi sweep's tests" OFF)
add_subdirectory(tests)

# Benchmarks (Google Benchmark), meant for the "bench" preset without sanitizers.
option(ORVEX_BENCH "Build the benchmarks in bench/" OFF)
if(ORVEX_BENCH)
    add_subdirectory(bench)
endif()
