! SPDX-License-Identifier: MIT
! A Fortran program that uses libquelbin through the installed module, as a
! client would: entry points of every family, in both forms, each result
! compared bit for bit with the value it must have. The operands are volatile,
! so that the compiler computes no expected value from the same constants.
! Exit status 1 and a line per wrong result when anything differs.
module checks
  use, intrinsic :: iso_c_binding, only: c_int, c_float, c_double, c_int32_t, c_int64_t
  use quelbin, only: complex_struct
  implicit none
  integer :: failures = 0
contains
  subroutine check_i(what, got, want)
    character(len=*), intent(in) :: what
    integer(c_int), intent(in) :: got, want
    if (got /= want) call fail(what)
  end subroutine check_i

  subroutine check_r(what, got, want)
    character(len=*), intent(in) :: what
    real(c_float), intent(in) :: got, want
    if (transfer(got, 0_c_int32_t) /= transfer(want, 0_c_int32_t)) call fail(what)
  end subroutine check_r

  subroutine check_d(what, got, want)
    character(len=*), intent(in) :: what
    real(c_double), intent(in) :: got, want
    if (transfer(got, 0_c_int64_t) /= transfer(want, 0_c_int64_t)) call fail(what)
  end subroutine check_d

  subroutine check_c(what, got, want)
    character(len=*), intent(in) :: what
    type(complex_struct), intent(in) :: got, want
    if (transfer(got%re, 0_c_int32_t) /= transfer(want%re, 0_c_int32_t) .or. &
        transfer(got%im, 0_c_int32_t) /= transfer(want%im, 0_c_int32_t)) call fail(what)
  end subroutine check_c

  subroutine fail(what)
    character(len=*), intent(in) :: what
    failures = failures + 1
    print '(a, a)', 'wrong result: ', what
  end subroutine fail
end module checks

program client
  use, intrinsic :: iso_c_binding
  use quelbin
  use checks
  implicit none
  real(c_float), volatile :: x, y, one, tenth, three, mzero
  real(c_double), volatile :: d, e
  integer(c_int), volatile :: i, j, imin
  type(complex_struct), volatile :: z, w
  complex(c_float) :: zc
  real(c_float) :: r, third
  character(len=7) :: text
  character(len=1) :: c, e9
  integer :: k
  real(c_float) :: cx_parts(4)

  x = 2.9
  y = -7.5
  one = 1.0
  tenth = 0.1
  three = 3.0
  mzero = -0.0
  d = 0.1d0
  e = 2.0d0
  i = -7
  j = 3
  imin = -huge(0_c_int) - 1
  z = complex_struct(3.0, -4.0)
  w = complex_struct(-4.0, 0.0)

  ! Numeric type conversions
  call check_i('INT(2.9)', qb_int_r(x), 2)
  call check_i('INT(2.9) _cbr', qb_int_r_cbr(x), 2)
  call check_i('IDINT(1D10)', qb_idint(1.0d10 * e), imin)
  call check_r('SNGL(0.1D0) _cbr', qb_sngl_cbr(d), real(d, c_float))
  call check_d('DBLE(0.1) _cbr', qb_dble_r_cbr(tenth), real(tenth, c_double))

  ! Complex values: COMPLEX results come back by value, as a C record
  call check_c('CMPLX(3.0, -4.0)', qb_cmplx_r_r(three, -4.0_c_float), complex_struct(3.0, -4.0))
  call check_c('CONJG(Z)', qb_conjg(z), complex_struct(3.0, 4.0))
  call check_c('CONJG(Z) _cbr', qb_conjg_cbr(z), complex_struct(3.0, 4.0))
  call check_r('AIMAG(Z) _cbr', qb_aimag_cbr(z), -4.0_c_float)
  ! The address of an element of a COMPLEX array is that of a complex_struct.
  cx_parts = [1.0, 2.0, 5.0, -6.0]
  zc = qb_complex(qb_cmplx_r_r_cbr(cx_parts(3), cx_parts(4)))
  call check_r('CMPLX of array parts', aimag(zc), -6.0_c_float)

  ! Character codes: bytes with the high bit set have negative codes
  e9 = achar(233)
  call check_i('ICHAR(xE9)', qb_ichar(e9, len(e9)), -23)
  call check_i('ICHAR(xE9) _cbr', qb_ichar_cbr(e9, 1), -23)
  call qb_char(c, len(c), 321)
  call check_i('CHAR(321)', iachar(c), 65)
  k = 200
  call qb_char_cbr(c, 1, k)
  call check_i('CHAR(200) _cbr', qb_ichar(c, 1), -56)

  ! Truncation, rounding, absolute value, remainder, sign, maximum
  call check_r('ANINT(-0.0)', qb_anint(mzero), 0.0_c_float)
  call check_i('NINT(-2.5) _cbr', qb_nint_cbr(-2.5_c_float), -3)
  call check_i('IABS(-2**31)', qb_iabs(imin), imin)
  call check_r('ABS(-0.0) _cbr', qb_abs_cbr(mzero), mzero)
  call check_r('CABS((3,-4))', qb_cabs(z), 5.0_c_float)
  call check_r('CABS((3,-4)) _cbr', qb_cabs_cbr(z), 5.0_c_float)
  call check_i('MOD(-7, 3)', qb_mod(i, j), -1)
  call check_i('MOD(-2**31, -1) _cbr', qb_mod_cbr(imin, -1_c_int), 0)
  call check_r('AMOD(1.0, 0.1)', qb_amod(one, tenth), -2.0_c_float**(-26))
  call check_r('AMOD(1.0, 0.1) _cbr', qb_amod_cbr(one, tenth), -2.0_c_float**(-26))
  call check_r('SIGN(3.0, -0.0)', qb_sign(three, mzero), 3.0_c_float)
  call check_d('DPROD(0.1, 0.1) _cbr', qb_dprod_cbr(tenth, tenth), &
               real(tenth, c_double) * real(tenth, c_double))
  call check_r('AMAX1(-0.0, 0.0)', qb_amax1(mzero, 0.0_c_float), mzero)
  call check_i('MAX1(2.9, -7.5) _cbr', qb_max1_cbr(x, y), 2)

  ! Length, substring search and lexical comparison
  text = 'ABCABC '
  call check_i('LEN', qb_len(text, len(text)), 7)
  call check_i('INDEX(ABCABC, BC)', qb_index(text, 6, 'BC', 2), 2)
  call check_i('INDEX _cbr', qb_index_cbr(text, len(text), 'CA', 2), 3)
  call check_i('LGE(AB, AB   )', qb_lge('AB', 2, 'AB   ', 5), 1)
  call check_i('LLT(xE9, blank) _cbr', qb_llt_cbr(e9, 1, ' ', 1), 1)

  ! Elementary functions: the double routine, rounded once
  call check_r('SQRT(2.0)', qb_sqrt(2.0_c_float * one), real(sqrt(2.0d0 * e / 2.0d0), c_float))
  call check_r('EXP(0.1) _cbr', qb_exp_cbr(tenth), real(exp(real(tenth, c_double)), c_float))
  call check_d('DSIN(0.1D0)', qb_dsin(d), sin(d))
  call check_d('DATAN2(0.1D0, 2D0) _cbr', qb_datan2_cbr(d, e), atan2(d, e))
  call check_c('CSQRT((3,-4))', qb_csqrt(z), complex_struct(2.0, -1.0))
  call check_c('CSQRT((-4,0)) _cbr', qb_csqrt_cbr(w), complex_struct(0.0, 2.0))
  call check_c('CEXP((0,0))', qb_cexp(complex_struct(0.0, 0.0)), complex_struct(1.0, 0.0))

  ! Exponentiation (by value only)
  call check_i('(-3)**3', qb_power_i_i(-3_c_int, j), -27)
  call check_r('2.0**10', qb_power_r_i(2.0_c_float * one, 10), 1024.0_c_float)
  third = one / three
  r = third * (third * third)
  call check_r('3.0**(-3)', qb_power_r_i(three, -3), r)
  call check_d('2D0**0.1D0', qb_power_d_d(e, d), e**d)
  call check_c('(0,1)**2', qb_power_cx_i(complex_struct(0.0, 1.0), 2), complex_struct(-1.0, 0.0))

  ! The identification strings
  ! The release, and the words that a build from a changed git work tree adds.
  if (qb_string(libquelbin_ver_string) /= '1.1' .and. &
      qb_string(libquelbin_ver_string) /= '1.1 (plus local changes)') call fail('version string')

  if (failures > 0) then
    print '(i0, a)', failures, ' wrong results'
    error stop 1
  end if
  print '(a)', 'fortran client: all results as expected'
end program client
