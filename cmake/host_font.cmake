# The host stand-in's screen font: a glyph atlas rendered from a monospaced
# Debian font (fonts-dejavu-core) at build time, compiled into the host library.
find_package(Freetype REQUIRED)
set(KVO_HOST_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf CACHE FILEPATH
    "Monospaced font the host screen's glyphs are rendered from")
if(NOT EXISTS ${KVO_HOST_FONT})
    message(FATAL_ERROR "The host font ${KVO_HOST_FONT} is missing: install fonts-dejavu-core")
endif()
add_executable(host_fontgen ${KVO_ROOT}/tools/host_fontgen.cpp)
target_include_directories(host_fontgen PRIVATE ${KVO_ROOT}/src)
target_link_libraries(host_fontgen PRIVATE Freetype::Freetype)
set(kvo_font_dir ${CMAKE_BINARY_DIR}/generated/host)
set(kvo_font_inc ${kvo_font_dir}/font_atlas.inc)
# Cell 8 x 16 (RFONT_WIDTH x RFONT_HEIGHT), baseline 12 rows down, 13 px glyphs.
add_custom_command(OUTPUT ${kvo_font_inc}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kvo_font_dir}
    COMMAND host_fontgen ${KVO_HOST_FONT} ${kvo_font_inc} 8 16 12 13
    DEPENDS host_fontgen ${KVO_HOST_FONT}
    COMMENT "Rendering the host screen font")
add_custom_target(host_font_atlas DEPENDS ${kvo_font_inc})
add_dependencies(host host_font_atlas)
target_include_directories(host PRIVATE ${CMAKE_BINARY_DIR}/generated)
