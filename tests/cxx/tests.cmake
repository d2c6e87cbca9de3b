# SPDX-License-Identifier: MIT
# The C++ header quelbin.hpp. Included from tests/CMakeLists.txt.
#
#   test_cxx_constant  every constexpr function over a table of operands, each
#                      row in a constant expression and at run time against the
#                      exported entry point; the cases the manual names, by
#                      static_assert
#   test_cxx_generic   the generic names reach the entry point Fortran 77
#                      chooses; the functions that are no constants
#   test_cxx_routines  the exact floor, ceil and sqrt of constant expressions
#                      against the system's (tests/exhaustive_constant.cpp
#                      takes every REAL)
#   test_cxx_linkage   each program file has its own copies of the functions,
#                      compiled with its own options
#   cxx_misuse_<n>     calls Fortran 77 does not allow do not compile, and the
#                      diagnostic says why (cxx/misuse.cpp)
# and, at build time, the header with -Wall -Wextra -Werror -pedantic beside
# <cmath> and <complex> with `using namespace std`.

# QB_ROUNDING_MATH tells a C++ test whether it is compiled with
# -frounding-math, so that it checks the directed rounding modes at run time.
function(quelbin_add_cxx_test target source rounding_math)
  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/cxx/${source})
  target_include_directories(${target} PRIVATE ${QUELBIN_HEADER_DIRS}
                                               ${CMAKE_CURRENT_SOURCE_DIR}
                                               ${CMAKE_CURRENT_SOURCE_DIR}/cxx)
  target_link_libraries(${target} PRIVATE quelbin gtest_main m)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PRIVATE QB_ROUNDING_MATH=${rounding_math})
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QB_EMULATOR=${QUELBIN_TEST_EMULATOR}")
endfunction()

# With the library's options, -frounding-math among them.
foreach(name constant generic routines)
  quelbin_add_cxx_test(test_cxx_${name} ${name}.cpp 1)
  set_tests_properties(test_cxx_${name} PROPERTIES LABELS unit)
endforeach()

# Two program files, one compiled with the library's options and one with a
# program's, unoptimised: each calls its own copies of the functions.
quelbin_add_cxx_test(test_cxx_linkage linkage.cpp 1)
add_library(test_cxx_linkage_other OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/cxx/linkage_other.cpp)
target_include_directories(test_cxx_linkage_other PRIVATE ${QUELBIN_HEADER_DIRS})
quelbin_without_library_options(test_cxx_linkage_other)
target_compile_options(test_cxx_linkage_other PRIVATE -O0)
target_sources(test_cxx_linkage PRIVATE $<TARGET_OBJECTS:test_cxx_linkage_other>)
set_tests_properties(test_cxx_linkage PROPERTIES LABELS unit)

# Under the flag sets of the inline forms (tools/run-matrix turns this on for
# its inline configurations): constant expressions and the run-time code
# compiled with a program's options, -ffast-math and x87 arithmetic among
# them; the tables with fewer drawn operands.
option(QUELBIN_CXX_FLAG_SET_TESTS "Build the C++ header's tests under each inline flag set" OFF)
function(quelbin_add_cxx_flag_set set_name)
  if(NOT QUELBIN_CXX_FLAG_SET_TESTS)
    return()
  endif()
  set(rounding_math 0)
  if("-frounding-math" IN_LIST ARGN)
    set(rounding_math 1)
  endif()
  foreach(name constant generic)
    set(target test_cxx_${name}_${set_name})
    quelbin_add_cxx_test(${target} ${name}.cpp ${rounding_math})
    quelbin_without_library_options(${target})
    target_compile_options(${target} PRIVATE ${ARGN})
    target_compile_definitions(${target} PRIVATE QB_DRAWN=16)
    add_dependencies(inline_tests ${target})
    set_tests_properties(${target} PROPERTIES LABELS "unit;inline")
  endforeach()
endfunction()

# The header beside the standard library's names, with a program's options,
# and with -ffast-math, where its functions call the entry points.
foreach(variant plain after_inline_forms fast_math)
  set(target header_check_hpp_${variant})
  add_library(${target} OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/cxx/header_check.cpp)
  target_include_directories(${target} PRIVATE ${QUELBIN_HEADER_DIRS})
  quelbin_without_library_options(${target})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -pedantic)
  if(variant STREQUAL after_inline_forms)
    target_compile_definitions(${target} PRIVATE QB_AFTER_INLINE_FORMS)
  elseif(variant STREQUAL fast_math)
    target_compile_options(${target} PRIVATE -ffast-math)
  endif()
endforeach()

# The misuse cases and the diagnostic each must bring (case 0 compiles). A
# NaN in a constant expression is refused by the header, or by Clang itself
# where an operation makes it.
set(QUELBIN_CXX_MISUSE
  "0:"
  "1:quelbin::mod: Fortran 77 MOD takes two operands of one type"
  "2:quelbin::max: Fortran 77 MAX takes two or more operands of one type"
  "3:quelbin::max: Fortran 77 MAX takes two or more operands of one type"
  "4:quelbin::sqrt: Fortran 77 SQRT takes a REAL, DOUBLE PRECISION or COMPLEX operand"
  "5:quelbin::power: Fortran 77 \\*\\* takes .* DOUBLE PRECISION and COMPLEX not together"
  "6:quelbin::power: Fortran 77 \\*\\* takes .* DOUBLE PRECISION and COMPLEX not together"
  "7:quelbin::cmplx: Fortran 77 CMPLX takes two operands of one type"
  "8:quelbin::dprod: Fortran 77 DPROD takes two REAL operands"
  "9:quelbin::log10: Fortran 77 LOG10 takes a REAL or DOUBLE PRECISION operand"
  "10:quelbin::abs: Fortran 77 ABS takes an operand of type INTEGER, REAL"
  "11:quelbin::atan2: Fortran 77 ATAN2 takes two operands of one type"
  "12:quelbin::aimag: Fortran 77 AIMAG takes a COMPLEX operand"
  "13:ichar_needs_a_string_of_length_1"
  "14:nan_has_no_constant_bits"
  "15:nan_has_no_constant_bits|floating point arithmetic produces a NaN")
set(QUELBIN_CXX_MISUSE_FLAGS "${CMAKE_CXX_FLAGS}")
if(CMAKE_CXX_COMPILER_TARGET)
  string(APPEND QUELBIN_CXX_MISUSE_FLAGS " --target=${CMAKE_CXX_COMPILER_TARGET}")
endif()
foreach(entry IN LISTS QUELBIN_CXX_MISUSE)
  string(REGEX MATCH "^([0-9]+):(.*)$" _ "${entry}")
  add_test(NAME cxx_misuse_${CMAKE_MATCH_1}
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER}
            "-DFLAGS=${QUELBIN_CXX_MISUSE_FLAGS}" -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/cxx/misuse.cpp
            -DINCLUDE=${PROJECT_SOURCE_DIR}/quelbin
            -DCONFIG_INCLUDE=${QUELBIN_CONFIG_DIR} -DCASE=${CMAKE_MATCH_1}
            "-DEXPECTED=${CMAKE_MATCH_2}" -P ${CMAKE_CURRENT_SOURCE_DIR}/cxx/check_misuse.cmake)
  set_tests_properties(cxx_misuse_${CMAKE_MATCH_1} PROPERTIES LABELS unit)
endforeach()
