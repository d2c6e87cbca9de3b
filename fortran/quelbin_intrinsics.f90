! SPDX-License-Identifier: MIT
! quelbin_intrinsics.f90: every Fortran 77 intrinsic name, given to libquelbin.
!
! Written by fortran/generate_intrinsics.cmake from quelbin/entry_points.def;
! do not edit.
!
! A program unit that says
!       USE QUELBIN_INTRINSICS
! calls libquelbin's by-value entry point for each of its 85 Fortran 77
! intrinsic names, generic and specific (AMOD(X, 0.1) calls qb_amod, SQRT(Z) of
! a COMPLEX Z calls qb_csqrt, INDEX(LINE, 'END') calls qb_index);
!       USE QUELBIN_INTRINSICS_CBR
! calls the by-reference _cbr forms instead, as compiled code passing variables
! would. Operands and results are Fortran's own INTEGER, REAL, DOUBLE PRECISION,
! COMPLEX and CHARACTER of any length; LGE, LGT, LLE and LLT give LOGICAL
! values. MAX, MIN and their specific names take 2 to 16 arguments, folded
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

  function qb_int_i_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int) :: r
    r = qb_int_i(a1)
  end function qb_int_i_f

  function qb_int_i_cbr_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int) :: r
    r = qb_int_i_cbr(a1)
  end function qb_int_i_cbr_f

  function qb_int_r_f(a1) result(r)
    real(c_float), intent(in) :: a1
    integer(c_int) :: r
    r = qb_int_r(a1)
  end function qb_int_r_f

  function qb_int_r_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    integer(c_int) :: r
    r = qb_int_r_cbr(a1)
  end function qb_int_r_cbr_f

  function qb_ifix_f(a1) result(r)
    real(c_float), intent(in) :: a1
    integer(c_int) :: r
    r = qb_ifix(a1)
  end function qb_ifix_f

  function qb_ifix_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    integer(c_int) :: r
    r = qb_ifix_cbr(a1)
  end function qb_ifix_cbr_f

  function qb_idint_f(a1) result(r)
    real(c_double), intent(in) :: a1
    integer(c_int) :: r
    r = qb_idint(a1)
  end function qb_idint_f

  function qb_idint_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    integer(c_int) :: r
    r = qb_idint_cbr(a1)
  end function qb_idint_cbr_f

  function qb_int_cx_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    integer(c_int) :: r
    r = qb_int_cx(to_struct(a1))
  end function qb_int_cx_f

  function qb_int_cx_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    integer(c_int) :: r
    r = qb_int_cx_cbr(to_struct(a1))
  end function qb_int_cx_cbr_f

  function qb_real_i_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    real(c_float) :: r
    r = qb_real_i(a1)
  end function qb_real_i_f

  function qb_real_i_cbr_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    real(c_float) :: r
    r = qb_real_i_cbr(a1)
  end function qb_real_i_cbr_f

  function qb_float_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    real(c_float) :: r
    r = qb_float(a1)
  end function qb_float_f

  function qb_float_cbr_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    real(c_float) :: r
    r = qb_float_cbr(a1)
  end function qb_float_cbr_f

  function qb_real_r_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_real_r(a1)
  end function qb_real_r_f

  function qb_real_r_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_real_r_cbr(a1)
  end function qb_real_r_cbr_f

  function qb_sngl_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_float) :: r
    r = qb_sngl(a1)
  end function qb_sngl_f

  function qb_sngl_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_float) :: r
    r = qb_sngl_cbr(a1)
  end function qb_sngl_cbr_f

  function qb_real_cx_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_real_cx(to_struct(a1))
  end function qb_real_cx_f

  function qb_real_cx_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_real_cx_cbr(to_struct(a1))
  end function qb_real_cx_cbr_f

  function qb_dble_i_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    real(c_double) :: r
    r = qb_dble_i(a1)
  end function qb_dble_i_f

  function qb_dble_i_cbr_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    real(c_double) :: r
    r = qb_dble_i_cbr(a1)
  end function qb_dble_i_cbr_f

  function qb_dble_r_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_double) :: r
    r = qb_dble_r(a1)
  end function qb_dble_r_f

  function qb_dble_r_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_double) :: r
    r = qb_dble_r_cbr(a1)
  end function qb_dble_r_cbr_f

  function qb_dble_d_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dble_d(a1)
  end function qb_dble_d_f

  function qb_dble_d_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dble_d_cbr(a1)
  end function qb_dble_d_cbr_f

  function qb_dble_cx_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    real(c_double) :: r
    r = qb_dble_cx(to_struct(a1))
  end function qb_dble_cx_f

  function qb_dble_cx_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    real(c_double) :: r
    r = qb_dble_cx_cbr(to_struct(a1))
  end function qb_dble_cx_cbr_f

  function qb_cmplx_i_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cmplx_i(a1))
  end function qb_cmplx_i_f

  function qb_cmplx_i_cbr_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cmplx_i_cbr(a1))
  end function qb_cmplx_i_cbr_f

  function qb_cmplx_i_i_f(a1, a2) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int), intent(in) :: a2
    complex(c_float) :: r
    r = from_struct(qb_cmplx_i_i(a1, a2))
  end function qb_cmplx_i_i_f

  function qb_cmplx_i_i_cbr_f(a1, a2) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int), intent(in) :: a2
    complex(c_float) :: r
    r = from_struct(qb_cmplx_i_i_cbr(a1, a2))
  end function qb_cmplx_i_i_cbr_f

  function qb_cmplx_r_f(a1) result(r)
    real(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cmplx_r(a1))
  end function qb_cmplx_r_f

  function qb_cmplx_r_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cmplx_r_cbr(a1))
  end function qb_cmplx_r_cbr_f

  function qb_cmplx_r_r_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    complex(c_float) :: r
    r = from_struct(qb_cmplx_r_r(a1, a2))
  end function qb_cmplx_r_r_f

  function qb_cmplx_r_r_cbr_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    complex(c_float) :: r
    r = from_struct(qb_cmplx_r_r_cbr(a1, a2))
  end function qb_cmplx_r_r_cbr_f

  function qb_cmplx_d_f(a1) result(r)
    real(c_double), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cmplx_d(a1))
  end function qb_cmplx_d_f

  function qb_cmplx_d_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cmplx_d_cbr(a1))
  end function qb_cmplx_d_cbr_f

  function qb_cmplx_d_d_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    complex(c_float) :: r
    r = from_struct(qb_cmplx_d_d(a1, a2))
  end function qb_cmplx_d_d_f

  function qb_cmplx_d_d_cbr_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    complex(c_float) :: r
    r = from_struct(qb_cmplx_d_d_cbr(a1, a2))
  end function qb_cmplx_d_d_cbr_f

  function qb_cmplx_cx_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cmplx_cx(to_struct(a1)))
  end function qb_cmplx_cx_f

  function qb_cmplx_cx_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cmplx_cx_cbr(to_struct(a1)))
  end function qb_cmplx_cx_cbr_f

  function qb_conjg_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_conjg(to_struct(a1)))
  end function qb_conjg_f

  function qb_conjg_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_conjg_cbr(to_struct(a1)))
  end function qb_conjg_cbr_f

  function qb_aimag_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_aimag(to_struct(a1))
  end function qb_aimag_f

  function qb_aimag_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_aimag_cbr(to_struct(a1))
  end function qb_aimag_cbr_f

  function qb_ichar_f(a1) result(r)
    character(len=*), intent(in) :: a1
    integer(c_int) :: r
    r = qb_ichar(a1, len(a1))
  end function qb_ichar_f

  function qb_ichar_cbr_f(a1) result(r)
    character(len=*), intent(in) :: a1
    integer(c_int) :: r
    r = qb_ichar_cbr(a1, len(a1))
  end function qb_ichar_cbr_f

  function qb_char_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    character(len=1) :: r
    call qb_char(r, 1, a1)
  end function qb_char_f

  function qb_char_cbr_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    character(len=1) :: r
    call qb_char_cbr(r, 1, a1)
  end function qb_char_cbr_f

  function qb_aint_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_aint(a1)
  end function qb_aint_f

  function qb_aint_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_aint_cbr(a1)
  end function qb_aint_cbr_f

  function qb_anint_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_anint(a1)
  end function qb_anint_f

  function qb_anint_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_anint_cbr(a1)
  end function qb_anint_cbr_f

  function qb_dint_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dint(a1)
  end function qb_dint_f

  function qb_dint_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dint_cbr(a1)
  end function qb_dint_cbr_f

  function qb_dnint_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dnint(a1)
  end function qb_dnint_f

  function qb_dnint_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dnint_cbr(a1)
  end function qb_dnint_cbr_f

  function qb_nint_f(a1) result(r)
    real(c_float), intent(in) :: a1
    integer(c_int) :: r
    r = qb_nint(a1)
  end function qb_nint_f

  function qb_nint_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    integer(c_int) :: r
    r = qb_nint_cbr(a1)
  end function qb_nint_cbr_f

  function qb_idnint_f(a1) result(r)
    real(c_double), intent(in) :: a1
    integer(c_int) :: r
    r = qb_idnint(a1)
  end function qb_idnint_f

  function qb_idnint_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    integer(c_int) :: r
    r = qb_idnint_cbr(a1)
  end function qb_idnint_cbr_f

  function qb_iabs_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int) :: r
    r = qb_iabs(a1)
  end function qb_iabs_f

  function qb_iabs_cbr_f(a1) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int) :: r
    r = qb_iabs_cbr(a1)
  end function qb_iabs_cbr_f

  function qb_abs_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_abs(a1)
  end function qb_abs_f

  function qb_abs_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_abs_cbr(a1)
  end function qb_abs_cbr_f

  function qb_dabs_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dabs(a1)
  end function qb_dabs_f

  function qb_dabs_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dabs_cbr(a1)
  end function qb_dabs_cbr_f

  function qb_cabs_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_cabs(to_struct(a1))
  end function qb_cabs_f

  function qb_cabs_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_cabs_cbr(to_struct(a1))
  end function qb_cabs_cbr_f

  function qb_mod_f(a1, a2) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int), intent(in) :: a2
    integer(c_int) :: r
    r = qb_mod(a1, a2)
  end function qb_mod_f

  function qb_mod_cbr_f(a1, a2) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int), intent(in) :: a2
    integer(c_int) :: r
    r = qb_mod_cbr(a1, a2)
  end function qb_mod_cbr_f

  function qb_amod_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_float) :: r
    r = qb_amod(a1, a2)
  end function qb_amod_f

  function qb_amod_cbr_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_float) :: r
    r = qb_amod_cbr(a1, a2)
  end function qb_amod_cbr_f

  function qb_dmod_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    real(c_double) :: r
    r = qb_dmod(a1, a2)
  end function qb_dmod_f

  function qb_dmod_cbr_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    real(c_double) :: r
    r = qb_dmod_cbr(a1, a2)
  end function qb_dmod_cbr_f

  function qb_isign_f(a1, a2) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int), intent(in) :: a2
    integer(c_int) :: r
    r = qb_isign(a1, a2)
  end function qb_isign_f

  function qb_isign_cbr_f(a1, a2) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int), intent(in) :: a2
    integer(c_int) :: r
    r = qb_isign_cbr(a1, a2)
  end function qb_isign_cbr_f

  function qb_idim_f(a1, a2) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int), intent(in) :: a2
    integer(c_int) :: r
    r = qb_idim(a1, a2)
  end function qb_idim_f

  function qb_idim_cbr_f(a1, a2) result(r)
    integer(c_int), intent(in) :: a1
    integer(c_int), intent(in) :: a2
    integer(c_int) :: r
    r = qb_idim_cbr(a1, a2)
  end function qb_idim_cbr_f

  function qb_sign_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_float) :: r
    r = qb_sign(a1, a2)
  end function qb_sign_f

  function qb_sign_cbr_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_float) :: r
    r = qb_sign_cbr(a1, a2)
  end function qb_sign_cbr_f

  function qb_dim_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_float) :: r
    r = qb_dim(a1, a2)
  end function qb_dim_f

  function qb_dim_cbr_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_float) :: r
    r = qb_dim_cbr(a1, a2)
  end function qb_dim_cbr_f

  function qb_dsign_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    real(c_double) :: r
    r = qb_dsign(a1, a2)
  end function qb_dsign_f

  function qb_dsign_cbr_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    real(c_double) :: r
    r = qb_dsign_cbr(a1, a2)
  end function qb_dsign_cbr_f

  function qb_ddim_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    real(c_double) :: r
    r = qb_ddim(a1, a2)
  end function qb_ddim_f

  function qb_ddim_cbr_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    real(c_double) :: r
    r = qb_ddim_cbr(a1, a2)
  end function qb_ddim_cbr_f

  function qb_dprod_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_double) :: r
    r = qb_dprod(a1, a2)
  end function qb_dprod_f

  function qb_dprod_cbr_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_double) :: r
    r = qb_dprod_cbr(a1, a2)
  end function qb_dprod_cbr_f

  function qb_max0_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    integer(c_int), intent(in) :: a1, a2
    integer(c_int), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    integer(c_int) :: r
    integer(c_int) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_max0(x, y)
  contains
    subroutine fold(next)
      integer(c_int), intent(in) :: next
      x = qb_max0(x, y)
      y = next
    end subroutine fold
  end function qb_max0_f

  function qb_max0_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    integer(c_int), intent(in) :: a1, a2
    integer(c_int), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    integer(c_int) :: r
    integer(c_int) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_max0_cbr(x, y)
  contains
    subroutine fold(next)
      integer(c_int), intent(in) :: next
      x = qb_max0_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_max0_cbr_f

  function qb_min0_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    integer(c_int), intent(in) :: a1, a2
    integer(c_int), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    integer(c_int) :: r
    integer(c_int) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_min0(x, y)
  contains
    subroutine fold(next)
      integer(c_int), intent(in) :: next
      x = qb_min0(x, y)
      y = next
    end subroutine fold
  end function qb_min0_f

  function qb_min0_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    integer(c_int), intent(in) :: a1, a2
    integer(c_int), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    integer(c_int) :: r
    integer(c_int) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_min0_cbr(x, y)
  contains
    subroutine fold(next)
      integer(c_int), intent(in) :: next
      x = qb_min0_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_min0_cbr_f

  function qb_amax1_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    real(c_float), intent(in) :: a1, a2
    real(c_float), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_float) :: r
    real(c_float) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_amax1(x, y)
  contains
    subroutine fold(next)
      real(c_float), intent(in) :: next
      x = qb_amax1(x, y)
      y = next
    end subroutine fold
  end function qb_amax1_f

  function qb_amax1_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    real(c_float), intent(in) :: a1, a2
    real(c_float), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_float) :: r
    real(c_float) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_amax1_cbr(x, y)
  contains
    subroutine fold(next)
      real(c_float), intent(in) :: next
      x = qb_amax1_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_amax1_cbr_f

  function qb_amin1_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    real(c_float), intent(in) :: a1, a2
    real(c_float), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_float) :: r
    real(c_float) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_amin1(x, y)
  contains
    subroutine fold(next)
      real(c_float), intent(in) :: next
      x = qb_amin1(x, y)
      y = next
    end subroutine fold
  end function qb_amin1_f

  function qb_amin1_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    real(c_float), intent(in) :: a1, a2
    real(c_float), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_float) :: r
    real(c_float) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_amin1_cbr(x, y)
  contains
    subroutine fold(next)
      real(c_float), intent(in) :: next
      x = qb_amin1_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_amin1_cbr_f

  function qb_dmax1_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    real(c_double), intent(in) :: a1, a2
    real(c_double), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_double) :: r
    real(c_double) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_dmax1(x, y)
  contains
    subroutine fold(next)
      real(c_double), intent(in) :: next
      x = qb_dmax1(x, y)
      y = next
    end subroutine fold
  end function qb_dmax1_f

  function qb_dmax1_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    real(c_double), intent(in) :: a1, a2
    real(c_double), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_double) :: r
    real(c_double) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_dmax1_cbr(x, y)
  contains
    subroutine fold(next)
      real(c_double), intent(in) :: next
      x = qb_dmax1_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_dmax1_cbr_f

  function qb_dmin1_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    real(c_double), intent(in) :: a1, a2
    real(c_double), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_double) :: r
    real(c_double) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_dmin1(x, y)
  contains
    subroutine fold(next)
      real(c_double), intent(in) :: next
      x = qb_dmin1(x, y)
      y = next
    end subroutine fold
  end function qb_dmin1_f

  function qb_dmin1_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    real(c_double), intent(in) :: a1, a2
    real(c_double), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_double) :: r
    real(c_double) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_dmin1_cbr(x, y)
  contains
    subroutine fold(next)
      real(c_double), intent(in) :: next
      x = qb_dmin1_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_dmin1_cbr_f

  function qb_amax0_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    integer(c_int), intent(in) :: a1, a2
    integer(c_int), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_float) :: r
    integer(c_int) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_amax0(x, y)
  contains
    subroutine fold(next)
      integer(c_int), intent(in) :: next
      x = qb_max0(x, y)
      y = next
    end subroutine fold
  end function qb_amax0_f

  function qb_amax0_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    integer(c_int), intent(in) :: a1, a2
    integer(c_int), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_float) :: r
    integer(c_int) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_amax0_cbr(x, y)
  contains
    subroutine fold(next)
      integer(c_int), intent(in) :: next
      x = qb_max0_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_amax0_cbr_f

  function qb_amin0_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    integer(c_int), intent(in) :: a1, a2
    integer(c_int), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_float) :: r
    integer(c_int) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_amin0(x, y)
  contains
    subroutine fold(next)
      integer(c_int), intent(in) :: next
      x = qb_min0(x, y)
      y = next
    end subroutine fold
  end function qb_amin0_f

  function qb_amin0_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    integer(c_int), intent(in) :: a1, a2
    integer(c_int), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    real(c_float) :: r
    integer(c_int) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_amin0_cbr(x, y)
  contains
    subroutine fold(next)
      integer(c_int), intent(in) :: next
      x = qb_min0_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_amin0_cbr_f

  function qb_max1_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    real(c_float), intent(in) :: a1, a2
    real(c_float), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    integer(c_int) :: r
    real(c_float) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_max1(x, y)
  contains
    subroutine fold(next)
      real(c_float), intent(in) :: next
      x = qb_amax1(x, y)
      y = next
    end subroutine fold
  end function qb_max1_f

  function qb_max1_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    real(c_float), intent(in) :: a1, a2
    real(c_float), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    integer(c_int) :: r
    real(c_float) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_max1_cbr(x, y)
  contains
    subroutine fold(next)
      real(c_float), intent(in) :: next
      x = qb_amax1_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_max1_cbr_f

  function qb_min1_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, &
      a14, a15, a16) result(r)
    real(c_float), intent(in) :: a1, a2
    real(c_float), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    integer(c_int) :: r
    real(c_float) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_min1(x, y)
  contains
    subroutine fold(next)
      real(c_float), intent(in) :: next
      x = qb_amin1(x, y)
      y = next
    end subroutine fold
  end function qb_min1_f

  function qb_min1_cbr_f(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, &
      a13, a14, a15, a16) result(r)
    real(c_float), intent(in) :: a1, a2
    real(c_float), intent(in), optional :: a3, a4, a5, a6, a7, a8, a9, a10, &
        a11, a12, a13, a14, a15, a16
    integer(c_int) :: r
    real(c_float) :: x, y
    x = a1
    y = a2
    if (present(a3)) call fold(a3)
    if (present(a4)) call fold(a4)
    if (present(a5)) call fold(a5)
    if (present(a6)) call fold(a6)
    if (present(a7)) call fold(a7)
    if (present(a8)) call fold(a8)
    if (present(a9)) call fold(a9)
    if (present(a10)) call fold(a10)
    if (present(a11)) call fold(a11)
    if (present(a12)) call fold(a12)
    if (present(a13)) call fold(a13)
    if (present(a14)) call fold(a14)
    if (present(a15)) call fold(a15)
    if (present(a16)) call fold(a16)
    r = qb_min1_cbr(x, y)
  contains
    subroutine fold(next)
      real(c_float), intent(in) :: next
      x = qb_amin1_cbr(x, y)
      y = next
    end subroutine fold
  end function qb_min1_cbr_f

  function qb_len_f(a1) result(r)
    character(len=*), intent(in) :: a1
    integer(c_int) :: r
    r = qb_len(a1, len(a1))
  end function qb_len_f

  function qb_len_cbr_f(a1) result(r)
    character(len=*), intent(in) :: a1
    integer(c_int) :: r
    r = qb_len_cbr(a1, len(a1))
  end function qb_len_cbr_f

  function qb_index_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    integer(c_int) :: r
    r = qb_index(a1, len(a1), a2, len(a2))
  end function qb_index_f

  function qb_index_cbr_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    integer(c_int) :: r
    r = qb_index_cbr(a1, len(a1), a2, len(a2))
  end function qb_index_cbr_f

  function qb_lge_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    logical :: r
    r = qb_lge(a1, len(a1), a2, len(a2)) /= 0
  end function qb_lge_f

  function qb_lge_cbr_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    logical :: r
    r = qb_lge_cbr(a1, len(a1), a2, len(a2)) /= 0
  end function qb_lge_cbr_f

  function qb_lgt_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    logical :: r
    r = qb_lgt(a1, len(a1), a2, len(a2)) /= 0
  end function qb_lgt_f

  function qb_lgt_cbr_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    logical :: r
    r = qb_lgt_cbr(a1, len(a1), a2, len(a2)) /= 0
  end function qb_lgt_cbr_f

  function qb_lle_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    logical :: r
    r = qb_lle(a1, len(a1), a2, len(a2)) /= 0
  end function qb_lle_f

  function qb_lle_cbr_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    logical :: r
    r = qb_lle_cbr(a1, len(a1), a2, len(a2)) /= 0
  end function qb_lle_cbr_f

  function qb_llt_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    logical :: r
    r = qb_llt(a1, len(a1), a2, len(a2)) /= 0
  end function qb_llt_f

  function qb_llt_cbr_f(a1, a2) result(r)
    character(len=*), intent(in) :: a1
    character(len=*), intent(in) :: a2
    logical :: r
    r = qb_llt_cbr(a1, len(a1), a2, len(a2)) /= 0
  end function qb_llt_cbr_f

  function qb_sqrt_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_sqrt(a1)
  end function qb_sqrt_f

  function qb_sqrt_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_sqrt_cbr(a1)
  end function qb_sqrt_cbr_f

  function qb_exp_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_exp(a1)
  end function qb_exp_f

  function qb_exp_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_exp_cbr(a1)
  end function qb_exp_cbr_f

  function qb_alog_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_alog(a1)
  end function qb_alog_f

  function qb_alog_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_alog_cbr(a1)
  end function qb_alog_cbr_f

  function qb_alog10_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_alog10(a1)
  end function qb_alog10_f

  function qb_alog10_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_alog10_cbr(a1)
  end function qb_alog10_cbr_f

  function qb_sin_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_sin(a1)
  end function qb_sin_f

  function qb_sin_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_sin_cbr(a1)
  end function qb_sin_cbr_f

  function qb_cos_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_cos(a1)
  end function qb_cos_f

  function qb_cos_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_cos_cbr(a1)
  end function qb_cos_cbr_f

  function qb_tan_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_tan(a1)
  end function qb_tan_f

  function qb_tan_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_tan_cbr(a1)
  end function qb_tan_cbr_f

  function qb_asin_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_asin(a1)
  end function qb_asin_f

  function qb_asin_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_asin_cbr(a1)
  end function qb_asin_cbr_f

  function qb_acos_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_acos(a1)
  end function qb_acos_f

  function qb_acos_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_acos_cbr(a1)
  end function qb_acos_cbr_f

  function qb_atan_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_atan(a1)
  end function qb_atan_f

  function qb_atan_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_atan_cbr(a1)
  end function qb_atan_cbr_f

  function qb_sinh_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_sinh(a1)
  end function qb_sinh_f

  function qb_sinh_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_sinh_cbr(a1)
  end function qb_sinh_cbr_f

  function qb_cosh_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_cosh(a1)
  end function qb_cosh_f

  function qb_cosh_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_cosh_cbr(a1)
  end function qb_cosh_cbr_f

  function qb_tanh_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_tanh(a1)
  end function qb_tanh_f

  function qb_tanh_cbr_f(a1) result(r)
    real(c_float), intent(in) :: a1
    real(c_float) :: r
    r = qb_tanh_cbr(a1)
  end function qb_tanh_cbr_f

  function qb_dsqrt_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dsqrt(a1)
  end function qb_dsqrt_f

  function qb_dsqrt_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dsqrt_cbr(a1)
  end function qb_dsqrt_cbr_f

  function qb_dexp_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dexp(a1)
  end function qb_dexp_f

  function qb_dexp_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dexp_cbr(a1)
  end function qb_dexp_cbr_f

  function qb_dlog_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dlog(a1)
  end function qb_dlog_f

  function qb_dlog_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dlog_cbr(a1)
  end function qb_dlog_cbr_f

  function qb_dlog10_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dlog10(a1)
  end function qb_dlog10_f

  function qb_dlog10_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dlog10_cbr(a1)
  end function qb_dlog10_cbr_f

  function qb_dsin_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dsin(a1)
  end function qb_dsin_f

  function qb_dsin_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dsin_cbr(a1)
  end function qb_dsin_cbr_f

  function qb_dcos_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dcos(a1)
  end function qb_dcos_f

  function qb_dcos_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dcos_cbr(a1)
  end function qb_dcos_cbr_f

  function qb_dtan_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dtan(a1)
  end function qb_dtan_f

  function qb_dtan_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dtan_cbr(a1)
  end function qb_dtan_cbr_f

  function qb_dasin_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dasin(a1)
  end function qb_dasin_f

  function qb_dasin_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dasin_cbr(a1)
  end function qb_dasin_cbr_f

  function qb_dacos_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dacos(a1)
  end function qb_dacos_f

  function qb_dacos_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dacos_cbr(a1)
  end function qb_dacos_cbr_f

  function qb_datan_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_datan(a1)
  end function qb_datan_f

  function qb_datan_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_datan_cbr(a1)
  end function qb_datan_cbr_f

  function qb_dsinh_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dsinh(a1)
  end function qb_dsinh_f

  function qb_dsinh_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dsinh_cbr(a1)
  end function qb_dsinh_cbr_f

  function qb_dcosh_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dcosh(a1)
  end function qb_dcosh_f

  function qb_dcosh_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dcosh_cbr(a1)
  end function qb_dcosh_cbr_f

  function qb_dtanh_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dtanh(a1)
  end function qb_dtanh_f

  function qb_dtanh_cbr_f(a1) result(r)
    real(c_double), intent(in) :: a1
    real(c_double) :: r
    r = qb_dtanh_cbr(a1)
  end function qb_dtanh_cbr_f

  function qb_atan2_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_float) :: r
    r = qb_atan2(a1, a2)
  end function qb_atan2_f

  function qb_atan2_cbr_f(a1, a2) result(r)
    real(c_float), intent(in) :: a1
    real(c_float), intent(in) :: a2
    real(c_float) :: r
    r = qb_atan2_cbr(a1, a2)
  end function qb_atan2_cbr_f

  function qb_datan2_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    real(c_double) :: r
    r = qb_datan2(a1, a2)
  end function qb_datan2_f

  function qb_datan2_cbr_f(a1, a2) result(r)
    real(c_double), intent(in) :: a1
    real(c_double), intent(in) :: a2
    real(c_double) :: r
    r = qb_datan2_cbr(a1, a2)
  end function qb_datan2_cbr_f

  function qb_csqrt_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_csqrt(to_struct(a1)))
  end function qb_csqrt_f

  function qb_csqrt_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_csqrt_cbr(to_struct(a1)))
  end function qb_csqrt_cbr_f

  function qb_cexp_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cexp(to_struct(a1)))
  end function qb_cexp_f

  function qb_cexp_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_cexp_cbr(to_struct(a1)))
  end function qb_cexp_cbr_f

  function qb_clog_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_clog(to_struct(a1)))
  end function qb_clog_f

  function qb_clog_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_clog_cbr(to_struct(a1)))
  end function qb_clog_cbr_f

  function qb_csin_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_csin(to_struct(a1)))
  end function qb_csin_f

  function qb_csin_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_csin_cbr(to_struct(a1)))
  end function qb_csin_cbr_f

  function qb_ccos_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_ccos(to_struct(a1)))
  end function qb_ccos_f

  function qb_ccos_cbr_f(a1) result(r)
    complex(c_float), intent(in) :: a1
    complex(c_float) :: r
    r = from_struct(qb_ccos_cbr(to_struct(a1)))
  end function qb_ccos_cbr_f

end module quelbin_intrinsics_procedures

! By value.
module quelbin_intrinsics
  use quelbin_intrinsics_procedures
  implicit none
  private
  public :: int, real, dble, cmplx, aint, anint, nint, abs, mod, sign, dim, &
    max, min, sqrt, exp, log, log10, sin, cos, tan, asin, acos, atan, atan2, &
    sinh, cosh, tanh, ifix, idint, float, sngl, conjg, aimag, ichar, char, &
    dint, dnint, idnint, iabs, dabs, cabs, amod, dmod, isign, idim, dsign, &
    ddim, dprod, max0, min0, amax1, amin1, dmax1, dmin1, amax0, amin0, max1, &
    min1, len, index, lge, lgt, lle, llt, alog, alog10, dsqrt, dexp, dlog, &
    dlog10, dsin, dcos, dtan, dasin, dacos, datan, dsinh, dcosh, dtanh, &
    datan2, csqrt, cexp, clog, csin, ccos
  interface int
    module procedure qb_int_i_f, qb_int_r_f, qb_idint_f, qb_int_cx_f
  end interface int
  interface real
    module procedure qb_real_i_f, qb_real_r_f, qb_sngl_f, qb_real_cx_f
  end interface real
  interface dble
    module procedure qb_dble_i_f, qb_dble_r_f, qb_dble_d_f, qb_dble_cx_f
  end interface dble
  interface cmplx
    module procedure qb_cmplx_i_f, qb_cmplx_r_f, qb_cmplx_d_f, qb_cmplx_cx_f, &
      qb_cmplx_i_i_f, qb_cmplx_r_r_f, qb_cmplx_d_d_f
  end interface cmplx
  interface aint
    module procedure qb_aint_f, qb_dint_f
  end interface aint
  interface anint
    module procedure qb_anint_f, qb_dnint_f
  end interface anint
  interface nint
    module procedure qb_nint_f, qb_idnint_f
  end interface nint
  interface abs
    module procedure qb_iabs_f, qb_abs_f, qb_dabs_f, qb_cabs_f
  end interface abs
  interface mod
    module procedure qb_mod_f, qb_amod_f, qb_dmod_f
  end interface mod
  interface sign
    module procedure qb_isign_f, qb_sign_f, qb_dsign_f
  end interface sign
  interface dim
    module procedure qb_idim_f, qb_dim_f, qb_ddim_f
  end interface dim
  interface max
    module procedure qb_max0_f, qb_amax1_f, qb_dmax1_f
  end interface max
  interface min
    module procedure qb_min0_f, qb_amin1_f, qb_dmin1_f
  end interface min
  interface sqrt
    module procedure qb_sqrt_f, qb_dsqrt_f, qb_csqrt_f
  end interface sqrt
  interface exp
    module procedure qb_exp_f, qb_dexp_f, qb_cexp_f
  end interface exp
  interface log
    module procedure qb_alog_f, qb_dlog_f, qb_clog_f
  end interface log
  interface log10
    module procedure qb_alog10_f, qb_dlog10_f
  end interface log10
  interface sin
    module procedure qb_sin_f, qb_dsin_f, qb_csin_f
  end interface sin
  interface cos
    module procedure qb_cos_f, qb_dcos_f, qb_ccos_f
  end interface cos
  interface tan
    module procedure qb_tan_f, qb_dtan_f
  end interface tan
  interface asin
    module procedure qb_asin_f, qb_dasin_f
  end interface asin
  interface acos
    module procedure qb_acos_f, qb_dacos_f
  end interface acos
  interface atan
    module procedure qb_atan_f, qb_datan_f
  end interface atan
  interface atan2
    module procedure qb_atan2_f, qb_datan2_f
  end interface atan2
  interface sinh
    module procedure qb_sinh_f, qb_dsinh_f
  end interface sinh
  interface cosh
    module procedure qb_cosh_f, qb_dcosh_f
  end interface cosh
  interface tanh
    module procedure qb_tanh_f, qb_dtanh_f
  end interface tanh
  interface ifix
    module procedure qb_ifix_f
  end interface ifix
  interface idint
    module procedure qb_idint_f
  end interface idint
  interface float
    module procedure qb_float_f
  end interface float
  interface sngl
    module procedure qb_sngl_f
  end interface sngl
  interface conjg
    module procedure qb_conjg_f
  end interface conjg
  interface aimag
    module procedure qb_aimag_f
  end interface aimag
  interface ichar
    module procedure qb_ichar_f
  end interface ichar
  interface char
    module procedure qb_char_f
  end interface char
  interface dint
    module procedure qb_dint_f
  end interface dint
  interface dnint
    module procedure qb_dnint_f
  end interface dnint
  interface idnint
    module procedure qb_idnint_f
  end interface idnint
  interface iabs
    module procedure qb_iabs_f
  end interface iabs
  interface dabs
    module procedure qb_dabs_f
  end interface dabs
  interface cabs
    module procedure qb_cabs_f
  end interface cabs
  interface amod
    module procedure qb_amod_f
  end interface amod
  interface dmod
    module procedure qb_dmod_f
  end interface dmod
  interface isign
    module procedure qb_isign_f
  end interface isign
  interface idim
    module procedure qb_idim_f
  end interface idim
  interface dsign
    module procedure qb_dsign_f
  end interface dsign
  interface ddim
    module procedure qb_ddim_f
  end interface ddim
  interface dprod
    module procedure qb_dprod_f
  end interface dprod
  interface max0
    module procedure qb_max0_f
  end interface max0
  interface min0
    module procedure qb_min0_f
  end interface min0
  interface amax1
    module procedure qb_amax1_f
  end interface amax1
  interface amin1
    module procedure qb_amin1_f
  end interface amin1
  interface dmax1
    module procedure qb_dmax1_f
  end interface dmax1
  interface dmin1
    module procedure qb_dmin1_f
  end interface dmin1
  interface amax0
    module procedure qb_amax0_f
  end interface amax0
  interface amin0
    module procedure qb_amin0_f
  end interface amin0
  interface max1
    module procedure qb_max1_f
  end interface max1
  interface min1
    module procedure qb_min1_f
  end interface min1
  interface len
    module procedure qb_len_f
  end interface len
  interface index
    module procedure qb_index_f
  end interface index
  interface lge
    module procedure qb_lge_f
  end interface lge
  interface lgt
    module procedure qb_lgt_f
  end interface lgt
  interface lle
    module procedure qb_lle_f
  end interface lle
  interface llt
    module procedure qb_llt_f
  end interface llt
  interface alog
    module procedure qb_alog_f
  end interface alog
  interface alog10
    module procedure qb_alog10_f
  end interface alog10
  interface dsqrt
    module procedure qb_dsqrt_f
  end interface dsqrt
  interface dexp
    module procedure qb_dexp_f
  end interface dexp
  interface dlog
    module procedure qb_dlog_f
  end interface dlog
  interface dlog10
    module procedure qb_dlog10_f
  end interface dlog10
  interface dsin
    module procedure qb_dsin_f
  end interface dsin
  interface dcos
    module procedure qb_dcos_f
  end interface dcos
  interface dtan
    module procedure qb_dtan_f
  end interface dtan
  interface dasin
    module procedure qb_dasin_f
  end interface dasin
  interface dacos
    module procedure qb_dacos_f
  end interface dacos
  interface datan
    module procedure qb_datan_f
  end interface datan
  interface dsinh
    module procedure qb_dsinh_f
  end interface dsinh
  interface dcosh
    module procedure qb_dcosh_f
  end interface dcosh
  interface dtanh
    module procedure qb_dtanh_f
  end interface dtanh
  interface datan2
    module procedure qb_datan2_f
  end interface datan2
  interface csqrt
    module procedure qb_csqrt_f
  end interface csqrt
  interface cexp
    module procedure qb_cexp_f
  end interface cexp
  interface clog
    module procedure qb_clog_f
  end interface clog
  interface csin
    module procedure qb_csin_f
  end interface csin
  interface ccos
    module procedure qb_ccos_f
  end interface ccos
end module quelbin_intrinsics

! By reference.
module quelbin_intrinsics_cbr
  use quelbin_intrinsics_procedures
  implicit none
  private
  public :: int, real, dble, cmplx, aint, anint, nint, abs, mod, sign, dim, &
    max, min, sqrt, exp, log, log10, sin, cos, tan, asin, acos, atan, atan2, &
    sinh, cosh, tanh, ifix, idint, float, sngl, conjg, aimag, ichar, char, &
    dint, dnint, idnint, iabs, dabs, cabs, amod, dmod, isign, idim, dsign, &
    ddim, dprod, max0, min0, amax1, amin1, dmax1, dmin1, amax0, amin0, max1, &
    min1, len, index, lge, lgt, lle, llt, alog, alog10, dsqrt, dexp, dlog, &
    dlog10, dsin, dcos, dtan, dasin, dacos, datan, dsinh, dcosh, dtanh, &
    datan2, csqrt, cexp, clog, csin, ccos
  interface int
    module procedure qb_int_i_cbr_f, qb_int_r_cbr_f, qb_idint_cbr_f, &
      qb_int_cx_cbr_f
  end interface int
  interface real
    module procedure qb_real_i_cbr_f, qb_real_r_cbr_f, qb_sngl_cbr_f, &
      qb_real_cx_cbr_f
  end interface real
  interface dble
    module procedure qb_dble_i_cbr_f, qb_dble_r_cbr_f, qb_dble_d_cbr_f, &
      qb_dble_cx_cbr_f
  end interface dble
  interface cmplx
    module procedure qb_cmplx_i_cbr_f, qb_cmplx_r_cbr_f, qb_cmplx_d_cbr_f, &
      qb_cmplx_cx_cbr_f, qb_cmplx_i_i_cbr_f, qb_cmplx_r_r_cbr_f, &
      qb_cmplx_d_d_cbr_f
  end interface cmplx
  interface aint
    module procedure qb_aint_cbr_f, qb_dint_cbr_f
  end interface aint
  interface anint
    module procedure qb_anint_cbr_f, qb_dnint_cbr_f
  end interface anint
  interface nint
    module procedure qb_nint_cbr_f, qb_idnint_cbr_f
  end interface nint
  interface abs
    module procedure qb_iabs_cbr_f, qb_abs_cbr_f, qb_dabs_cbr_f, qb_cabs_cbr_f
  end interface abs
  interface mod
    module procedure qb_mod_cbr_f, qb_amod_cbr_f, qb_dmod_cbr_f
  end interface mod
  interface sign
    module procedure qb_isign_cbr_f, qb_sign_cbr_f, qb_dsign_cbr_f
  end interface sign
  interface dim
    module procedure qb_idim_cbr_f, qb_dim_cbr_f, qb_ddim_cbr_f
  end interface dim
  interface max
    module procedure qb_max0_cbr_f, qb_amax1_cbr_f, qb_dmax1_cbr_f
  end interface max
  interface min
    module procedure qb_min0_cbr_f, qb_amin1_cbr_f, qb_dmin1_cbr_f
  end interface min
  interface sqrt
    module procedure qb_sqrt_cbr_f, qb_dsqrt_cbr_f, qb_csqrt_cbr_f
  end interface sqrt
  interface exp
    module procedure qb_exp_cbr_f, qb_dexp_cbr_f, qb_cexp_cbr_f
  end interface exp
  interface log
    module procedure qb_alog_cbr_f, qb_dlog_cbr_f, qb_clog_cbr_f
  end interface log
  interface log10
    module procedure qb_alog10_cbr_f, qb_dlog10_cbr_f
  end interface log10
  interface sin
    module procedure qb_sin_cbr_f, qb_dsin_cbr_f, qb_csin_cbr_f
  end interface sin
  interface cos
    module procedure qb_cos_cbr_f, qb_dcos_cbr_f, qb_ccos_cbr_f
  end interface cos
  interface tan
    module procedure qb_tan_cbr_f, qb_dtan_cbr_f
  end interface tan
  interface asin
    module procedure qb_asin_cbr_f, qb_dasin_cbr_f
  end interface asin
  interface acos
    module procedure qb_acos_cbr_f, qb_dacos_cbr_f
  end interface acos
  interface atan
    module procedure qb_atan_cbr_f, qb_datan_cbr_f
  end interface atan
  interface atan2
    module procedure qb_atan2_cbr_f, qb_datan2_cbr_f
  end interface atan2
  interface sinh
    module procedure qb_sinh_cbr_f, qb_dsinh_cbr_f
  end interface sinh
  interface cosh
    module procedure qb_cosh_cbr_f, qb_dcosh_cbr_f
  end interface cosh
  interface tanh
    module procedure qb_tanh_cbr_f, qb_dtanh_cbr_f
  end interface tanh
  interface ifix
    module procedure qb_ifix_cbr_f
  end interface ifix
  interface idint
    module procedure qb_idint_cbr_f
  end interface idint
  interface float
    module procedure qb_float_cbr_f
  end interface float
  interface sngl
    module procedure qb_sngl_cbr_f
  end interface sngl
  interface conjg
    module procedure qb_conjg_cbr_f
  end interface conjg
  interface aimag
    module procedure qb_aimag_cbr_f
  end interface aimag
  interface ichar
    module procedure qb_ichar_cbr_f
  end interface ichar
  interface char
    module procedure qb_char_cbr_f
  end interface char
  interface dint
    module procedure qb_dint_cbr_f
  end interface dint
  interface dnint
    module procedure qb_dnint_cbr_f
  end interface dnint
  interface idnint
    module procedure qb_idnint_cbr_f
  end interface idnint
  interface iabs
    module procedure qb_iabs_cbr_f
  end interface iabs
  interface dabs
    module procedure qb_dabs_cbr_f
  end interface dabs
  interface cabs
    module procedure qb_cabs_cbr_f
  end interface cabs
  interface amod
    module procedure qb_amod_cbr_f
  end interface amod
  interface dmod
    module procedure qb_dmod_cbr_f
  end interface dmod
  interface isign
    module procedure qb_isign_cbr_f
  end interface isign
  interface idim
    module procedure qb_idim_cbr_f
  end interface idim
  interface dsign
    module procedure qb_dsign_cbr_f
  end interface dsign
  interface ddim
    module procedure qb_ddim_cbr_f
  end interface ddim
  interface dprod
    module procedure qb_dprod_cbr_f
  end interface dprod
  interface max0
    module procedure qb_max0_cbr_f
  end interface max0
  interface min0
    module procedure qb_min0_cbr_f
  end interface min0
  interface amax1
    module procedure qb_amax1_cbr_f
  end interface amax1
  interface amin1
    module procedure qb_amin1_cbr_f
  end interface amin1
  interface dmax1
    module procedure qb_dmax1_cbr_f
  end interface dmax1
  interface dmin1
    module procedure qb_dmin1_cbr_f
  end interface dmin1
  interface amax0
    module procedure qb_amax0_cbr_f
  end interface amax0
  interface amin0
    module procedure qb_amin0_cbr_f
  end interface amin0
  interface max1
    module procedure qb_max1_cbr_f
  end interface max1
  interface min1
    module procedure qb_min1_cbr_f
  end interface min1
  interface len
    module procedure qb_len_cbr_f
  end interface len
  interface index
    module procedure qb_index_cbr_f
  end interface index
  interface lge
    module procedure qb_lge_cbr_f
  end interface lge
  interface lgt
    module procedure qb_lgt_cbr_f
  end interface lgt
  interface lle
    module procedure qb_lle_cbr_f
  end interface lle
  interface llt
    module procedure qb_llt_cbr_f
  end interface llt
  interface alog
    module procedure qb_alog_cbr_f
  end interface alog
  interface alog10
    module procedure qb_alog10_cbr_f
  end interface alog10
  interface dsqrt
    module procedure qb_dsqrt_cbr_f
  end interface dsqrt
  interface dexp
    module procedure qb_dexp_cbr_f
  end interface dexp
  interface dlog
    module procedure qb_dlog_cbr_f
  end interface dlog
  interface dlog10
    module procedure qb_dlog10_cbr_f
  end interface dlog10
  interface dsin
    module procedure qb_dsin_cbr_f
  end interface dsin
  interface dcos
    module procedure qb_dcos_cbr_f
  end interface dcos
  interface dtan
    module procedure qb_dtan_cbr_f
  end interface dtan
  interface dasin
    module procedure qb_dasin_cbr_f
  end interface dasin
  interface dacos
    module procedure qb_dacos_cbr_f
  end interface dacos
  interface datan
    module procedure qb_datan_cbr_f
  end interface datan
  interface dsinh
    module procedure qb_dsinh_cbr_f
  end interface dsinh
  interface dcosh
    module procedure qb_dcosh_cbr_f
  end interface dcosh
  interface dtanh
    module procedure qb_dtanh_cbr_f
  end interface dtanh
  interface datan2
    module procedure qb_datan2_cbr_f
  end interface datan2
  interface csqrt
    module procedure qb_csqrt_cbr_f
  end interface csqrt
  interface cexp
    module procedure qb_cexp_cbr_f
  end interface cexp
  interface clog
    module procedure qb_clog_cbr_f
  end interface clog
  interface csin
    module procedure qb_csin_cbr_f
  end interface csin
  interface ccos
    module procedure qb_ccos_cbr_f
  end interface ccos
end module quelbin_intrinsics_cbr

! SQRT of REAL and DOUBLE PRECISION operands, by value and by reference, for
! programs that keep the compiler's SQRT of a COMPLEX operand (quelbin-gfortran
! by default): USE QUELBIN_REAL_SQRT, ONLY: SQRT beside USE QUELBIN_INTRINSICS.

module quelbin_real_sqrt
  use quelbin_intrinsics_procedures
  implicit none
  private
  public :: sqrt
  interface sqrt
    module procedure qb_sqrt_f, qb_dsqrt_f
  end interface sqrt
end module quelbin_real_sqrt

module quelbin_real_sqrt_cbr
  use quelbin_intrinsics_procedures
  implicit none
  private
  public :: sqrt
  interface sqrt
    module procedure qb_sqrt_cbr_f, qb_dsqrt_cbr_f
  end interface sqrt
end module quelbin_real_sqrt_cbr
