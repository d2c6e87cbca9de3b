# SPDX-License-Identifier: MIT
# Writes fortran/quelbin.f90, the Fortran interfaces of every entry point, from
# quelbin/entry_points.def. Run it again after the list changes:
#   cmake -P fortran/generate.cmake
# (-DLIST=<entry_points.def> -DOUTPUT=<file> choose other files. With
# -DCOMPARE_WITH=<file> it fails unless that file is what it wrote: the test
# that the committed module is current.)
if(NOT DEFINED LIST)
  set(LIST ${CMAKE_CURRENT_LIST_DIR}/../quelbin/entry_points.def)
endif()
if(NOT DEFINED OUTPUT)
  set(OUTPUT ${CMAKE_CURRENT_LIST_DIR}/quelbin.f90)
endif()

# The Fortran declaration of one type code.
function(fortran_type code out)
  if(code STREQUAL "i")
    set(type "integer(c_int)")
  elseif(code STREQUAL "r")
    set(type "real(c_float)")
  elseif(code STREQUAL "d")
    set(type "real(c_double)")
  elseif(code STREQUAL "c")
    set(type "type(complex_struct)")
  else()
    message(FATAL_ERROR "no Fortran type for code '${code}'")
  endif()
  set(${out} "${type}" PARENT_SCOPE)
endfunction()

# The interface body of one form. The parameter names are those of quelbin.h:
# arg, or arg1 and arg2; base and length, or arg1_base .. arg2_length; CHAR's
# result_base, result_length and integer_arg.
function(interface name result operands by_reference out)
  string(LENGTH "${operands}" count)
  string(REGEX REPLACE "[^s]" "" characters "${operands}")
  string(LENGTH "${characters}" character_count)
  math(EXPR numeric_count "${count} - ${character_count}")
  set(result_storage OFF)
  if(result STREQUAL "v" AND operands MATCHES "^s")
    set(result_storage ON)
  endif()

  set(names "")
  set(lines "")
  set(numeric_at 0)
  set(character_at 0)
  math(EXPR last "${count} - 1")
  foreach(k RANGE ${last})
    string(SUBSTRING "${operands}" ${k} 1 code)
    if(code STREQUAL "s")
      if(result_storage AND k EQUAL 0)
        list(APPEND names result_base result_length)
        list(APPEND lines "character(kind=c_char), intent(out) :: result_base(*)"
                          "integer(c_int), value :: result_length")
        continue()
      endif()
      if(character_count EQUAL 1)
        set(stem "")
      else()
        math(EXPR character_at "${character_at} + 1")
        set(stem "arg${character_at}_")
      endif()
      list(APPEND names ${stem}base ${stem}length)
      list(APPEND lines "character(kind=c_char), intent(in) :: ${stem}base(*)"
                        "integer(c_int), value :: ${stem}length")
      continue()
    endif()
    if(result_storage)
      set(parameter integer_arg)
    elseif(numeric_count EQUAL 1)
      set(parameter arg)
    else()
      math(EXPR numeric_at "${numeric_at} + 1")
      set(parameter arg${numeric_at})
    endif()
    fortran_type(${code} type)
    list(APPEND names ${parameter})
    if(by_reference)
      list(APPEND lines "${type}, intent(in) :: ${parameter}")
    else()
      list(APPEND lines "${type}, value :: ${parameter}")
    endif()
  endforeach()

  list(JOIN names ", " parameters)
  if(result STREQUAL "v")
    set(kind subroutine)
  else()
    set(kind function)
    fortran_type(${result} type)
    list(APPEND lines "${type} :: ${name}")
  endif()
  set(text "    ${kind} ${name}(${parameters}) bind(c, name='${name}')\n      import\n")
  foreach(line IN LISTS lines)
    string(APPEND text "      ${line}\n")
  endforeach()
  string(APPEND text "    end ${kind} ${name}\n")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS ${LIST} list_lines)
set(body "")
foreach(line IN LISTS list_lines)
  if(line MATCHES "^/\\* (.*) \\*/$")
    string(APPEND body "\n    ! ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^QB_ENTRY\\(([a-z0-9_]+), *([a-z]), *([a-z]+), *(both|value)\\)")
    set(name ${CMAKE_MATCH_1})
    set(result ${CMAKE_MATCH_2})
    set(operands ${CMAKE_MATCH_3})
    set(forms ${CMAKE_MATCH_4})
    interface(${name} ${result} ${operands} OFF text)
    string(APPEND body "${text}")
    if(forms STREQUAL "both")
      interface(${name}_cbr ${result} ${operands} ON text)
      string(APPEND body "${text}")
    endif()
  endif()
endforeach()

file(WRITE ${OUTPUT} "! SPDX-License-Identifier: MIT
! quelbin.f90: Fortran interfaces to every entry point of libquelbin.
!
! Written by fortran/generate.cmake from quelbin/entry_points.def; do not edit.
!
! Compile this file with the program's own compiler (the .mod file it makes is
! particular to that compiler) and link with -lquelbin:
!   gfortran -c quelbin.f90 && gfortran prog.f90 quelbin.o -lquelbin
!
! The by-value forms take VALUE arguments; the _cbr forms take their numeric
! operands by reference, as Fortran passes any variable. A character argument
! is the string and its length: qb_len(text, len(text)). COMPLEX operands and
! results are type(complex_struct), the C record itself, so that a result comes
! back exactly as the C function returns it on every platform; qb_complex and
! qb_struct convert to and from COMPLEX. LOGICAL results are integer(c_int) 1
! or 0.
module quelbin
  use, intrinsic :: iso_c_binding, only: c_int, c_float, c_double, c_char, c_ptr, &
                                         c_null_char, c_associated, c_f_pointer
  implicit none

  ! A COMPLEX value as the library passes it: real part, then imaginary part.
  type, bind(c) :: complex_struct
    real(c_float) :: re
    real(c_float) :: im
  end type complex_struct

  ! The identification strings: the library's version, the build stamp and the
  ! compiler system's version (C strings; qb_string gives their text).
  type(c_ptr), bind(c, name='libquelbin_ver_string') :: libquelbin_ver_string
  type(c_ptr), bind(c, name='libquelbin_who_string') :: libquelbin_who_string
  type(c_ptr), bind(c, name='libquelbin_vessa_string') :: libquelbin_vessa_string

  interface
${body}  end interface

contains

  ! COMPLEX to complex_struct and back; both exact.
  elemental function qb_struct(z) result(s)
    complex(c_float), intent(in) :: z
    type(complex_struct) :: s
    s = complex_struct(real(z), aimag(z))
  end function qb_struct

  elemental function qb_complex(s) result(z)
    type(complex_struct), intent(in) :: s
    complex(c_float) :: z
    z = cmplx(s%re, s%im, kind=c_float)
  end function qb_complex

  ! The text of a C string such as libquelbin_ver_string.
  function qb_string(p) result(text)
    type(c_ptr), intent(in) :: p
    character(len=:), allocatable :: text
    character(kind=c_char), pointer :: chars(:)
    integer :: n
    if (.not. c_associated(p)) then
      text = ''
      return
    end if
    call c_f_pointer(p, chars, [huge(0)])
    n = 0
    do while (chars(n + 1) /= c_null_char)
      n = n + 1
    end do
    allocate(character(len=n) :: text)
    text = transfer(chars(1:n), text)
  end function qb_string

end module quelbin
")

if(DEFINED COMPARE_WITH)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMPARE_WITH}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${COMPARE_WITH} is not what entry_points.def gives; "
                        "write it again with: cmake -P fortran/generate.cmake")
  endif()
endif()
