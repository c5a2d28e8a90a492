# Windows: the two plug-in libraries for the 32-bit game.
file(GLOB ORVEX_WIN32_SOURCES CONFIGURE_DEPENDS src/host/win32/*.cpp src/host/shared/*.cpp)
set(ORVEX_WIN32_FONT_SOURCE ${CMAKE_SOURCE_DIR}/src/host/win32/d3d_menu_font.cpp)
# Linked into each library as an object, so that its definition wins over
# the run time's own (see the file).
set(ORVEX_WIN32_TERMINATE_SOURCE ${CMAKE_SOURCE_DIR}/src/host/win32/terminate_handler.cpp)
list(REMOVE_ITEM ORVEX_WIN32_SOURCES ${ORVEX_WIN32_FONT_SOURCE} ${ORVEX_WIN32_TERMINATE_SOURCE})
add_library(orvex_win32 STATIC ${ORVEX_WIN32_SOURCES})
target_include_directories(orvex_win32 PUBLIC src)

# Numbers are formatted by mingw-w64's own C99 printf family inside the
# library, as in the Linux build, not by the system's msvcrt.
target_compile_definitions(orvex_shared PUBLIC __USE_MINGW_ANSI_STDIO=1)
target_compile_definitions(orvex_win32 PUBLIC __USE_MINGW_ANSI_STDIO=1)

# Release libraries are optimised for size, stripped, and unused functions
# are dropped. Data stays in the common sections: with -fdata-sections this
# compiler gives each zero-filled global a data section of its own, stored
# in the file, where .bss takes no room.
string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
set(ORVEX_ASI_LINK_OPTIONS -static -static-libgcc -static-libstdc++ -Wl,--exclude-all-symbols -Wl,--gc-sections
    $<$<CONFIG:Release>:-s>)
target_compile_options(orvex_shared PRIVATE -ffunction-sections)
target_compile_options(orvex_win32 PRIVATE -ffunction-sections)

add_library(Orvex MODULE ${ORVEX_LIBRARY_ENTRY} ${ORVEX_WIN32_TERMINATE_SOURCE} ${ORVEX_DIRECT3D_SOURCES}
    ${ORVEX_WIN32_FONT_SOURCE})
target_link_libraries(Orvex PRIVATE orvex_shared orvex_win32 d3dx9_43)
target_link_options(Orvex PRIVATE ${ORVEX_ASI_LINK_OPTIONS})

add_library(OrvexHostFont MODULE ${ORVEX_LIBRARY_ENTRY} ${ORVEX_WIN32_TERMINATE_SOURCE} ${ORVEX_HOSTFONT_SOURCES})
target_link_libraries(OrvexHostFont PRIVATE orvex_shared orvex_win32)
target_link_options(OrvexHostFont PRIVATE ${ORVEX_ASI_LINK_OPTIONS})

set_target_properties(Orvex OrvexHostFont PROPERTIES PREFIX "" SUFFIX ".asi")

# The player's guide as one HTML page, made from docs/players.md.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ORVEX_GUIDE_PAGE ${CMAKE_BINARY_DIR}/players.html)
add_custom_command(
    OUTPUT ${ORVEX_GUIDE_PAGE}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/markdown_to_html.py ${CMAKE_SOURCE_DIR}/docs/players.md
            ${ORVEX_GUIDE_PAGE}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/players.md ${CMAKE_SOURCE_DIR}/cmake/markdown_to_html.py
    COMMENT "Making the player's guide page")
add_custom_target(players_guide_page ALL DEPENDS ${ORVEX_GUIDE_PAGE})

# The release package (`cmake --workflow --preset package`, or once the win32
# preset is configured `cmake --build --preset win32 --target package`): both
# plug-ins, stripped, with the sample settings file and the player's guide
# page, in one zip at the top level.
install(TARGETS Orvex OrvexHostFont LIBRARY DESTINATION . RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/docs/Orvex.ini ${ORVEX_GUIDE_PAGE} DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Orvex)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
