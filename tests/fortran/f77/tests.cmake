# Tests of module quelbin_intrinsics and quelbin-f77-use. Included from
# tests/packaging.cmake.

# The command on a table of fixed-form inputs, and its handling of files.
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " QUELBIN_F77_EMULATOR)
add_test(NAME f77_use
  COMMAND ${PROJECT_SOURCE_DIR}/tests/f77use/check.sh $<TARGET_FILE:quelbin-f77-use>
          ${PROJECT_SOURCE_DIR}/tests/f77use/cases.txt)

# The counter library that the Fortran 77 programs are linked through.
add_library(qbtest_counter SHARED ${CMAKE_CURRENT_LIST_DIR}/counter.cpp)
target_include_directories(qbtest_counter PRIVATE ${PROJECT_SOURCE_DIR}/quelbin)
target_link_libraries(qbtest_counter PRIVATE quelbin ${CMAKE_DL_LIBS})
target_compile_options(qbtest_counter PRIVATE -Wall -Wextra)

# The Fortran 77 programs, prepared and built against the installed tree, for
# both modules. The Fortran compiler is the one the toolchain file names
# (gfortran natively); the expected values are computed in Fortran with the
# library's own floating-point options for the target (SSE arithmetic on
# 32-bit x86). A build whose programs run under an emulator may lack a
# Fortran cross compiler and is then skipped; any other must have one.
if(DEFINED CMAKE_Fortran_COMPILER)
  set(QUELBIN_F77_FC ${CMAKE_Fortran_COMPILER})
else()
  set(QUELBIN_F77_FC gfortran)
endif()
set(QUELBIN_F77_FLAGS "")
if("-mfpmath=sse" IN_LIST QUELBIN_FP_OPTIONS)
  set(QUELBIN_F77_FLAGS "-msse2 -mfpmath=sse")
endif()
if(QUELBIN_F77_EMULATOR)
  set(QUELBIN_F77_REQUIRED 0)
else()
  set(QUELBIN_F77_REQUIRED 1)
endif()
foreach(forms value cbr)
  add_test(NAME install_f77_${forms}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/check.sh ${forms} $<TARGET_FILE:qbtest_counter>)
  set_tests_properties(install_f77_${forms} PROPERTIES
    FIXTURES_REQUIRED installed SKIP_RETURN_CODE 77 LABELS unit
    ENVIRONMENT "${QUELBIN_INSTALL_ENVIRONMENT};QB_FC=${QUELBIN_F77_FC};QB_FORTRAN_FLAGS=${QUELBIN_F77_FLAGS};QB_EMULATOR=${QUELBIN_F77_EMULATOR};QB_FORTRAN_REQUIRED=${QUELBIN_F77_REQUIRED}")
endforeach()
set_tests_properties(f77_use PROPERTIES LABELS unit
  ENVIRONMENT "QB_EMULATOR=${QUELBIN_F77_EMULATOR}")
