# Tests of what users get besides the entry points: the evaluator, the Fortran
# module, and the installed library used through its CMake package, pkg-config
# and the Fortran module. Included from tests/CMakeLists.txt.

add_test(NAME eval
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/test_eval.sh $<TARGET_FILE:quelbin-eval>
          ${PROJECT_SOURCE_DIR}/quelbin/quelbin.h)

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
# compiled with this configuration's C flags (-m32 for the 32-bit one).
set(QUELBIN_INSTALL_CHECK ${CMAKE_CURRENT_SOURCE_DIR}/install/check.sh)
set(QUELBIN_INSTALL_ENVIRONMENT
  QB_PREFIX=${CMAKE_CURRENT_BINARY_DIR}/installed
  QB_LIBDIR=${CMAKE_INSTALL_LIBDIR}
  QB_BUILD=${PROJECT_BINARY_DIR}
  QB_SOURCE=${PROJECT_SOURCE_DIR}
  QB_CC=${CMAKE_C_COMPILER}
  "QB_FLAGS=${CMAKE_C_FLAGS}")
add_test(NAME install COMMAND ${QUELBIN_INSTALL_CHECK} install)
set_tests_properties(install PROPERTIES FIXTURES_SETUP installed)
foreach(client find-package pkg-config fortran)
  add_test(NAME install_${client} COMMAND ${QUELBIN_INSTALL_CHECK} ${client})
  set_tests_properties(install_${client} PROPERTIES FIXTURES_REQUIRED installed)
endforeach()
set_tests_properties(install_fortran PROPERTIES SKIP_RETURN_CODE 77)

set_tests_properties(eval fortran_module_current fortran_intrinsics_current install install_find-package
  install_pkg-config install_fortran PROPERTIES
  LABELS unit ENVIRONMENT "${QUELBIN_INSTALL_ENVIRONMENT}")

# Module quelbin_intrinsics and quelbin-f77-use.
include(${CMAKE_CURRENT_SOURCE_DIR}/fortran/f77/tests.cmake)
