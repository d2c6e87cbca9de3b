# SPDX-License-Identifier: MIT
# Tests of module quelbin_intrinsics, quelbin-f77-use and quelbin-gfortran.
# Included from tests/packaging.cmake.

# The command on a table of fixed-form inputs, and its handling of files.
add_test(NAME f77_use
  COMMAND ${PROJECT_SOURCE_DIR}/tests/f77use/check.sh $<TARGET_FILE:quelbin-f77-use>
          ${PROJECT_SOURCE_DIR}/tests/f77use/cases.txt)

# The table of GNU Fortran's own intrinsic names is what the Fortran compiler
# of the configuration accepts.
add_test(NAME gnu_intrinsic_names
  COMMAND ${PROJECT_SOURCE_DIR}/tools/f77use/gnu-intrinsic-names --check
          ${PROJECT_SOURCE_DIR}/tools/f77use/gnu_names.inc ${QUELBIN_TEST_FC})
set_tests_properties(gnu_intrinsic_names PROPERTIES LABELS unit SKIP_RETURN_CODE 77)

# The counter library that the Fortran 77 programs are linked through.
add_library(qbtest_counter SHARED ${CMAKE_CURRENT_LIST_DIR}/counter.cpp)
target_include_directories(qbtest_counter PRIVATE ${QUELBIN_HEADER_DIRS})
target_link_libraries(qbtest_counter PRIVATE quelbin ${CMAKE_DL_LIBS})
target_compile_options(qbtest_counter PRIVATE -Wall -Wextra)

# The Fortran 77 programs, prepared and built against the installed tree, for
# both modules, with the Fortran compiler and options of the install tests
# (tests/packaging.cmake). A build whose programs run under an emulator may
# lack a Fortran cross compiler and is then skipped; any other must have one.
if(QUELBIN_TEST_EMULATOR)
  set(QUELBIN_F77_REQUIRED 0)
else()
  set(QUELBIN_F77_REQUIRED 1)
endif()
foreach(forms value cbr)
  add_test(NAME install_f77_${forms}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/check.sh ${forms} $<TARGET_FILE:qbtest_counter>)
  set_tests_properties(install_f77_${forms} PROPERTIES
    FIXTURES_REQUIRED installed SKIP_RETURN_CODE 77 LABELS unit
    ENVIRONMENT "${QUELBIN_INSTALL_ENVIRONMENT};QB_FORTRAN_REQUIRED=${QUELBIN_F77_REQUIRED}")
endforeach()
# Unchanged make and CMake projects built through the installed quelbin-gfortran,
# and its diagnostics.
foreach(step make cmake mixed diagnostics cache)
  add_test(NAME install_wrapper_${step}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/fortran/wrapper/check.sh ${step})
  set_tests_properties(install_wrapper_${step} PROPERTIES
    FIXTURES_REQUIRED installed SKIP_RETURN_CODE 77 LABELS unit
    ENVIRONMENT "${QUELBIN_INSTALL_ENVIRONMENT};QB_FORTRAN_REQUIRED=${QUELBIN_F77_REQUIRED}")
endforeach()
set_tests_properties(f77_use PROPERTIES LABELS unit
  ENVIRONMENT "QB_EMULATOR=${QUELBIN_TEST_EMULATOR}")
