# SPDX-License-Identifier: MIT
# Compiles tests/cxx/misuse.cpp with one QB_MISUSE value and checks the
# outcome: case 0 compiles; every other case must fail, with a diagnostic that
# matches EXPECTED.
#   cmake -DCOMPILER=<c++> "-DFLAGS=<flags>" -DSOURCE=<misuse.cpp> -DINCLUDE=<dir>
#         -DCONFIG_INCLUDE=<dir of quelbin_config.h> -DCASE=<n> "-DEXPECTED=<regex>"
#         -P check_misuse.cmake
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(
  COMMAND ${COMPILER} ${flags} -std=c++20 -fsyntax-only -I${INCLUDE} -I${CONFIG_INCLUDE} -DQB_MISUSE=${CASE} ${SOURCE}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(CASE EQUAL 0)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the calls Fortran 77 allows do not compile:\n${output}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "case ${CASE} compiles")
elseif(NOT output MATCHES "${EXPECTED}")
  message(FATAL_ERROR "case ${CASE} fails without the diagnostic '${EXPECTED}':\n${output}")
endif()
