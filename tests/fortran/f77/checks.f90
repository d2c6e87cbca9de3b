! SPDX-License-Identifier: MIT
! The checks that the Fortran 77 test programs call, compiled as it is (not
! prepared by quelbin-f77-use, so every intrinsic here is the compiler's).
!
! Each check takes the text of the reference, its result, the value it must
! have and the entry points it must have called, in order ('qb_max0 qb_amax0');
! the call log of the counter library since the previous check must be
! exactly those names (with _cbr appended to each when QB_FORMS is cbr).
! Expected values are bit patterns in hexadecimal, or values computed here
! with the system's double-precision routines (LMR, LMD) or by libquelbin
! itself, called directly and unlogged (QC), where the rule is the library's
! own arithmetic. CHKEND reports and stops with status 1 on any failure.
module f77_checks
  use, intrinsic :: iso_c_binding, only: c_char, c_int, c_int32_t, c_int64_t
  implicit none
  integer :: failures = 0, checks = 0
  interface
    subroutine qbtest_take_log(buffer, length) bind(c, name='qbtest_take_log')
      import
      character(kind=c_char), intent(out) :: buffer(*)
      integer(c_int), value :: length
    end subroutine qbtest_take_log
    subroutine qbtest_quiet(on) bind(c, name='qbtest_quiet')
      import
      integer(c_int), value :: on
    end subroutine qbtest_quiet
  end interface
contains
  ! The log since the previous check against the names expected.
  subroutine check_calls(what, calls)
    character(len=*), intent(in) :: what, calls
    character(len=1000) :: log
    character(len=1000) :: want
    character(len=8) :: forms
    integer :: k, start, length, status
    logical :: blank
    call qbtest_take_log(log, len(log))
    call get_environment_variable('QB_FORMS', forms, length, status)
    if (status /= 0) forms = 'value'
    want = ''
    start = 1
    ! (Fortran's .or. evaluates both operands: calls(k:k) only where k is in range.)
    do k = 1, len_trim(calls) + 1
      blank = k > len_trim(calls)
      if (.not. blank) blank = calls(k:k) == ' '
      if (blank) then
        if (k > start) then
          if (forms == 'cbr') then
            want = trim(want) // ' ' // calls(start:k - 1) // '_cbr'
          else
            want = trim(want) // ' ' // calls(start:k - 1)
          end if
        end if
        start = k + 1
      end if
    end do
    want = adjustl(want)
    if (log /= want) then
      call fail(what, 'called "' // trim(log) // '", not "' // trim(want) // '"')
    end if
  end subroutine check_calls

  subroutine fail(what, why)
    character(len=*), intent(in) :: what, why
    failures = failures + 1
    print '(a, ": ", a)', what, why
  end subroutine fail

  integer(c_int32_t) function hex32(text)
    character(len=*), intent(in) :: text
    read (text, '(z8)') hex32
  end function hex32

  integer(c_int64_t) function hex64(text)
    character(len=*), intent(in) :: text
    read (text, '(z16)') hex64
  end function hex64

  ! Bit patterns of 32 or 64 bits, the 32-bit ones as their unsigned value.
  subroutine compare(what, got, want)
    character(len=*), intent(in) :: what
    integer(c_int64_t), intent(in) :: got, want
    character(len=48) :: text
    checks = checks + 1
    if (got /= want) then
      write (text, '("bits ", z0, ", not ", z0)') got, want
      call fail(what, text)
    end if
  end subroutine compare

  subroutine compare32(what, got, want)
    character(len=*), intent(in) :: what
    integer(c_int32_t), intent(in) :: got, want
    integer(c_int64_t), parameter :: low = int(z'FFFFFFFF', c_int64_t)
    call compare(what, iand(int(got, c_int64_t), low), iand(int(want, c_int64_t), low))
  end subroutine compare32

end module f77_checks

subroutine chki(what, got, want, calls)
  use f77_checks
  character(len=*), intent(in) :: what, calls
  integer, intent(in) :: got, want
  call check_calls(what, calls)
  call compare32(what, int(got, c_int32_t), int(want, c_int32_t))
end subroutine chki

subroutine chkr(what, got, want, calls)
  use f77_checks
  character(len=*), intent(in) :: what, want, calls
  real, intent(in) :: got
  call check_calls(what, calls)
  call compare32(what, transfer(got, 0_c_int32_t), hex32(want))
end subroutine chkr

subroutine chkrv(what, got, want, calls)
  use f77_checks
  character(len=*), intent(in) :: what, calls
  real, intent(in) :: got, want
  call check_calls(what, calls)
  call compare32(what, transfer(got, 0_c_int32_t), transfer(want, 0_c_int32_t))
end subroutine chkrv

subroutine chkd(what, got, want, calls)
  use f77_checks
  character(len=*), intent(in) :: what, want, calls
  double precision, intent(in) :: got
  call check_calls(what, calls)
  call compare(what, transfer(got, 0_c_int64_t), hex64(want))
end subroutine chkd

subroutine chkdv(what, got, want, calls)
  use f77_checks
  character(len=*), intent(in) :: what, calls
  double precision, intent(in) :: got, want
  call check_calls(what, calls)
  call compare(what, transfer(got, 0_c_int64_t), transfer(want, 0_c_int64_t))
end subroutine chkdv

subroutine chkc(what, got, re, im, calls)
  use f77_checks
  character(len=*), intent(in) :: what, re, im, calls
  complex, intent(in) :: got
  call check_calls(what, calls)
  call compare32(what // ' (real part)', transfer(real(got), 0_c_int32_t), hex32(re))
  call compare32(what // ' (imaginary part)', transfer(aimag(got), 0_c_int32_t), hex32(im))
end subroutine chkc

subroutine chkcv(what, got, want, calls)
  use f77_checks
  character(len=*), intent(in) :: what, calls
  complex, intent(in) :: got, want
  call check_calls(what, calls)
  call compare32(what // ' (real part)', transfer(real(got), 0_c_int32_t), &
                 transfer(real(want), 0_c_int32_t))
  call compare32(what // ' (imaginary part)', transfer(aimag(got), 0_c_int32_t), &
                 transfer(aimag(want), 0_c_int32_t))
end subroutine chkcv

subroutine chkl(what, got, want, calls)
  use f77_checks
  character(len=*), intent(in) :: what, calls
  logical, intent(in) :: got, want
  call check_calls(what, calls)
  checks = checks + 1
  if (got .neqv. want) call fail(what, 'the wrong truth value')
end subroutine chkl

! A CHARACTER*1 result against its byte, 0 to 255.
subroutine chkh(what, got, byte, calls)
  use f77_checks
  character(len=*), intent(in) :: what, calls
  character(len=1), intent(in) :: got
  integer, intent(in) :: byte
  call check_calls(what, calls)
  call compare32(what, int(ichar(got), c_int32_t), int(byte, c_int32_t))
end subroutine chkh

! The byte 0 to 255 as a CHARACTER*1, without libquelbin.
character(len=1) function byte(code)
  integer, intent(in) :: code
  byte = achar(code)
end function byte

! A NaN with the given bits, and -0.0, made here so that the test program
! needs no intrinsic to make them.
real function rbits(text)
  use f77_checks
  character(len=*), intent(in) :: text
  rbits = transfer(hex32(text), 0.0)
end function rbits

double precision function dbits(text)
  use f77_checks
  character(len=*), intent(in) :: text
  dbits = transfer(hex64(text), 0.0d0)
end function dbits

! (float) f((double) x): what each REAL elementary function is.
real function lmr(name, x)
  character(len=*), intent(in) :: name
  real, intent(in) :: x
  double precision, external :: lmdx
  lmr = real(lmdx(name, real(x, kind(0.0d0))))
end function lmr

! The system's double-precision routine of that name.
double precision function lmdx(name, d)
  character(len=*), intent(in) :: name
  double precision, intent(in) :: d
  select case (name)
  case ('SQRT'); lmdx = sqrt(d)
  case ('EXP'); lmdx = exp(d)
  case ('LOG'); lmdx = log(d)
  case ('LOG10'); lmdx = log10(d)
  case ('SIN'); lmdx = sin(d)
  case ('COS'); lmdx = cos(d)
  case ('TAN'); lmdx = tan(d)
  case ('ASIN'); lmdx = asin(d)
  case ('ACOS'); lmdx = acos(d)
  case ('ATAN'); lmdx = atan(d)
  case ('SINH'); lmdx = sinh(d)
  case ('COSH'); lmdx = cosh(d)
  case ('TANH'); lmdx = tanh(d)
  case default
    print '(a, a)', 'lmdx: no routine ', name
    stop 2
  end select
end function lmdx

! The compiler's own SQRT of a COMPLEX operand (the system's csqrtf), which a
! program prepared to keep it must get.
complex function gfcsqrt(z)
  complex, intent(in) :: z
  gfcsqrt = sqrt(z)
end function gfcsqrt

real function lmr2(y, x)
  real, intent(in) :: y, x
  double precision, external :: lmd2
  lmr2 = real(lmd2(real(y, kind(0.0d0)), real(x, kind(0.0d0))))
end function lmr2

double precision function lmd2(y, x)
  double precision, intent(in) :: y, x
  lmd2 = atan2(y, x)
end function lmd2

! The COMPLEX elementary functions as libquelbin computes them, called
! directly and left out of the log.
complex function qc(name, z)
  use f77_checks, only: qbtest_quiet
  use quelbin
  character(len=*), intent(in) :: name
  complex, intent(in) :: z
  type(complex_struct) :: s
  call qbtest_quiet(1)
  select case (name)
  case ('CSQRT'); s = qb_csqrt(qb_struct(z))
  case ('CEXP'); s = qb_cexp(qb_struct(z))
  case ('CLOG'); s = qb_clog(qb_struct(z))
  case ('CSIN'); s = qb_csin(qb_struct(z))
  case ('CCOS'); s = qb_ccos(qb_struct(z))
  case default
    print '(a, a)', 'qc: no function ', name
    stop 2
  end select
  call qbtest_quiet(0)
  qc = qb_complex(s)
end function qc

! The compiler's own intrinsics give other answers for the cases the test
! programs are built around, so those cases tell a reference left to the
! compiler from one that reached libquelbin (GNU Fortran: AMOD by fmodf,
! ICHAR and LLT of unsigned bytes, ABS and SIGN by the sign bit, ANINT by
! roundf). The operands are volatile: nothing is folded at compile time.
subroutine chkdiffer()
  use f77_checks
  real, volatile :: one, tenth, mz
  character(len=1), volatile :: b
  real, external :: rbits
  one = 1.0
  tenth = 0.1
  mz = rbits('80000000')
  b = achar(200)
  call differs('AMOD(1.0, 0.1)', int(transfer(mod(one, tenth), 0_c_int32_t), c_int64_t), &
               int(hex32('B2800000'), c_int64_t))
  call differs('ICHAR(byte 200)', int(ichar(b), c_int64_t), -56_c_int64_t)
  call differs('LLT(byte 200, ''A'')', merge(1_c_int64_t, 0_c_int64_t, llt(b, 'A')), 1_c_int64_t)
  call differs('ABS(-0.0)', int(transfer(abs(mz), 0_c_int32_t), c_int64_t), &
               int(hex32('80000000'), c_int64_t))
  call differs('SIGN(1.0, -0.0)', int(transfer(sign(one, mz), 0_c_int32_t), c_int64_t), &
               int(hex32('3F800000'), c_int64_t))
  call differs('ANINT(-0.0)', int(transfer(anint(mz), 0_c_int32_t), c_int64_t), 0_c_int64_t)
  call check_calls('the compiler''s intrinsics', '')
contains
  subroutine differs(what, compilers, libraries)
    character(len=*), intent(in) :: what
    integer(c_int64_t), intent(in) :: compilers, libraries
    checks = checks + 1
    if (compilers == libraries) &
      call fail(what, 'the compiler''s intrinsic gives libquelbin''s answer: the case proves nothing')
  end subroutine differs
end subroutine chkdiffer

subroutine chkend(program)
  use f77_checks
  character(len=*), intent(in) :: program
  call check_calls(program // ': after the last check', '')
  if (failures /= 0) then
    print '(a, ": ", i0, " of ", i0, " checks failed")', program, failures, checks
    stop 1
  end if
  print '(a, ": ", i0, " checks passed")', program, checks
end subroutine chkend
