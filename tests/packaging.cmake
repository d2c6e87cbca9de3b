# SPDX-License-Identifier: MIT
# Tests of what users get besides the entry points: the evaluator, the Fortran
# module, and the installed library used through its CMake package, pkg-config
# and the Fortran module. Included from tests/CMakeLists.txt.

# (Run through the emulator of a cross build, QB_EMULATOR below.) Under WASI
# there is no evaluator, no Fortran compiler and no Fortran tool (the top
# CMakeLists.txt says why): their tests are left out, and the clients of the
# installed tree link the archive, the one library there.
set(QUELBIN_PACKAGING_TESTS example example_cxx manual doc_code fortran_module_current
    fortran_intrinsics_current install)
set(QUELBIN_INSTALL_CLIENTS find-package pkg-config static-find-package static-pkg-config
    cxx-find-package cxx-pkg-config)
if(NOT QUELBIN_WASI)
  add_test(NAME eval
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/test_eval.sh $<TARGET_FILE:quelbin-eval>
            ${PROJECT_SOURCE_DIR}/quelbin/quelbin.h)
  list(APPEND QUELBIN_PACKAGING_TESTS eval)
  list(APPEND QUELBIN_INSTALL_CLIENTS fortran)
endif()

# The example clients, in C and in C++, print what examples/client.expected
# says, bit for bit.
foreach(example quelbin_example quelbin_example_cxx)
  string(REPLACE quelbin_example example name ${example})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${example}>
            -DEXPECTED=${PROJECT_SOURCE_DIR}/examples/client.expected
            "-DEMULATOR=${QUELBIN_TEST_EMULATOR}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/check_example.cmake)
endforeach()

# The manual pages: mandoc finds nothing to report, and every entry point has
# its page, its prototype as the header declares it and a link of its name.
add_test(NAME manual
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_manual.sh ${PROJECT_SOURCE_DIR}/man
          ${PROJECT_SOURCE_DIR}/quelbin/quelbin.h ${PROJECT_BINARY_DIR}/man/man3)

# The C and C++ code of the README and of doc/cxx.md compiles as it stands
# (doc/c.md and doc/inline-forms.md show statements, not whole files).
add_test(NAME doc_code
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_doc_code.sh ${PROJECT_SOURCE_DIR}/quelbin
          ${QUELBIN_CONFIG_DIR} ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/doc/cxx.md)

# The committed Fortran module is what the generator writes from the list.
add_test(NAME fortran_module_current
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/quelbin.f90
          -DCOMPARE_WITH=${PROJECT_SOURCE_DIR}/fortran/quelbin.f90
          -P ${PROJECT_SOURCE_DIR}/fortran/generate.cmake)
add_test(NAME fortran_intrinsics_current
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/quelbin_intrinsics.f90
          -DCOMPARE_WITH=${PROJECT_SOURCE_DIR}/fortran/quelbin_intrinsics.f90
          -P ${PROJECT_SOURCE_DIR}/fortran/generate_intrinsics.cmake)

# Installed into a prefix of its own, then used from there. The clients are
# compiled as this configuration compiles (its compiler, target, toolchain file
# and C flags); the Fortran one with the Fortran compiler the toolchain file
# names (gfortran for a native build), given the library's x87 options where
# the target has them. A cross build's programs run through its emulator
# (QUELBIN_TEST_EMULATOR, from tests/CMakeLists.txt).
if(DEFINED CMAKE_Fortran_COMPILER)
  set(QUELBIN_TEST_FC ${CMAKE_Fortran_COMPILER})
else()
  set(QUELBIN_TEST_FC gfortran)
endif()
set(QUELBIN_TEST_FORTRAN_FLAGS "")
if("-mfpmath=sse" IN_LIST QUELBIN_FP_OPTIONS)
  set(QUELBIN_TEST_FORTRAN_FLAGS "-msse2 -mfpmath=sse")
endif()
# (CMake reads a relative toolchain file name in the build tree, else in the source tree.)
set(QUELBIN_TEST_TOOLCHAIN "")
if(CMAKE_TOOLCHAIN_FILE)
  get_filename_component(QUELBIN_TEST_TOOLCHAIN ${CMAKE_TOOLCHAIN_FILE} ABSOLUTE
                         BASE_DIR ${PROJECT_BINARY_DIR})
  if(NOT EXISTS ${QUELBIN_TEST_TOOLCHAIN})
    get_filename_component(QUELBIN_TEST_TOOLCHAIN ${CMAKE_TOOLCHAIN_FILE} ABSOLUTE
                           BASE_DIR ${PROJECT_SOURCE_DIR})
  endif()
endif()
set(QUELBIN_INSTALL_CHECK ${CMAKE_CURRENT_SOURCE_DIR}/install/check.sh)
set(QUELBIN_INSTALL_ENVIRONMENT
  QB_PREFIX=${CMAKE_CURRENT_BINARY_DIR}/installed
  QB_LIBDIR=${CMAKE_INSTALL_LIBDIR}
  QB_BUILD=${PROJECT_BINARY_DIR}
  QB_SOURCE=${PROJECT_SOURCE_DIR}
  QB_CC=${CMAKE_C_COMPILER}
  QB_CC_TARGET=${CMAKE_C_COMPILER_TARGET}
  QB_CXX=${CMAKE_CXX_COMPILER}
  QB_CXX_TARGET=${CMAKE_CXX_COMPILER_TARGET}
  "QB_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
  QB_TOOLCHAIN=${QUELBIN_TEST_TOOLCHAIN}
  QB_FC=${QUELBIN_TEST_FC}
  "QB_FORTRAN_FLAGS=${QUELBIN_TEST_FORTRAN_FLAGS}"
  "QB_EMULATOR=${QUELBIN_TEST_EMULATOR}"
  QB_EXECUTABLE_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX}
  QB_ARCHIVE_ONLY=${QUELBIN_WASI}
  QB_MATH_CORRECTLY_ROUNDED=${QUELBIN_MATH_CORRECTLY_ROUNDED}
  "QB_FLAGS=${CMAKE_C_FLAGS}")
add_test(NAME install COMMAND ${QUELBIN_INSTALL_CHECK} install)
set_tests_properties(install PROPERTIES FIXTURES_SETUP installed)
foreach(client IN LISTS QUELBIN_INSTALL_CLIENTS)
  add_test(NAME install_${client} COMMAND ${QUELBIN_INSTALL_CHECK} ${client})
  set_tests_properties(install_${client} PROPERTIES FIXTURES_REQUIRED installed)
  list(APPEND QUELBIN_PACKAGING_TESTS install_${client})
  if(client MATCHES "^(fortran|static-pkg-config)$")
    set_tests_properties(install_${client} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endforeach()

set_tests_properties(${QUELBIN_PACKAGING_TESTS} PROPERTIES
  LABELS unit ENVIRONMENT "${QUELBIN_INSTALL_ENVIRONMENT}")

# Module quelbin_intrinsics and quelbin-f77-use.
if(NOT QUELBIN_WASI)
  include(${CMAKE_CURRENT_SOURCE_DIR}/fortran/f77/tests.cmake)
endif()
