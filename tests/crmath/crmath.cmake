# SPDX-License-Identifier: MIT
# The correctly rounded routines (quelbin/crmath) against MPFR, in every
# rounding mode. Included from tests/CMakeLists.txt.
#
#   crmath_<function>  test_crmath on the function's reference table, label
#                      unit: its hardest-to-round operands (the worst-case
#                      lists, every QUELBIN_CRMATH_WORST_EVERY-th of them),
#                      edge values and QUELBIN_CRMATH_RANDOM random operands,
#                      through the routine and its slow step
#   exhaustive_crmath  label crmath_long, native builds only: many more
#                      random operands, and every REAL operand widened,
#                      against MPFR directly (tools/run-exhaustive --crmath)
#
# The tables are made at build time by generate_reference, which is compiled
# with the BUILD machine's C++ compiler and MPFR and run there, also in a
# cross build: every target, under qemu or Node.js, reads the same tables
# from the build tree. Without that compiler or MPFR the tests are left out
# with a note; under CI (CI=true) that is an error.
# Where the tests run under an emulator, fewer cases: every second worst case
# and 10^4 random operands per function. Most calls there end in the slow
# step (in the directed modes all do), about 11 us a call under qemu for
# 32-bit ARM: the whole tables would take 90 s of CPU there, these take 40 to
# 50 s (aarch64 13 s). A native build runs them all, and 10^5 random operands
# per function (about 12 s of CPU).
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(quelbin_crmath_random 10000)
  set(quelbin_crmath_every 2)
else()
  set(quelbin_crmath_random 100000)
  set(quelbin_crmath_every 1)
endif()
set(QUELBIN_CRMATH_RANDOM ${quelbin_crmath_random} CACHE STRING
    "Random operands per function in the crmath reference tables (each in all four rounding modes)")
set(QUELBIN_CRMATH_SEED 1 CACHE STRING "Seed of the crmath reference tables' random operands")
set(QUELBIN_CRMATH_WORST_EVERY ${quelbin_crmath_every} CACHE STRING
    "Every k-th operand of the worst-case lists in the crmath reference tables (1: all of them)")
# The worst-case lists (tests/crmath/worst-cases; the cache variable names
# another copy).
set(QUELBIN_WORST_CASES_DIR ${CMAKE_CURRENT_SOURCE_DIR}/crmath/worst-cases CACHE PATH
    "The worst-case lists of the elementary functions (<name>.wc.xz)")
set(QUELBIN_CRMATH_FUNCTIONS exp log log10 sinh cosh tanh atan atan2 asin acos)

# The build machine's compiler: the build's own in a native build, else the
# first of c++, g++ and clang++ found on the build machine (programs are
# looked up there even in a cross build: the toolchain files say so).
# (-DQUELBIN_HOST_CXX=... names another.)
if(CMAKE_CROSSCOMPILING)
  find_program(QUELBIN_HOST_CXX NAMES c++ g++ clang++
               DOC "The build machine's C++ compiler, for the crmath reference tables")
elseif(NOT QUELBIN_HOST_CXX)
  set(QUELBIN_HOST_CXX ${CMAKE_CXX_COMPILER})
endif()
find_program(QUELBIN_XZ xz)

# Whether that compiler builds and runs a program with MPFR (its headers and
# libraries of the build machine).
set(quelbin_crmath_missing "")
if(NOT QUELBIN_HOST_CXX)
  set(quelbin_crmath_missing "no C++ compiler for the build machine (c++, g++ or clang++)")
elseif(NOT QUELBIN_XZ)
  set(quelbin_crmath_missing "no xz, to read the worst-case lists")
else()
  set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/crmath/probe)
  file(MAKE_DIRECTORY ${probe_dir})
  file(WRITE ${probe_dir}/probe.cpp
       "#include <mpfr.h>\nint main() { mpfr_t x; mpfr_init2(x, 53); mpfr_clear(x); return 0; }\n")
  execute_process(COMMAND ${QUELBIN_HOST_CXX} -std=c++20 -o ${probe_dir}/probe ${probe_dir}/probe.cpp
                          -lmpfr -lgmp
                  RESULT_VARIABLE built OUTPUT_QUIET ERROR_QUIET)
  if(built EQUAL 0)
    execute_process(COMMAND ${probe_dir}/probe RESULT_VARIABLE ran OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(NOT built EQUAL 0 OR NOT ran EQUAL 0)
    set(quelbin_crmath_missing
        "${QUELBIN_HOST_CXX} cannot build and run a program with MPFR (Debian: apt-get install libmpfr-dev)")
  endif()
endif()
if(NOT quelbin_crmath_missing AND NOT EXISTS ${QUELBIN_WORST_CASES_DIR}/exp.wc.xz)
  set(quelbin_crmath_missing
      "no worst-case lists in ${QUELBIN_WORST_CASES_DIR} (set QUELBIN_WORST_CASES_DIR)")
endif()

if(quelbin_crmath_missing)
  if("$ENV{CI}" STREQUAL "true")
    message(FATAL_ERROR "The crmath reference tests cannot be built: ${quelbin_crmath_missing}")
  endif()
  message(NOTICE "The crmath reference tests are left out: ${quelbin_crmath_missing}")
  return()
endif()

# The generator, a program of the build machine (none of the target's flags).
set(crmath_source ${CMAKE_CURRENT_SOURCE_DIR}/crmath)
set(crmath_binary ${CMAKE_CURRENT_BINARY_DIR}/crmath)
set(generator ${crmath_binary}/generate_reference)
add_custom_command(OUTPUT ${generator}
  COMMAND ${QUELBIN_HOST_CXX} -std=c++20 -O2 -I${crmath_source} -o ${generator}
          ${crmath_source}/generate_reference.cpp -lmpfr -lgmp
  DEPENDS ${crmath_source}/generate_reference.cpp ${crmath_source}/reference.h
          ${crmath_source}/table_format.h
  COMMENT "Building the crmath reference generator for the build machine"
  VERBATIM)

set(crmath_tables "")
foreach(function IN LISTS QUELBIN_CRMATH_FUNCTIONS)
  set(list ${crmath_binary}/${function}.wc)
  set(table ${crmath_binary}/${function}.table)
  # (xz decompresses a copy in place: no redirection of its output needed.)
  add_custom_command(OUTPUT ${list}
    COMMAND ${CMAKE_COMMAND} -E copy ${QUELBIN_WORST_CASES_DIR}/${function}.wc.xz ${list}.xz
    COMMAND ${QUELBIN_XZ} -d -f ${list}.xz
    DEPENDS ${QUELBIN_WORST_CASES_DIR}/${function}.wc.xz
    COMMENT "Decompressing the worst cases of ${function}"
    VERBATIM)
  add_custom_command(OUTPUT ${table}
    COMMAND ${generator} ${function} ${list} ${QUELBIN_CRMATH_RANDOM} ${QUELBIN_CRMATH_SEED} ${table}
            ${QUELBIN_CRMATH_WORST_EVERY}
    DEPENDS ${generator} ${list}
    COMMENT "Computing the reference table of ${function} with MPFR"
    VERBATIM)
  list(APPEND crmath_tables ${table})
endforeach()
add_custom_target(crmath_tables ALL DEPENDS ${crmath_tables})

add_executable(test_crmath ${crmath_source}/test_crmath.cpp)
target_include_directories(test_crmath PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${crmath_source}
                                               ${PROJECT_SOURCE_DIR}/quelbin)
target_link_libraries(test_crmath PRIVATE quelbin_crmath gtest m)
target_compile_options(test_crmath PRIVATE -Wall -Wextra)
add_dependencies(test_crmath crmath_tables)
foreach(function IN LISTS QUELBIN_CRMATH_FUNCTIONS)
  add_test(NAME crmath_${function} COMMAND test_crmath ${crmath_binary}/${function}.table)
  set_tests_properties(crmath_${function} PROPERTIES LABELS unit)
endforeach()

# The long run against MPFR itself: the target's own MPFR, so native only.
if(NOT CMAKE_CROSSCOMPILING)
  find_library(QUELBIN_MPFR_LIBRARY mpfr)
  find_library(QUELBIN_GMP_LIBRARY gmp)
  if(QUELBIN_MPFR_LIBRARY AND QUELBIN_GMP_LIBRARY)
    add_executable(exhaustive_crmath ${crmath_source}/exhaustive_crmath.cpp)
    target_include_directories(exhaustive_crmath PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${crmath_source}
                                                         ${PROJECT_SOURCE_DIR}/quelbin)
    target_link_libraries(exhaustive_crmath PRIVATE quelbin_crmath gtest_main
                          ${QUELBIN_MPFR_LIBRARY} ${QUELBIN_GMP_LIBRARY} m)
    target_compile_options(exhaustive_crmath PRIVATE -Wall -Wextra)
    add_test(NAME exhaustive_crmath COMMAND exhaustive_crmath)
    set_tests_properties(exhaustive_crmath PROPERTIES LABELS crmath_long RUN_SERIAL ON
                         TIMEOUT 172800)
  endif()
endif()
