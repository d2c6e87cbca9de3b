# SPDX-License-Identifier: MIT
# Writes lib_ver.cpp with SOURCE_DATE_EPOCH set and checks the stamp's date:
# fixed by the epoch, printed in UTC, in date(1)'s C-locale form.
#   cmake -DWRITER=<write_lib_ver.cmake> -DOUTPUT=<file> -P check_lib_ver.cmake
set(ENV{SOURCE_DATE_EPOCH} 1043258841)
execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${OUTPUT} -DVERSION_TEXT=v -DSYSTEM_VERSION=s
                        -P ${WRITER} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the writer failed")
endif()
file(READ ${OUTPUT} text)
if(NOT text MATCHES "\"compiled Wed Jan 22 18:07:21 UTC 2003 by [^ \"]+ on [^ \"]+\"")
  message(FATAL_ERROR "unexpected stamp in:\n${text}")
endif()
set(ENV{SOURCE_DATE_EPOCH} 0)
execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${OUTPUT} -DVERSION_TEXT=v -DSYSTEM_VERSION=s
                        -P ${WRITER})
file(READ ${OUTPUT} text)
if(NOT text MATCHES "\"compiled Thu Jan  1 00:00:00 UTC 1970 by ")
  message(FATAL_ERROR "day of month not space-padded in:\n${text}")
endif()
message(STATUS "build stamp: ok")
