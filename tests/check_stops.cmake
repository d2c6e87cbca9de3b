# SPDX-License-Identifier: MIT
# ICHAR and CHAR stop the program on a length other than 1, where death tests
# cannot show it (WASI: no fork): precondition_stop makes one such call per
# run, and each run must fail (under WASI the abort is a trap, which the
# runner reports with status 134) after printing exactly the entry point's
# message as the first line of its standard error stream, and nothing on its
# standard output.
#   cmake -DPROGRAM=<precondition_stop> [-DEMULATOR="<command> <args>"] -P check_stops.cmake
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
set(faults "")
foreach(entry_point qb_ichar qb_ichar_cbr qb_char qb_char_cbr)
  if(entry_point MATCHES "^qb_char")
    set(expected "${entry_point}: precondition failed: result_length == 1\n")
  else()
    set(expected "${entry_point}: precondition failed: length == 1\n")
  endif()
  foreach(length 0 2 -1 -2147483648 2147483647)
    execute_process(COMMAND ${emulator} ${PROGRAM} ${entry_point} ${length}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    string(FIND "${errors}" "\n" end)
    if(end GREATER_EQUAL 0)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${errors}" 0 ${end} first_line)
    else()
      set(first_line "${errors}")
    endif()
    if(status EQUAL 0 OR NOT output STREQUAL "" OR NOT first_line STREQUAL expected)
      string(APPEND faults "${entry_point} length ${length}: status ${status}, "
                           "output '${output}', errors '${errors}'\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "expected each call to stop with its message:\n${faults}")
endif()
