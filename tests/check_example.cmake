# SPDX-License-Identifier: MIT
# Runs the example client and compares what it prints with
# examples/client.expected, line by line; the last line, the build stamp,
# only by its form.
#   cmake -DPROGRAM=<client> -DEXPECTED=<file> [-DEMULATOR="<command> <args>"] -P check_example.cmake
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} ${PROGRAM}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${status}): ${errors}")
endif()
file(READ ${EXPECTED} expected)
string(REGEX MATCH "^(.*\n)([^\n]*)\n$" _ "${output}")
set(body "${CMAKE_MATCH_1}")
set(stamp "${CMAKE_MATCH_2}")
if(NOT body STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed\n${output}\nexpected\n${expected}")
endif()
if(NOT stamp MATCHES "^libquelbin 1\\.1( \\(plus local changes\\))?, compiled .+ by .+ on .+$")
  message(FATAL_ERROR "unexpected last line: ${stamp}")
endif()
