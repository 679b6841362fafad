# Installs the build into a scratch DESTDIR with prefix /usr and checks that the tree holds
# exactly the program, its desktop integration and its copyright file.
file(REMOVE_RECURSE "${STAGE}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${STAGE}" ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE installed RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT installed)
set(expected
    usr/bin/beam-deflection
    usr/share/applications/${APP_ID}.desktop
    usr/share/doc/beam-deflection/copyright
    usr/share/icons/hicolor/128x128/apps/${APP_ID}.png
    usr/share/icons/hicolor/16x16/apps/${APP_ID}.png
    usr/share/icons/hicolor/22x22/apps/${APP_ID}.png
    usr/share/icons/hicolor/24x24/apps/${APP_ID}.png
    usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
    usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
    usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
    usr/share/icons/hicolor/64x64/apps/${APP_ID}.png
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/metainfo/${APP_ID}.metainfo.xml)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed tree differs:\n  got      ${installed}\n  expected ${expected}")
endif()
execute_process(COMMAND test -x "${STAGE}/usr/bin/beam-deflection" RESULT_VARIABLE not_executable)
if(not_executable)
    message(FATAL_ERROR "usr/bin/beam-deflection is not executable")
endif()
message(STATUS "installed tree is complete")
