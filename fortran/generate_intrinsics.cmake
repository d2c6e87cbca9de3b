# SPDX-License-Identifier: MIT
# Writes fortran/quelbin_intrinsics.f90, the modules that give every Fortran 77
# intrinsic name to libquelbin, from quelbin/entry_points.def and the table of
# generic names below. Run it again after either changes:
#   cmake -P fortran/generate_intrinsics.cmake
# (-DLIST=<entry_points.def> -DOUTPUT=<file> choose other files; -DCOMPARE_WITH=
# <file> fails unless that file is what it wrote, the test that the committed
# module is current; -DNAMES_OUTPUT=<file> also writes the routed names as C++
# lines QB_ROUTED("AMOD", 2, 2), name and fewest and most arguments, for
# quelbin-f77-use.)
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED LIST)
  set(LIST ${CMAKE_CURRENT_LIST_DIR}/../quelbin/entry_points.def)
endif()
if(NOT DEFINED OUTPUT)
  set(OUTPUT ${CMAKE_CURRENT_LIST_DIR}/quelbin_intrinsics.f90)
endif()

# The generic names of Fortran 77 and, for each, the entry points its operand
# types select. Every other entry point (but the powers and the typed forms
# int_r, cmplx_d_d, ...) is a specific name of its own: qb_amod is AMOD. A
# specific name that is also generic (ABS, SQRT, MOD, ...) is the generic one.
set(GENERICS
  "INT int_i int_r idint int_cx"
  "REAL real_i real_r sngl real_cx"
  "DBLE dble_i dble_r dble_d dble_cx"
  "CMPLX cmplx_i cmplx_r cmplx_d cmplx_cx cmplx_i_i cmplx_r_r cmplx_d_d"
  "AINT aint dint" "ANINT anint dnint" "NINT nint idnint"
  "ABS iabs abs dabs cabs" "MOD mod amod dmod" "SIGN isign sign dsign" "DIM idim dim ddim"
  "MAX max0 amax1 dmax1" "MIN min0 amin1 dmin1"
  "SQRT sqrt dsqrt csqrt" "EXP exp dexp cexp" "LOG alog dlog clog" "LOG10 alog10 dlog10"
  "SIN sin dsin csin" "COS cos dcos ccos" "TAN tan dtan"
  "ASIN asin dasin" "ACOS acos dacos" "ATAN atan datan" "ATAN2 atan2 datan2"
  "SINH sinh dsinh" "COSH cosh dcosh" "TANH tanh dtanh")

# MAX, MIN and their specific names take 2 to MOST_OPERANDS arguments, folded
# left to right through the two-operand entry points. A member whose result
# type differs from its operands' folds through the member of the operand type
# and converts only at the last step, as a translator writes AMAX0(I, J, K):
# qb_amax0(qb_max0(I, J), K).
set(MOST_OPERANDS 16)
set(FOLD_max0 max0)   # (each member's folding entry point)
set(FOLD_amax1 amax1)
set(FOLD_dmax1 dmax1)
set(FOLD_amax0 max0)
set(FOLD_max1 amax1)
set(FOLD_min0 min0)
set(FOLD_amin1 amin1)
set(FOLD_dmin1 dmin1)
set(FOLD_amin0 min0)
set(FOLD_min1 amin1)

# "<head> a, b, c<tail>", continued with & where it would pass 80 columns.
function(wrapped head items tail continuation out)
  set(text "${head}")
  set(line "${head}")
  list(LENGTH items count)
  set(k 0)
  foreach(item IN LISTS items)
    math(EXPR k "${k} + 1")
    if(k LESS count)
      string(APPEND item ",")
    else()
      string(APPEND item "${tail}")
    endif()
    string(LENGTH "${line} ${item}" width)
    if(width GREATER 78 AND NOT line STREQUAL head)
      string(APPEND text " &\n${continuation}${item}")
      set(line "${continuation}${item}")
    else()
      string(APPEND text " ${item}")
      string(APPEND line " ${item}")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The Fortran type of a dummy argument or result of one type code.
function(native_type code out)
  if(code STREQUAL "i")
    set(type "integer(c_int)")
  elseif(code STREQUAL "r")
    set(type "real(c_float)")
  elseif(code STREQUAL "d")
    set(type "real(c_double)")
  elseif(code STREQUAL "c")
    set(type "complex(c_float)")
  elseif(code STREQUAL "s")
    set(type "character(len=*)")
  elseif(code STREQUAL "l")
    set(type "logical")
  elseif(code STREQUAL "h")
    set(type "character(len=1)")
  else()
    message(FATAL_ERROR "no Fortran type for code '${code}'")
  endif()
  set(${out} "${type}" PARENT_SCOPE)
endfunction()

# The actual arguments of an entry point for the dummies a1, a2, ...: a COMPLEX
# operand as the C record (to_struct copies its bits), a character operand as
# its characters and its length.
function(actual_arguments operands out)
  string(LENGTH "${operands}" count)
  math(EXPR last "${count} - 1")
  set(arguments "")
  foreach(k RANGE ${last})
    string(SUBSTRING "${operands}" ${k} 1 code)
    math(EXPR n "${k} + 1")
    if(code STREQUAL "c")
      list(APPEND arguments "to_struct(a${n})")
    elseif(code STREQUAL "s")
      list(APPEND arguments "a${n}" "len(a${n})")
    else()
      list(APPEND arguments "a${n}")
    endif()
  endforeach()
  list(JOIN arguments ", " text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The module procedure <entry>_f that calls entry point <entry> (the by-value
# or the _cbr form) with native Fortran operands.
function(procedure stem result operands suffix out)
  set(entry qb_${stem}${suffix})
  set(name ${entry}_f)
  if(stem MATCHES "^l(ge|gt|le|lt)$")
    set(result l)   # LOGICAL result from the INTEGER 1 or 0
  endif()
  if(result STREQUAL "v")
    # CHAR: the result is the character the entry point stores.
    set(result h)
    set(operands i)
  endif()
  string(LENGTH "${operands}" count)
  set(dummies "")
  foreach(n RANGE 1 ${count})
    list(APPEND dummies a${n})
  endforeach()
  string(SUBSTRING "${operands}" 0 1 operand_code)
  native_type(${operand_code} operand_type)
  native_type(${result} result_type)

  set(lines "")
  if(DEFINED FOLD_${stem})
    # a1, a2 and up to MOST_OPERANDS - 2 optional operands, all of one type.
    set(optional "")
    foreach(n RANGE 3 ${MOST_OPERANDS})
      list(APPEND optional a${n})
    endforeach()
    wrapped("    ${operand_type}, intent(in), optional ::" "${optional}" "" "        "
            optional_line)
    string(REGEX REPLACE "^    " "" optional_line "${optional_line}")
    list(APPEND lines "${operand_type}, intent(in) :: a1, a2"
                      "${optional_line}"
                      "${result_type} :: r"
                      "${operand_type} :: x, y"
                      "x = a1"
                      "y = a2")
    foreach(n RANGE 3 ${MOST_OPERANDS})
      list(APPEND lines "if (present(a${n})) call fold(a${n})")
    endforeach()
    list(APPEND lines "r = ${entry}(x, y)"
                      "contains"
                      "subroutine fold(next)"
                      "  ${operand_type}, intent(in) :: next"
                      "  x = qb_${FOLD_${stem}}${suffix}(x, y)"
                      "  y = next"
                      "end subroutine fold")
    list(APPEND dummies ${optional})
  else()
    string(LENGTH "${operands}" count)
    math(EXPR last "${count} - 1")
    foreach(k RANGE ${last})
      string(SUBSTRING "${operands}" ${k} 1 code)
      math(EXPR n "${k} + 1")
      native_type(${code} type)
      list(APPEND lines "${type}, intent(in) :: a${n}")
    endforeach()
    list(APPEND lines "${result_type} :: r")
    actual_arguments(${operands} arguments)
    if(result STREQUAL "h")
      list(APPEND lines "call ${entry}(r, 1, ${arguments})")
    elseif(result STREQUAL "c")
      list(APPEND lines "r = from_struct(${entry}(${arguments}))")
    elseif(result STREQUAL "l")
      list(APPEND lines "r = ${entry}(${arguments}) /= 0")
    else()
      list(APPEND lines "r = ${entry}(${arguments})")
    endif()
  endif()

  list(POP_FRONT dummies first)
  wrapped("  function ${name}(${first}," "${dummies}" ") result(r)" "      " head)
  if(NOT dummies)
    set(head "  function ${name}(${first}) result(r)")
  endif()
  set(text "${head}\n")
  set(depth "    ")
  foreach(line IN LISTS lines)
    if(line STREQUAL "contains")
      string(APPEND text "  contains\n")
    else()
      string(APPEND text "${depth}${line}\n")
    endif()
  endforeach()
  string(APPEND text "  end function ${name}\n")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads the list: the entry points with both forms, each with its result and
# operand codes; the powers (by value only) are left out.
file(STRINGS ${LIST} list_lines)
set(entries "")
foreach(line IN LISTS list_lines)
  if(line MATCHES "^QB_ENTRY\\(qb_([a-z0-9_]+), *([a-z]), *([a-z]+), *both\\)")
    list(APPEND entries ${CMAKE_MATCH_1})
    set(RESULT_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    set(OPERANDS_${CMAKE_MATCH_1} ${CMAKE_MATCH_3})
  endif()
endforeach()

# Every routed name with the entry points it selects: the generic names, then
# the specific names in the order of the list.
set(names "")
foreach(generic IN LISTS GENERICS)
  string(REPLACE " " ";" generic "${generic}")
  list(POP_FRONT generic name)
  foreach(stem IN LISTS generic)
    if(NOT DEFINED RESULT_${stem})
      message(FATAL_ERROR "${name}: no entry point qb_${stem} with both forms in ${LIST}")
    endif()
  endforeach()
  list(APPEND names ${name})
  set(SELECTS_${name} ${generic})
endforeach()
foreach(stem IN LISTS entries)
  string(TOUPPER ${stem} name)
  if(NOT stem MATCHES "_(i|r|d|cx)$" AND NOT name IN_LIST names)
    list(APPEND names ${name})
    set(SELECTS_${name} ${stem})
  endif()
endforeach()

set(procedures "")
foreach(stem IN LISTS entries)
  foreach(suffix "" _cbr)
    procedure(${stem} ${RESULT_${stem}} ${OPERANDS_${stem}} "${suffix}" text)
    string(APPEND procedures "\n${text}")
  endforeach()
endforeach()

# The generic interfaces of one of the two modules, and its PUBLIC statement.
function(generic_interfaces suffix out)
  set(text "")
  foreach(name IN LISTS names)
    string(TOLOWER ${name} lower)
    set(specifics "")
    foreach(stem IN LISTS SELECTS_${name})
      list(APPEND specifics qb_${stem}${suffix}_f)
    endforeach()
    wrapped("    module procedure" "${specifics}" "" "      " procedures)
    string(APPEND text "  interface ${lower}\n${procedures}\n  end interface ${lower}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(TOLOWER "${names}" lower_names)
wrapped("  public ::" "${lower_names}" "" "    " public_lines)

generic_interfaces("" by_value)
generic_interfaces(_cbr by_reference)
list(LENGTH names name_count)

# SQRT of the real types alone, in a module of each form: a unit that takes
# SQRT from it leaves SQRT of a COMPLEX operand to the compiler's intrinsic,
# to which a generic interface of the intrinsic's own name falls back where
# none of its procedures matches (a renamed one, SQRT => ..., would not).
set(real_sqrt "")
foreach(suffix "" _cbr)
  set(specifics "")
  foreach(stem IN LISTS SELECTS_SQRT)
    if(NOT stem MATCHES "^c")
      list(APPEND specifics qb_${stem}${suffix}_f)
    endif()
  endforeach()
  list(JOIN specifics ", " specifics)
  string(APPEND real_sqrt "
module quelbin_real_sqrt${suffix}
  use quelbin_intrinsics_procedures
  implicit none
  private
  public :: sqrt
  interface sqrt
    module procedure ${specifics}
  end interface sqrt
end module quelbin_real_sqrt${suffix}
")
endforeach()

set(header "! SPDX-License-Identifier: MIT\n! quelbin_intrinsics.f90: every Fortran 77 intrinsic name, given to libquelbin.
!
! Written by fortran/generate_intrinsics.cmake from quelbin/entry_points.def;
! do not edit.
!
! A program unit that says
!       USE QUELBIN_INTRINSICS
! calls libquelbin's by-value entry point for each of its ${name_count} Fortran 77
! intrinsic names, generic and specific (AMOD(X, 0.1) calls qb_amod, SQRT(Z) of
! a COMPLEX Z calls qb_csqrt, INDEX(LINE, 'END') calls qb_index);
!       USE QUELBIN_INTRINSICS_CBR
! calls the by-reference _cbr forms instead, as compiled code passing variables
! would. Operands and results are Fortran's own INTEGER, REAL, DOUBLE PRECISION,
! COMPLEX and CHARACTER of any length; LGE, LGT, LLE and LLT give LOGICAL
! values. MAX, MIN and their specific names take 2 to ${MOST_OPERANDS} arguments, folded
! left to right through the two-operand entry points (MAX(A, B, C) is
! qb_amax1(qb_amax1(A, B), C); AMAX0(I, J, K) is qb_amax0(qb_max0(I, J), K)).
! quelbin-f77-use adds the USE line, with an ONLY list of the names each unit
! references, to fixed-form sources.
!
! Compile it after quelbin.f90, with the program's own compiler, and link with
! -lquelbin:
!   gfortran -c quelbin.f90 quelbin_intrinsics.f90
!   gfortran prog.f quelbin_intrinsics.o quelbin.o -lquelbin
!
! What stays with the compiler:
! - The ** operator: Fortran lets no module redefine an intrinsic operator on
!   intrinsic types, so A**B is the compiler's (the qb_power_ entry points are
!   in module quelbin).
! - An intrinsic named in an INTRINSIC statement or passed as an actual
!   argument: what is passed is the compiler's procedure.
! - Names outside Fortran 77 (DFLOAT, IAND, ACHAR, ...), and operands whose
!   type Fortran 77 lacks (INTEGER*8, REAL*16, a KIND= argument): no procedure
!   here matches them, and the compiler's own intrinsic of the same name then
!   takes the reference, silently.
! - A reference where Fortran requires a constant expression (PARAMETER
!   statements of Fortran 90): a library call is no constant, so the compiler
!   rejects it.
")

set(modules "${header}
! The procedures behind the generic names: <entry point>_f calls that entry
! point. Here the names INT, LEN and the others are still the compiler's.
module quelbin_intrinsics_procedures
  use, intrinsic :: iso_c_binding, only: c_int, c_float, c_double
  use quelbin
  implicit none
  private :: to_struct, from_struct

contains

  ! COMPLEX to the C record and back, bit for bit.
  elemental function to_struct(z) result(s)
    complex(c_float), intent(in) :: z
    type(complex_struct) :: s
    s = transfer(z, s)
  end function to_struct

  elemental function from_struct(s) result(z)
    type(complex_struct), intent(in) :: s
    complex(c_float) :: z
    z = transfer(s, z)
  end function from_struct
${procedures}
end module quelbin_intrinsics_procedures

! By value.
module quelbin_intrinsics
  use quelbin_intrinsics_procedures
  implicit none
  private
${public_lines}
${by_value}end module quelbin_intrinsics

! By reference.
module quelbin_intrinsics_cbr
  use quelbin_intrinsics_procedures
  implicit none
  private
${public_lines}
${by_reference}end module quelbin_intrinsics_cbr

! SQRT of REAL and DOUBLE PRECISION operands, by value and by reference, for
! programs that keep the compiler's SQRT of a COMPLEX operand (quelbin-gfortran
! by default): USE QUELBIN_REAL_SQRT, ONLY: SQRT beside USE QUELBIN_INTRINSICS.
${real_sqrt}")
file(WRITE ${OUTPUT} "${modules}")

if(DEFINED NAMES_OUTPUT)
  set(text "// Written by fortran/generate_intrinsics.cmake: the names that module\n"
           "// quelbin_intrinsics routes, with the fewest and most arguments it takes.\n")
  list(JOIN text "" text)
  foreach(name IN LISTS names)
    list(GET SELECTS_${name} 0 first)
    set(fewest 99)
    set(most 0)
    foreach(stem IN LISTS SELECTS_${name})
      string(LENGTH "${OPERANDS_${stem}}" count)
      if(RESULT_${stem} STREQUAL "v")
        set(count 1)   # CHAR's one operand
      endif()
      set(top ${count})
      if(DEFINED FOLD_${stem})
        set(top ${MOST_OPERANDS})
      endif()
      if(count LESS fewest)
        set(fewest ${count})
      endif()
      if(top GREATER most)
        set(most ${top})
      endif()
    endforeach()
    string(APPEND text "QB_ROUTED(\"${name}\", ${fewest}, ${most})\n")
  endforeach()
  file(WRITE ${NAMES_OUTPUT}.new "${text}")
  # Left alone when unchanged, so that the command is not rebuilt for nothing.
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${NAMES_OUTPUT}.new ${NAMES_OUTPUT})
  file(REMOVE ${NAMES_OUTPUT}.new)
endif()

if(DEFINED COMPARE_WITH)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMPARE_WITH}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${COMPARE_WITH} is not what entry_points.def gives; "
                        "write it again with: cmake -P fortran/generate_intrinsics.cmake")
  endif()
endif()
