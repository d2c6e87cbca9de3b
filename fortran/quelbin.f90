! SPDX-License-Identifier: MIT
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

    ! Numeric type conversions
    function qb_int_i(arg) bind(c, name='qb_int_i')
      import
      integer(c_int), value :: arg
      integer(c_int) :: qb_int_i
    end function qb_int_i
    function qb_int_i_cbr(arg) bind(c, name='qb_int_i_cbr')
      import
      integer(c_int), intent(in) :: arg
      integer(c_int) :: qb_int_i_cbr
    end function qb_int_i_cbr
    function qb_int_r(arg) bind(c, name='qb_int_r')
      import
      real(c_float), value :: arg
      integer(c_int) :: qb_int_r
    end function qb_int_r
    function qb_int_r_cbr(arg) bind(c, name='qb_int_r_cbr')
      import
      real(c_float), intent(in) :: arg
      integer(c_int) :: qb_int_r_cbr
    end function qb_int_r_cbr
    function qb_ifix(arg) bind(c, name='qb_ifix')
      import
      real(c_float), value :: arg
      integer(c_int) :: qb_ifix
    end function qb_ifix
    function qb_ifix_cbr(arg) bind(c, name='qb_ifix_cbr')
      import
      real(c_float), intent(in) :: arg
      integer(c_int) :: qb_ifix_cbr
    end function qb_ifix_cbr
    function qb_idint(arg) bind(c, name='qb_idint')
      import
      real(c_double), value :: arg
      integer(c_int) :: qb_idint
    end function qb_idint
    function qb_idint_cbr(arg) bind(c, name='qb_idint_cbr')
      import
      real(c_double), intent(in) :: arg
      integer(c_int) :: qb_idint_cbr
    end function qb_idint_cbr
    function qb_int_cx(arg) bind(c, name='qb_int_cx')
      import
      type(complex_struct), value :: arg
      integer(c_int) :: qb_int_cx
    end function qb_int_cx
    function qb_int_cx_cbr(arg) bind(c, name='qb_int_cx_cbr')
      import
      type(complex_struct), intent(in) :: arg
      integer(c_int) :: qb_int_cx_cbr
    end function qb_int_cx_cbr
    function qb_real_i(arg) bind(c, name='qb_real_i')
      import
      integer(c_int), value :: arg
      real(c_float) :: qb_real_i
    end function qb_real_i
    function qb_real_i_cbr(arg) bind(c, name='qb_real_i_cbr')
      import
      integer(c_int), intent(in) :: arg
      real(c_float) :: qb_real_i_cbr
    end function qb_real_i_cbr
    function qb_float(arg) bind(c, name='qb_float')
      import
      integer(c_int), value :: arg
      real(c_float) :: qb_float
    end function qb_float
    function qb_float_cbr(arg) bind(c, name='qb_float_cbr')
      import
      integer(c_int), intent(in) :: arg
      real(c_float) :: qb_float_cbr
    end function qb_float_cbr
    function qb_real_r(arg) bind(c, name='qb_real_r')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_real_r
    end function qb_real_r
    function qb_real_r_cbr(arg) bind(c, name='qb_real_r_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_real_r_cbr
    end function qb_real_r_cbr
    function qb_sngl(arg) bind(c, name='qb_sngl')
      import
      real(c_double), value :: arg
      real(c_float) :: qb_sngl
    end function qb_sngl
    function qb_sngl_cbr(arg) bind(c, name='qb_sngl_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_float) :: qb_sngl_cbr
    end function qb_sngl_cbr
    function qb_real_cx(arg) bind(c, name='qb_real_cx')
      import
      type(complex_struct), value :: arg
      real(c_float) :: qb_real_cx
    end function qb_real_cx
    function qb_real_cx_cbr(arg) bind(c, name='qb_real_cx_cbr')
      import
      type(complex_struct), intent(in) :: arg
      real(c_float) :: qb_real_cx_cbr
    end function qb_real_cx_cbr
    function qb_dble_i(arg) bind(c, name='qb_dble_i')
      import
      integer(c_int), value :: arg
      real(c_double) :: qb_dble_i
    end function qb_dble_i
    function qb_dble_i_cbr(arg) bind(c, name='qb_dble_i_cbr')
      import
      integer(c_int), intent(in) :: arg
      real(c_double) :: qb_dble_i_cbr
    end function qb_dble_i_cbr
    function qb_dble_r(arg) bind(c, name='qb_dble_r')
      import
      real(c_float), value :: arg
      real(c_double) :: qb_dble_r
    end function qb_dble_r
    function qb_dble_r_cbr(arg) bind(c, name='qb_dble_r_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_double) :: qb_dble_r_cbr
    end function qb_dble_r_cbr
    function qb_dble_d(arg) bind(c, name='qb_dble_d')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dble_d
    end function qb_dble_d
    function qb_dble_d_cbr(arg) bind(c, name='qb_dble_d_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dble_d_cbr
    end function qb_dble_d_cbr
    function qb_dble_cx(arg) bind(c, name='qb_dble_cx')
      import
      type(complex_struct), value :: arg
      real(c_double) :: qb_dble_cx
    end function qb_dble_cx
    function qb_dble_cx_cbr(arg) bind(c, name='qb_dble_cx_cbr')
      import
      type(complex_struct), intent(in) :: arg
      real(c_double) :: qb_dble_cx_cbr
    end function qb_dble_cx_cbr

    ! Complex values
    function qb_cmplx_i(arg) bind(c, name='qb_cmplx_i')
      import
      integer(c_int), value :: arg
      type(complex_struct) :: qb_cmplx_i
    end function qb_cmplx_i
    function qb_cmplx_i_cbr(arg) bind(c, name='qb_cmplx_i_cbr')
      import
      integer(c_int), intent(in) :: arg
      type(complex_struct) :: qb_cmplx_i_cbr
    end function qb_cmplx_i_cbr
    function qb_cmplx_i_i(arg1, arg2) bind(c, name='qb_cmplx_i_i')
      import
      integer(c_int), value :: arg1
      integer(c_int), value :: arg2
      type(complex_struct) :: qb_cmplx_i_i
    end function qb_cmplx_i_i
    function qb_cmplx_i_i_cbr(arg1, arg2) bind(c, name='qb_cmplx_i_i_cbr')
      import
      integer(c_int), intent(in) :: arg1
      integer(c_int), intent(in) :: arg2
      type(complex_struct) :: qb_cmplx_i_i_cbr
    end function qb_cmplx_i_i_cbr
    function qb_cmplx_r(arg) bind(c, name='qb_cmplx_r')
      import
      real(c_float), value :: arg
      type(complex_struct) :: qb_cmplx_r
    end function qb_cmplx_r
    function qb_cmplx_r_cbr(arg) bind(c, name='qb_cmplx_r_cbr')
      import
      real(c_float), intent(in) :: arg
      type(complex_struct) :: qb_cmplx_r_cbr
    end function qb_cmplx_r_cbr
    function qb_cmplx_r_r(arg1, arg2) bind(c, name='qb_cmplx_r_r')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      type(complex_struct) :: qb_cmplx_r_r
    end function qb_cmplx_r_r
    function qb_cmplx_r_r_cbr(arg1, arg2) bind(c, name='qb_cmplx_r_r_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      type(complex_struct) :: qb_cmplx_r_r_cbr
    end function qb_cmplx_r_r_cbr
    function qb_cmplx_d(arg) bind(c, name='qb_cmplx_d')
      import
      real(c_double), value :: arg
      type(complex_struct) :: qb_cmplx_d
    end function qb_cmplx_d
    function qb_cmplx_d_cbr(arg) bind(c, name='qb_cmplx_d_cbr')
      import
      real(c_double), intent(in) :: arg
      type(complex_struct) :: qb_cmplx_d_cbr
    end function qb_cmplx_d_cbr
    function qb_cmplx_d_d(arg1, arg2) bind(c, name='qb_cmplx_d_d')
      import
      real(c_double), value :: arg1
      real(c_double), value :: arg2
      type(complex_struct) :: qb_cmplx_d_d
    end function qb_cmplx_d_d
    function qb_cmplx_d_d_cbr(arg1, arg2) bind(c, name='qb_cmplx_d_d_cbr')
      import
      real(c_double), intent(in) :: arg1
      real(c_double), intent(in) :: arg2
      type(complex_struct) :: qb_cmplx_d_d_cbr
    end function qb_cmplx_d_d_cbr
    function qb_cmplx_cx(arg) bind(c, name='qb_cmplx_cx')
      import
      type(complex_struct), value :: arg
      type(complex_struct) :: qb_cmplx_cx
    end function qb_cmplx_cx
    function qb_cmplx_cx_cbr(arg) bind(c, name='qb_cmplx_cx_cbr')
      import
      type(complex_struct), intent(in) :: arg
      type(complex_struct) :: qb_cmplx_cx_cbr
    end function qb_cmplx_cx_cbr
    function qb_conjg(arg) bind(c, name='qb_conjg')
      import
      type(complex_struct), value :: arg
      type(complex_struct) :: qb_conjg
    end function qb_conjg
    function qb_conjg_cbr(arg) bind(c, name='qb_conjg_cbr')
      import
      type(complex_struct), intent(in) :: arg
      type(complex_struct) :: qb_conjg_cbr
    end function qb_conjg_cbr
    function qb_aimag(arg) bind(c, name='qb_aimag')
      import
      type(complex_struct), value :: arg
      real(c_float) :: qb_aimag
    end function qb_aimag
    function qb_aimag_cbr(arg) bind(c, name='qb_aimag_cbr')
      import
      type(complex_struct), intent(in) :: arg
      real(c_float) :: qb_aimag_cbr
    end function qb_aimag_cbr

    ! Character codes
    function qb_ichar(base, length) bind(c, name='qb_ichar')
      import
      character(kind=c_char), intent(in) :: base(*)
      integer(c_int), value :: length
      integer(c_int) :: qb_ichar
    end function qb_ichar
    function qb_ichar_cbr(base, length) bind(c, name='qb_ichar_cbr')
      import
      character(kind=c_char), intent(in) :: base(*)
      integer(c_int), value :: length
      integer(c_int) :: qb_ichar_cbr
    end function qb_ichar_cbr
    subroutine qb_char(result_base, result_length, integer_arg) bind(c, name='qb_char')
      import
      character(kind=c_char), intent(out) :: result_base(*)
      integer(c_int), value :: result_length
      integer(c_int), value :: integer_arg
    end subroutine qb_char
    subroutine qb_char_cbr(result_base, result_length, integer_arg) bind(c, name='qb_char_cbr')
      import
      character(kind=c_char), intent(out) :: result_base(*)
      integer(c_int), value :: result_length
      integer(c_int), intent(in) :: integer_arg
    end subroutine qb_char_cbr

    ! Truncation and rounding
    function qb_aint(arg) bind(c, name='qb_aint')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_aint
    end function qb_aint
    function qb_aint_cbr(arg) bind(c, name='qb_aint_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_aint_cbr
    end function qb_aint_cbr
    function qb_anint(arg) bind(c, name='qb_anint')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_anint
    end function qb_anint
    function qb_anint_cbr(arg) bind(c, name='qb_anint_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_anint_cbr
    end function qb_anint_cbr
    function qb_dint(arg) bind(c, name='qb_dint')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dint
    end function qb_dint
    function qb_dint_cbr(arg) bind(c, name='qb_dint_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dint_cbr
    end function qb_dint_cbr
    function qb_dnint(arg) bind(c, name='qb_dnint')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dnint
    end function qb_dnint
    function qb_dnint_cbr(arg) bind(c, name='qb_dnint_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dnint_cbr
    end function qb_dnint_cbr
    function qb_nint(arg) bind(c, name='qb_nint')
      import
      real(c_float), value :: arg
      integer(c_int) :: qb_nint
    end function qb_nint
    function qb_nint_cbr(arg) bind(c, name='qb_nint_cbr')
      import
      real(c_float), intent(in) :: arg
      integer(c_int) :: qb_nint_cbr
    end function qb_nint_cbr
    function qb_idnint(arg) bind(c, name='qb_idnint')
      import
      real(c_double), value :: arg
      integer(c_int) :: qb_idnint
    end function qb_idnint
    function qb_idnint_cbr(arg) bind(c, name='qb_idnint_cbr')
      import
      real(c_double), intent(in) :: arg
      integer(c_int) :: qb_idnint_cbr
    end function qb_idnint_cbr

    ! Absolute value and complex modulus
    function qb_iabs(arg) bind(c, name='qb_iabs')
      import
      integer(c_int), value :: arg
      integer(c_int) :: qb_iabs
    end function qb_iabs
    function qb_iabs_cbr(arg) bind(c, name='qb_iabs_cbr')
      import
      integer(c_int), intent(in) :: arg
      integer(c_int) :: qb_iabs_cbr
    end function qb_iabs_cbr
    function qb_abs(arg) bind(c, name='qb_abs')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_abs
    end function qb_abs
    function qb_abs_cbr(arg) bind(c, name='qb_abs_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_abs_cbr
    end function qb_abs_cbr
    function qb_dabs(arg) bind(c, name='qb_dabs')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dabs
    end function qb_dabs
    function qb_dabs_cbr(arg) bind(c, name='qb_dabs_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dabs_cbr
    end function qb_dabs_cbr
    function qb_cabs(arg) bind(c, name='qb_cabs')
      import
      type(complex_struct), value :: arg
      real(c_float) :: qb_cabs
    end function qb_cabs
    function qb_cabs_cbr(arg) bind(c, name='qb_cabs_cbr')
      import
      type(complex_struct), intent(in) :: arg
      real(c_float) :: qb_cabs_cbr
    end function qb_cabs_cbr

    ! Remainder
    function qb_mod(arg1, arg2) bind(c, name='qb_mod')
      import
      integer(c_int), value :: arg1
      integer(c_int), value :: arg2
      integer(c_int) :: qb_mod
    end function qb_mod
    function qb_mod_cbr(arg1, arg2) bind(c, name='qb_mod_cbr')
      import
      integer(c_int), intent(in) :: arg1
      integer(c_int), intent(in) :: arg2
      integer(c_int) :: qb_mod_cbr
    end function qb_mod_cbr
    function qb_amod(arg1, arg2) bind(c, name='qb_amod')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      real(c_float) :: qb_amod
    end function qb_amod
    function qb_amod_cbr(arg1, arg2) bind(c, name='qb_amod_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      real(c_float) :: qb_amod_cbr
    end function qb_amod_cbr
    function qb_dmod(arg1, arg2) bind(c, name='qb_dmod')
      import
      real(c_double), value :: arg1
      real(c_double), value :: arg2
      real(c_double) :: qb_dmod
    end function qb_dmod
    function qb_dmod_cbr(arg1, arg2) bind(c, name='qb_dmod_cbr')
      import
      real(c_double), intent(in) :: arg1
      real(c_double), intent(in) :: arg2
      real(c_double) :: qb_dmod_cbr
    end function qb_dmod_cbr

    ! Sign transfer, positive difference and double product
    function qb_isign(arg1, arg2) bind(c, name='qb_isign')
      import
      integer(c_int), value :: arg1
      integer(c_int), value :: arg2
      integer(c_int) :: qb_isign
    end function qb_isign
    function qb_isign_cbr(arg1, arg2) bind(c, name='qb_isign_cbr')
      import
      integer(c_int), intent(in) :: arg1
      integer(c_int), intent(in) :: arg2
      integer(c_int) :: qb_isign_cbr
    end function qb_isign_cbr
    function qb_idim(arg1, arg2) bind(c, name='qb_idim')
      import
      integer(c_int), value :: arg1
      integer(c_int), value :: arg2
      integer(c_int) :: qb_idim
    end function qb_idim
    function qb_idim_cbr(arg1, arg2) bind(c, name='qb_idim_cbr')
      import
      integer(c_int), intent(in) :: arg1
      integer(c_int), intent(in) :: arg2
      integer(c_int) :: qb_idim_cbr
    end function qb_idim_cbr
    function qb_sign(arg1, arg2) bind(c, name='qb_sign')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      real(c_float) :: qb_sign
    end function qb_sign
    function qb_sign_cbr(arg1, arg2) bind(c, name='qb_sign_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      real(c_float) :: qb_sign_cbr
    end function qb_sign_cbr
    function qb_dim(arg1, arg2) bind(c, name='qb_dim')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      real(c_float) :: qb_dim
    end function qb_dim
    function qb_dim_cbr(arg1, arg2) bind(c, name='qb_dim_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      real(c_float) :: qb_dim_cbr
    end function qb_dim_cbr
    function qb_dsign(arg1, arg2) bind(c, name='qb_dsign')
      import
      real(c_double), value :: arg1
      real(c_double), value :: arg2
      real(c_double) :: qb_dsign
    end function qb_dsign
    function qb_dsign_cbr(arg1, arg2) bind(c, name='qb_dsign_cbr')
      import
      real(c_double), intent(in) :: arg1
      real(c_double), intent(in) :: arg2
      real(c_double) :: qb_dsign_cbr
    end function qb_dsign_cbr
    function qb_ddim(arg1, arg2) bind(c, name='qb_ddim')
      import
      real(c_double), value :: arg1
      real(c_double), value :: arg2
      real(c_double) :: qb_ddim
    end function qb_ddim
    function qb_ddim_cbr(arg1, arg2) bind(c, name='qb_ddim_cbr')
      import
      real(c_double), intent(in) :: arg1
      real(c_double), intent(in) :: arg2
      real(c_double) :: qb_ddim_cbr
    end function qb_ddim_cbr
    function qb_dprod(arg1, arg2) bind(c, name='qb_dprod')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      real(c_double) :: qb_dprod
    end function qb_dprod
    function qb_dprod_cbr(arg1, arg2) bind(c, name='qb_dprod_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      real(c_double) :: qb_dprod_cbr
    end function qb_dprod_cbr

    ! Maximum and minimum
    function qb_max0(arg1, arg2) bind(c, name='qb_max0')
      import
      integer(c_int), value :: arg1
      integer(c_int), value :: arg2
      integer(c_int) :: qb_max0
    end function qb_max0
    function qb_max0_cbr(arg1, arg2) bind(c, name='qb_max0_cbr')
      import
      integer(c_int), intent(in) :: arg1
      integer(c_int), intent(in) :: arg2
      integer(c_int) :: qb_max0_cbr
    end function qb_max0_cbr
    function qb_min0(arg1, arg2) bind(c, name='qb_min0')
      import
      integer(c_int), value :: arg1
      integer(c_int), value :: arg2
      integer(c_int) :: qb_min0
    end function qb_min0
    function qb_min0_cbr(arg1, arg2) bind(c, name='qb_min0_cbr')
      import
      integer(c_int), intent(in) :: arg1
      integer(c_int), intent(in) :: arg2
      integer(c_int) :: qb_min0_cbr
    end function qb_min0_cbr
    function qb_amax1(arg1, arg2) bind(c, name='qb_amax1')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      real(c_float) :: qb_amax1
    end function qb_amax1
    function qb_amax1_cbr(arg1, arg2) bind(c, name='qb_amax1_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      real(c_float) :: qb_amax1_cbr
    end function qb_amax1_cbr
    function qb_amin1(arg1, arg2) bind(c, name='qb_amin1')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      real(c_float) :: qb_amin1
    end function qb_amin1
    function qb_amin1_cbr(arg1, arg2) bind(c, name='qb_amin1_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      real(c_float) :: qb_amin1_cbr
    end function qb_amin1_cbr
    function qb_dmax1(arg1, arg2) bind(c, name='qb_dmax1')
      import
      real(c_double), value :: arg1
      real(c_double), value :: arg2
      real(c_double) :: qb_dmax1
    end function qb_dmax1
    function qb_dmax1_cbr(arg1, arg2) bind(c, name='qb_dmax1_cbr')
      import
      real(c_double), intent(in) :: arg1
      real(c_double), intent(in) :: arg2
      real(c_double) :: qb_dmax1_cbr
    end function qb_dmax1_cbr
    function qb_dmin1(arg1, arg2) bind(c, name='qb_dmin1')
      import
      real(c_double), value :: arg1
      real(c_double), value :: arg2
      real(c_double) :: qb_dmin1
    end function qb_dmin1
    function qb_dmin1_cbr(arg1, arg2) bind(c, name='qb_dmin1_cbr')
      import
      real(c_double), intent(in) :: arg1
      real(c_double), intent(in) :: arg2
      real(c_double) :: qb_dmin1_cbr
    end function qb_dmin1_cbr
    function qb_amax0(arg1, arg2) bind(c, name='qb_amax0')
      import
      integer(c_int), value :: arg1
      integer(c_int), value :: arg2
      real(c_float) :: qb_amax0
    end function qb_amax0
    function qb_amax0_cbr(arg1, arg2) bind(c, name='qb_amax0_cbr')
      import
      integer(c_int), intent(in) :: arg1
      integer(c_int), intent(in) :: arg2
      real(c_float) :: qb_amax0_cbr
    end function qb_amax0_cbr
    function qb_amin0(arg1, arg2) bind(c, name='qb_amin0')
      import
      integer(c_int), value :: arg1
      integer(c_int), value :: arg2
      real(c_float) :: qb_amin0
    end function qb_amin0
    function qb_amin0_cbr(arg1, arg2) bind(c, name='qb_amin0_cbr')
      import
      integer(c_int), intent(in) :: arg1
      integer(c_int), intent(in) :: arg2
      real(c_float) :: qb_amin0_cbr
    end function qb_amin0_cbr
    function qb_max1(arg1, arg2) bind(c, name='qb_max1')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      integer(c_int) :: qb_max1
    end function qb_max1
    function qb_max1_cbr(arg1, arg2) bind(c, name='qb_max1_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      integer(c_int) :: qb_max1_cbr
    end function qb_max1_cbr
    function qb_min1(arg1, arg2) bind(c, name='qb_min1')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      integer(c_int) :: qb_min1
    end function qb_min1
    function qb_min1_cbr(arg1, arg2) bind(c, name='qb_min1_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      integer(c_int) :: qb_min1_cbr
    end function qb_min1_cbr

    ! Length and substring search
    function qb_len(base, length) bind(c, name='qb_len')
      import
      character(kind=c_char), intent(in) :: base(*)
      integer(c_int), value :: length
      integer(c_int) :: qb_len
    end function qb_len
    function qb_len_cbr(base, length) bind(c, name='qb_len_cbr')
      import
      character(kind=c_char), intent(in) :: base(*)
      integer(c_int), value :: length
      integer(c_int) :: qb_len_cbr
    end function qb_len_cbr
    function qb_index(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_index')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_index
    end function qb_index
    function qb_index_cbr(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_index_cbr')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_index_cbr
    end function qb_index_cbr

    ! Lexical comparison
    function qb_lge(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_lge')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_lge
    end function qb_lge
    function qb_lge_cbr(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_lge_cbr')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_lge_cbr
    end function qb_lge_cbr
    function qb_lgt(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_lgt')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_lgt
    end function qb_lgt
    function qb_lgt_cbr(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_lgt_cbr')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_lgt_cbr
    end function qb_lgt_cbr
    function qb_lle(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_lle')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_lle
    end function qb_lle
    function qb_lle_cbr(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_lle_cbr')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_lle_cbr
    end function qb_lle_cbr
    function qb_llt(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_llt')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_llt
    end function qb_llt
    function qb_llt_cbr(arg1_base, arg1_length, arg2_base, arg2_length) bind(c, name='qb_llt_cbr')
      import
      character(kind=c_char), intent(in) :: arg1_base(*)
      integer(c_int), value :: arg1_length
      character(kind=c_char), intent(in) :: arg2_base(*)
      integer(c_int), value :: arg2_length
      integer(c_int) :: qb_llt_cbr
    end function qb_llt_cbr

    ! Real elementary functions
    function qb_sqrt(arg) bind(c, name='qb_sqrt')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_sqrt
    end function qb_sqrt
    function qb_sqrt_cbr(arg) bind(c, name='qb_sqrt_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_sqrt_cbr
    end function qb_sqrt_cbr
    function qb_exp(arg) bind(c, name='qb_exp')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_exp
    end function qb_exp
    function qb_exp_cbr(arg) bind(c, name='qb_exp_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_exp_cbr
    end function qb_exp_cbr
    function qb_alog(arg) bind(c, name='qb_alog')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_alog
    end function qb_alog
    function qb_alog_cbr(arg) bind(c, name='qb_alog_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_alog_cbr
    end function qb_alog_cbr
    function qb_alog10(arg) bind(c, name='qb_alog10')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_alog10
    end function qb_alog10
    function qb_alog10_cbr(arg) bind(c, name='qb_alog10_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_alog10_cbr
    end function qb_alog10_cbr
    function qb_sin(arg) bind(c, name='qb_sin')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_sin
    end function qb_sin
    function qb_sin_cbr(arg) bind(c, name='qb_sin_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_sin_cbr
    end function qb_sin_cbr
    function qb_cos(arg) bind(c, name='qb_cos')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_cos
    end function qb_cos
    function qb_cos_cbr(arg) bind(c, name='qb_cos_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_cos_cbr
    end function qb_cos_cbr
    function qb_tan(arg) bind(c, name='qb_tan')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_tan
    end function qb_tan
    function qb_tan_cbr(arg) bind(c, name='qb_tan_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_tan_cbr
    end function qb_tan_cbr
    function qb_asin(arg) bind(c, name='qb_asin')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_asin
    end function qb_asin
    function qb_asin_cbr(arg) bind(c, name='qb_asin_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_asin_cbr
    end function qb_asin_cbr
    function qb_acos(arg) bind(c, name='qb_acos')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_acos
    end function qb_acos
    function qb_acos_cbr(arg) bind(c, name='qb_acos_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_acos_cbr
    end function qb_acos_cbr
    function qb_atan(arg) bind(c, name='qb_atan')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_atan
    end function qb_atan
    function qb_atan_cbr(arg) bind(c, name='qb_atan_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_atan_cbr
    end function qb_atan_cbr
    function qb_sinh(arg) bind(c, name='qb_sinh')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_sinh
    end function qb_sinh
    function qb_sinh_cbr(arg) bind(c, name='qb_sinh_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_sinh_cbr
    end function qb_sinh_cbr
    function qb_cosh(arg) bind(c, name='qb_cosh')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_cosh
    end function qb_cosh
    function qb_cosh_cbr(arg) bind(c, name='qb_cosh_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_cosh_cbr
    end function qb_cosh_cbr
    function qb_tanh(arg) bind(c, name='qb_tanh')
      import
      real(c_float), value :: arg
      real(c_float) :: qb_tanh
    end function qb_tanh
    function qb_tanh_cbr(arg) bind(c, name='qb_tanh_cbr')
      import
      real(c_float), intent(in) :: arg
      real(c_float) :: qb_tanh_cbr
    end function qb_tanh_cbr
    function qb_dsqrt(arg) bind(c, name='qb_dsqrt')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dsqrt
    end function qb_dsqrt
    function qb_dsqrt_cbr(arg) bind(c, name='qb_dsqrt_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dsqrt_cbr
    end function qb_dsqrt_cbr
    function qb_dexp(arg) bind(c, name='qb_dexp')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dexp
    end function qb_dexp
    function qb_dexp_cbr(arg) bind(c, name='qb_dexp_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dexp_cbr
    end function qb_dexp_cbr
    function qb_dlog(arg) bind(c, name='qb_dlog')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dlog
    end function qb_dlog
    function qb_dlog_cbr(arg) bind(c, name='qb_dlog_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dlog_cbr
    end function qb_dlog_cbr
    function qb_dlog10(arg) bind(c, name='qb_dlog10')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dlog10
    end function qb_dlog10
    function qb_dlog10_cbr(arg) bind(c, name='qb_dlog10_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dlog10_cbr
    end function qb_dlog10_cbr
    function qb_dsin(arg) bind(c, name='qb_dsin')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dsin
    end function qb_dsin
    function qb_dsin_cbr(arg) bind(c, name='qb_dsin_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dsin_cbr
    end function qb_dsin_cbr
    function qb_dcos(arg) bind(c, name='qb_dcos')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dcos
    end function qb_dcos
    function qb_dcos_cbr(arg) bind(c, name='qb_dcos_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dcos_cbr
    end function qb_dcos_cbr
    function qb_dtan(arg) bind(c, name='qb_dtan')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dtan
    end function qb_dtan
    function qb_dtan_cbr(arg) bind(c, name='qb_dtan_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dtan_cbr
    end function qb_dtan_cbr
    function qb_dasin(arg) bind(c, name='qb_dasin')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dasin
    end function qb_dasin
    function qb_dasin_cbr(arg) bind(c, name='qb_dasin_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dasin_cbr
    end function qb_dasin_cbr
    function qb_dacos(arg) bind(c, name='qb_dacos')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dacos
    end function qb_dacos
    function qb_dacos_cbr(arg) bind(c, name='qb_dacos_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dacos_cbr
    end function qb_dacos_cbr
    function qb_datan(arg) bind(c, name='qb_datan')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_datan
    end function qb_datan
    function qb_datan_cbr(arg) bind(c, name='qb_datan_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_datan_cbr
    end function qb_datan_cbr
    function qb_dsinh(arg) bind(c, name='qb_dsinh')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dsinh
    end function qb_dsinh
    function qb_dsinh_cbr(arg) bind(c, name='qb_dsinh_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dsinh_cbr
    end function qb_dsinh_cbr
    function qb_dcosh(arg) bind(c, name='qb_dcosh')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dcosh
    end function qb_dcosh
    function qb_dcosh_cbr(arg) bind(c, name='qb_dcosh_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dcosh_cbr
    end function qb_dcosh_cbr
    function qb_dtanh(arg) bind(c, name='qb_dtanh')
      import
      real(c_double), value :: arg
      real(c_double) :: qb_dtanh
    end function qb_dtanh
    function qb_dtanh_cbr(arg) bind(c, name='qb_dtanh_cbr')
      import
      real(c_double), intent(in) :: arg
      real(c_double) :: qb_dtanh_cbr
    end function qb_dtanh_cbr
    function qb_atan2(arg1, arg2) bind(c, name='qb_atan2')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      real(c_float) :: qb_atan2
    end function qb_atan2
    function qb_atan2_cbr(arg1, arg2) bind(c, name='qb_atan2_cbr')
      import
      real(c_float), intent(in) :: arg1
      real(c_float), intent(in) :: arg2
      real(c_float) :: qb_atan2_cbr
    end function qb_atan2_cbr
    function qb_datan2(arg1, arg2) bind(c, name='qb_datan2')
      import
      real(c_double), value :: arg1
      real(c_double), value :: arg2
      real(c_double) :: qb_datan2
    end function qb_datan2
    function qb_datan2_cbr(arg1, arg2) bind(c, name='qb_datan2_cbr')
      import
      real(c_double), intent(in) :: arg1
      real(c_double), intent(in) :: arg2
      real(c_double) :: qb_datan2_cbr
    end function qb_datan2_cbr

    ! Complex elementary functions
    function qb_csqrt(arg) bind(c, name='qb_csqrt')
      import
      type(complex_struct), value :: arg
      type(complex_struct) :: qb_csqrt
    end function qb_csqrt
    function qb_csqrt_cbr(arg) bind(c, name='qb_csqrt_cbr')
      import
      type(complex_struct), intent(in) :: arg
      type(complex_struct) :: qb_csqrt_cbr
    end function qb_csqrt_cbr
    function qb_cexp(arg) bind(c, name='qb_cexp')
      import
      type(complex_struct), value :: arg
      type(complex_struct) :: qb_cexp
    end function qb_cexp
    function qb_cexp_cbr(arg) bind(c, name='qb_cexp_cbr')
      import
      type(complex_struct), intent(in) :: arg
      type(complex_struct) :: qb_cexp_cbr
    end function qb_cexp_cbr
    function qb_clog(arg) bind(c, name='qb_clog')
      import
      type(complex_struct), value :: arg
      type(complex_struct) :: qb_clog
    end function qb_clog
    function qb_clog_cbr(arg) bind(c, name='qb_clog_cbr')
      import
      type(complex_struct), intent(in) :: arg
      type(complex_struct) :: qb_clog_cbr
    end function qb_clog_cbr
    function qb_csin(arg) bind(c, name='qb_csin')
      import
      type(complex_struct), value :: arg
      type(complex_struct) :: qb_csin
    end function qb_csin
    function qb_csin_cbr(arg) bind(c, name='qb_csin_cbr')
      import
      type(complex_struct), intent(in) :: arg
      type(complex_struct) :: qb_csin_cbr
    end function qb_csin_cbr
    function qb_ccos(arg) bind(c, name='qb_ccos')
      import
      type(complex_struct), value :: arg
      type(complex_struct) :: qb_ccos
    end function qb_ccos
    function qb_ccos_cbr(arg) bind(c, name='qb_ccos_cbr')
      import
      type(complex_struct), intent(in) :: arg
      type(complex_struct) :: qb_ccos_cbr
    end function qb_ccos_cbr

    ! Exponentiation: base first, exponent second
    function qb_power_i_i(arg1, arg2) bind(c, name='qb_power_i_i')
      import
      integer(c_int), value :: arg1
      integer(c_int), value :: arg2
      integer(c_int) :: qb_power_i_i
    end function qb_power_i_i
    function qb_power_r_i(arg1, arg2) bind(c, name='qb_power_r_i')
      import
      real(c_float), value :: arg1
      integer(c_int), value :: arg2
      real(c_float) :: qb_power_r_i
    end function qb_power_r_i
    function qb_power_d_i(arg1, arg2) bind(c, name='qb_power_d_i')
      import
      real(c_double), value :: arg1
      integer(c_int), value :: arg2
      real(c_double) :: qb_power_d_i
    end function qb_power_d_i
    function qb_power_cx_i(arg1, arg2) bind(c, name='qb_power_cx_i')
      import
      type(complex_struct), value :: arg1
      integer(c_int), value :: arg2
      type(complex_struct) :: qb_power_cx_i
    end function qb_power_cx_i
    function qb_power_i_r(arg1, arg2) bind(c, name='qb_power_i_r')
      import
      integer(c_int), value :: arg1
      real(c_float), value :: arg2
      real(c_float) :: qb_power_i_r
    end function qb_power_i_r
    function qb_power_r_r(arg1, arg2) bind(c, name='qb_power_r_r')
      import
      real(c_float), value :: arg1
      real(c_float), value :: arg2
      real(c_float) :: qb_power_r_r
    end function qb_power_r_r
    function qb_power_d_r(arg1, arg2) bind(c, name='qb_power_d_r')
      import
      real(c_double), value :: arg1
      real(c_float), value :: arg2
      real(c_double) :: qb_power_d_r
    end function qb_power_d_r
    function qb_power_cx_r(arg1, arg2) bind(c, name='qb_power_cx_r')
      import
      type(complex_struct), value :: arg1
      real(c_float), value :: arg2
      type(complex_struct) :: qb_power_cx_r
    end function qb_power_cx_r
    function qb_power_i_d(arg1, arg2) bind(c, name='qb_power_i_d')
      import
      integer(c_int), value :: arg1
      real(c_double), value :: arg2
      real(c_double) :: qb_power_i_d
    end function qb_power_i_d
    function qb_power_r_d(arg1, arg2) bind(c, name='qb_power_r_d')
      import
      real(c_float), value :: arg1
      real(c_double), value :: arg2
      real(c_double) :: qb_power_r_d
    end function qb_power_r_d
    function qb_power_d_d(arg1, arg2) bind(c, name='qb_power_d_d')
      import
      real(c_double), value :: arg1
      real(c_double), value :: arg2
      real(c_double) :: qb_power_d_d
    end function qb_power_d_d
    function qb_power_i_cx(arg1, arg2) bind(c, name='qb_power_i_cx')
      import
      integer(c_int), value :: arg1
      type(complex_struct), value :: arg2
      type(complex_struct) :: qb_power_i_cx
    end function qb_power_i_cx
    function qb_power_r_cx(arg1, arg2) bind(c, name='qb_power_r_cx')
      import
      real(c_float), value :: arg1
      type(complex_struct), value :: arg2
      type(complex_struct) :: qb_power_r_cx
    end function qb_power_r_cx
    function qb_power_cx_cx(arg1, arg2) bind(c, name='qb_power_cx_cx')
      import
      type(complex_struct), value :: arg1
      type(complex_struct), value :: arg2
      type(complex_struct) :: qb_power_cx_cx
    end function qb_power_cx_cx
  end interface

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
