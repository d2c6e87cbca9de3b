# SPDX-License-Identifier: MIT
# Writes lib_ver.cpp, the identification strings, at build time.
#   cmake -DOUTPUT=<file> -DVERSION_TEXT=<text> -DSYSTEM_VERSION=<text>
#         [-DSOURCE_DIR=<source tree> -DGIT=<git>] -P write_lib_ver.cmake
#
# The version is VERSION_TEXT, followed by " (plus local changes)" when
# SOURCE_DIR is the top of a git work tree whose tracked files differ from
# the commit checked out. A clean checkout, a tree without git (a release
# tarball, even one unpacked inside another repository) and a build without
# git say the number alone: there is nothing to tell them apart by.
#
# The build stamp reads "compiled <date> by <user> on <host>". The date is the
# default output of date(1) in the C locale (day of month space-padded, as date
# prints it); when SOURCE_DATE_EPOCH is set it fixes the time, printed in UTC,
# so that a rebuild of the same source gives the same library. A user or host
# name that cannot be found is written as "unknown".

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND env LC_ALL=C date -u -d "@$ENV{SOURCE_DATE_EPOCH}"
                  OUTPUT_VARIABLE stamp_date OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
else()
  execute_process(COMMAND env LC_ALL=C date
                  OUTPUT_VARIABLE stamp_date OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0 OR stamp_date STREQUAL "")
  message(FATAL_ERROR "date(1) failed; it is needed for the build stamp")
endif()

execute_process(COMMAND id -un OUTPUT_VARIABLE stamp_user
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(stamp_user STREQUAL "" AND DEFINED ENV{LOGNAME})
  set(stamp_user "$ENV{LOGNAME}")
endif()
if(stamp_user STREQUAL "")
  set(stamp_user "unknown")
endif()

execute_process(COMMAND hostname -f OUTPUT_VARIABLE stamp_host
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR stamp_host STREQUAL "")
  cmake_host_system_information(RESULT stamp_host QUERY FQDN)
endif()
if(stamp_host STREQUAL "")
  set(stamp_host "unknown")
endif()

set(version_text "${VERSION_TEXT}")
if(GIT AND SOURCE_DIR)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
                  OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE status)
  if(status EQUAL 0 AND NOT git_top STREQUAL "")
    file(REAL_PATH "${git_top}" git_top)
    file(REAL_PATH "${SOURCE_DIR}" source_top)
    if(git_top STREQUAL source_top)
      # Status 1 is a difference; 0 none; anything else (no commit yet, a
      # repository git cannot read) tells nothing. --no-optional-locks: a
      # build only looks, and takes no lock that a git command running at
      # the same time would trip over.
      execute_process(COMMAND "${GIT}" --no-optional-locks -C "${SOURCE_DIR}"
                              diff --quiet HEAD --
                      RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
      if(status EQUAL 1)
        string(APPEND version_text " (plus local changes)")
      endif()
    endif()
  endif()
endif()

set(stamp "compiled ${stamp_date} by ${stamp_user} on ${stamp_host}")
# One line, and a valid C string literal whatever the names hold.
string(REGEX REPLACE "[\r\n]+" " " stamp "${stamp}")
string(REPLACE "\\" "\\\\" stamp "${stamp}")
string(REPLACE "\"" "\\\"" stamp "${stamp}")

set(text "// lib_ver.cpp: written by the build (cmake/write_lib_ver.cmake); do not edit.
//
// The three identification strings. The pointers are initialised data, set
// when the library is loaded; no code of the library runs for them. Their C
// linkage comes from the declarations in quelbin.h.

#include \"quelbin.h\"

#define QB_EXPORT_DATA __attribute__((visibility(\"default\")))

QB_EXPORT_DATA const char *libquelbin_ver_string = \"${version_text}\";
QB_EXPORT_DATA const char *libquelbin_who_string = \"${stamp}\";
QB_EXPORT_DATA const char *libquelbin_vessa_string = \"${SYSTEM_VERSION}\";
")
file(WRITE "${OUTPUT}" "${text}")
