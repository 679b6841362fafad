# The program as a user runs it from a terminal: --help and --version answer with no window and
# no display, any other argument is refused with the usage, and without a display the program
# says so in one sentence and ends with status 1 rather than the toolkit's abort.
#   cmake -DPROGRAM=... -DVERSION=... -DX11=ON|OFF -P command_line.cmake

set(usage "Usage: beam-deflection [--help | --version]\n")

# run(NAME STATUS STDOUT STDERR [ENV VAR=VALUE...] ARGS ...): runs the program with no display
# and no platform named (and the environment given), and checks its exit status and each output.
function(run name status expected_out expected_err)
    cmake_parse_arguments(PARSE_ARGV 4 ARG "" "" "ENV;ARGS")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${ARG_ENV}
                "${PROGRAM}" ${ARG_ARGS}
        RESULT_VARIABLE got_status OUTPUT_VARIABLE got_out ERROR_VARIABLE got_err TIMEOUT 20)
    if(NOT got_status STREQUAL status)
        message(SEND_ERROR "${name}: exit status ${got_status}, expected ${status}")
    endif()
    if(NOT got_out STREQUAL expected_out)
        message(SEND_ERROR "${name}: standard output\n  expected [${expected_out}]\n  got      [${got_out}]")
    endif()
    if(NOT got_err STREQUAL expected_err)
        message(SEND_ERROR "${name}: standard error\n  expected [${expected_err}]\n  got      [${got_err}]")
    endif()
endfunction()

run("--help" 0 "${usage}" "" ARGS --help)
run("--version" 0 "Beam Deflection ${VERSION}\n" "" ARGS --version)
run("an unknown option" 2 "" "beam-deflection: unknown argument \"--verbose\"\n${usage}" ARGS --verbose)
run("a file name" 2 "" "beam-deflection: unknown argument \"beam.txt\"\n${usage}" ARGS beam.txt)
run("--help and more" 2 "" "beam-deflection: too many arguments\n${usage}" ARGS --help --version)

if(X11)
    run("no display" 1 ""
        "beam-deflection: there is no display to show its window on, as neither DISPLAY nor WAYLAND_DISPLAY is set; run it in a graphical desktop session.\n")
    # A display number no X server here answers at; and one named with X11's platform.
    set(nowhere ":4711")
    set(cannot_open
        "beam-deflection: the display \"${nowhere}\" that DISPLAY names cannot be opened; run it in a graphical desktop session, or set DISPLAY to a running X server's display.\n")
    run("a display that cannot be opened" 1 "" "${cannot_open}" ENV DISPLAY=${nowhere})
    run("X11's platform named, no display" 1 "" "${cannot_open}" ENV DISPLAY=${nowhere} QT_QPA_PLATFORM=xcb)
endif()
