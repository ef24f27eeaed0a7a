# The host stand-in's screen fonts: glyph atlases rendered from Debian's DejaVu
# fonts (fonts-dejavu-core) at build time, compiled into the host library.
find_package(Freetype REQUIRED)
set(KVO_HOST_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf CACHE FILEPATH
    "Monospaced font of the host's system font (font 0)")
set(KVO_HOST_DIALOG_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
    "Proportional font of the host's dialog fonts (0x1000 and its sizes)")
foreach(font ${KVO_HOST_FONT} ${KVO_HOST_DIALOG_FONT})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "The host font ${font} is missing: install fonts-dejavu-core")
    endif()
endforeach()
# It runs before the host library is built, so it takes the host's file writer as sources.
add_executable(host_fontgen ${KVO_ROOT}/tools/host_fontgen.cpp ${KVO_ROOT}/src/host/base/replacement.cpp
    ${KVO_ROOT}/src/host/base/paths.cpp)
target_include_directories(host_fontgen PRIVATE ${KVO_ROOT}/src)
target_link_libraries(host_fontgen PRIVATE Freetype::Freetype)
set(kvo_font_dir ${CMAKE_BINARY_DIR}/generated/host)
set(kvo_font_inc ${kvo_font_dir}/font_atlas.inc)
# Face 0: the system font in cells of 8 x 16 (13 px glyphs, baseline 12 rows down).
# Faces 1 to 6: the dialog fonts 0x1000 to 0x1005 in their own advances; the
# order is the one Font_Face (src/host/pixels.cpp) maps the font numbers by.
add_custom_command(OUTPUT ${kvo_font_inc}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kvo_font_dir}
    COMMAND host_fontgen ${kvo_font_inc} ${KVO_HOST_FONT} 13 8
        ${KVO_HOST_DIALOG_FONT} 10 0 ${KVO_HOST_DIALOG_FONT} 13 0 ${KVO_HOST_DIALOG_FONT} 8 0
        ${KVO_HOST_DIALOG_FONT} 12 0 ${KVO_HOST_DIALOG_FONT} 11 0 ${KVO_HOST_DIALOG_FONT} 14 0
    DEPENDS host_fontgen ${KVO_HOST_FONT} ${KVO_HOST_DIALOG_FONT}
    COMMENT "Rendering the host screen fonts")
add_custom_target(host_font_atlas DEPENDS ${kvo_font_inc})
add_dependencies(host host_font_atlas)
target_include_directories(host PRIVATE ${CMAKE_BINARY_DIR}/generated)
