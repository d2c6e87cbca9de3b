C     SPDX-License-Identifier: MIT
C     Every Fortran 77 intrinsic name, generic and specific, referenced
C     with operands where the compiler's own intrinsics and libquelbin's
C     differ. Prepared by quelbin-f77-use and compiled with module
C     quelbin_intrinsics (or quelbin_intrinsics_cbr); each CHK* call is
C     given the result, the value libquelbin gives (bits in hexadecimal,
C     or the system routine's value, LMR and LMDX) and the entry points
C     the reference must have called (checks.f90).
      PROGRAM INTRIN
      REAL X, ONE, TENTH, PZ, MZ, RNAN, R(8)
      DOUBLE PRECISION D, E, DHALF, DMZ
      INTEGER I, J, IMIN, IMAX
      COMPLEX Z, W, QC
      CHARACTER*1 B, BYTE
      CHARACTER*8 LINE
      REAL RBITS, LMR, LMR2
      DOUBLE PRECISION DBITS, LMDX, LMD2
      DATA R /3.0, 8.0, 1.0, 7.0, 2.0, 6.0, 5.0, 4.0/
      DATA LINE /'LINE END'/
      X = 2.9
      ONE = 1.0
      TENTH = 0.1
      PZ = 0.0
      MZ = RBITS('80000000')
      RNAN = RBITS('7FC00000')
      D = -2.9D0
      E = 0.1D0
      DHALF = 0.49999999999999994D0
      DMZ = DBITS('8000000000000000')
      I = 16777217
      J = -7
      IMAX = 2147483647
      IMIN = -IMAX - 1
      Z = (-3.7, 1.0)
      W = (-4.0, 0.0)
      B = BYTE(200)
      CALL CHKDIFFER
C     Conversions. INT of a NaN is -2**31.
      CALL CHKI('INT(2.9)', INT(X), 2, 'qb_int_r')
      CALL CHKI('INT(-7)', INT(J), -7, 'qb_int_i')
      CALL CHKI('INT(-2.9D0)', INT(D), -2, 'qb_idint')
      CALL CHKI('INT(Z)', INT(Z), -3, 'qb_int_cx')
      CALL CHKI('INT(NaN)', INT(RNAN), IMIN, 'qb_int_r')
      CALL CHKI('IFIX(-2.9)', IFIX(-X), -2, 'qb_ifix')
      CALL CHKI('IDINT(-2.9D0)', IDINT(D), -2, 'qb_idint')
      CALL CHKR('REAL(2**24+1)', REAL(I), '4B800000', 'qb_real_i')
      CALL CHKR('REAL(-0.0)', REAL(MZ), '80000000', 'qb_real_r')
      CALL CHKR('REAL(0.1D0)', REAL(E), '3DCCCCCD', 'qb_sngl')
      CALL CHKR('REAL(Z)', REAL(Z), 'C06CCCCD', 'qb_real_cx')
      CALL CHKR('FLOAT(2**24+1)', FLOAT(I), '4B800000', 'qb_float')
      CALL CHKR('SNGL(0.1D0)', SNGL(E), '3DCCCCCD', 'qb_sngl')
      CALL CHKD('DBLE(2**24+1)', DBLE(I), '4170000010000000',
     &          'qb_dble_i')
      CALL CHKD('DBLE(0.1)', DBLE(TENTH), '3FB99999A0000000',
     &          'qb_dble_r')
      CALL CHKD('DBLE(-0.0D0)', DBLE(DMZ), '8000000000000000',
     &          'qb_dble_d')
      CALL CHKD('DBLE(Z)', DBLE(Z), 'C00D9999A0000000', 'qb_dble_cx')
      CALL CHKC('CMPLX(-7)', CMPLX(J), 'C0E00000', '00000000',
     &          'qb_cmplx_i')
      CALL CHKC('CMPLX(-0.0)', CMPLX(MZ), '80000000', '00000000',
     &          'qb_cmplx_r')
      CALL CHKC('CMPLX(0.1D0)', CMPLX(E), '3DCCCCCD', '00000000',
     &          'qb_cmplx_d')
      CALL CHKC('CMPLX(Z)', CMPLX(Z), 'C06CCCCD', '3F800000',
     &          'qb_cmplx_cx')
      CALL CHKC('CMPLX(1, 2)', CMPLX(1, 2), '3F800000', '40000000',
     &          'qb_cmplx_i_i')
      CALL CHKC('CMPLX(1.5, -0.0)', CMPLX(1.5, MZ), '3FC00000',
     &          '80000000', 'qb_cmplx_r_r')
      CALL CHKC('CMPLX(0.1D0, -2.9D0)', CMPLX(E, D), '3DCCCCCD',
     &          'C039999A', 'qb_cmplx_d_d')
      CALL CHKH('CHAR(200)', CHAR(200), 200, 'qb_char')
C     A byte above 127 has a negative code and orders below 'A'.
      CALL CHKI('ICHAR(byte 200)', ICHAR(B), -56, 'qb_ichar')
      CALL CHKI('ICHAR(''A'')', ICHAR('A'), 65, 'qb_ichar')
      CALL CHKL('LLT(byte 200, ''A'')', LLT(B, 'A'), .TRUE., 'qb_llt')
      CALL CHKL('LGE(''A'', byte 200)', LGE('A', B), .TRUE., 'qb_lge')
      CALL CHKL('LGT(byte 200, ''A'')', LGT(B, 'A'), .FALSE., 'qb_lgt')
      CALL CHKL('LLE(''ABC'', ''ABC  '')', LLE('ABC', 'ABC  '), .TRUE.,
     &          'qb_lle')
C     Truncation and rounding.
      CALL CHKR('AINT(2.9)', AINT(X), '40000000', 'qb_aint')
      CALL CHKD('AINT(-2.9D0)', AINT(D), 'C000000000000000', 'qb_dint')
      CALL CHKD('DINT(-2.9D0)', DINT(D), 'C000000000000000', 'qb_dint')
      CALL CHKR('ANINT(-0.0)', ANINT(MZ), '00000000', 'qb_anint')
      CALL CHKD('ANINT(0.5-2**-54)', ANINT(DHALF), '3FF0000000000000',
     &          'qb_dnint')
      CALL CHKD('DNINT(0.5-2**-54)', DNINT(DHALF), '3FF0000000000000',
     &          'qb_dnint')
      CALL CHKI('NINT(NaN)', NINT(RNAN), IMIN, 'qb_nint')
      CALL CHKI('NINT(2.5)', NINT(2.5), 3, 'qb_nint')
      CALL CHKI('NINT(0.5-2**-54)', NINT(DHALF), 0, 'qb_idnint')
      CALL CHKI('IDNINT(-2.9D0)', IDNINT(D), -3, 'qb_idnint')
C     Absolute values keep the sign of -0.0.
      CALL CHKI('ABS(-7)', ABS(J), 7, 'qb_iabs')
      CALL CHKR('ABS(-0.0)', ABS(MZ), '80000000', 'qb_abs')
      CALL CHKD('ABS(-0.0D0)', ABS(DMZ), '8000000000000000', 'qb_dabs')
      CALL CHKR('ABS((3,4))', ABS((3.0, 4.0)), '40A00000', 'qb_cabs')
      CALL CHKI('IABS(-2**31)', IABS(IMIN), IMIN, 'qb_iabs')
      CALL CHKD('DABS(-2.9D0)', DABS(D), '4007333333333333', 'qb_dabs')
      CALL CHKR('CABS((-4,0))', CABS(W), '40800000', 'qb_cabs')
C     Remainders: AMOD(1.0, 0.1) is -2**-26.
      CALL CHKI('MOD(7, -3)', MOD(7, -3), 1, 'qb_mod')
      CALL CHKI('MOD(-2**31, 3)', MOD(IMIN, 3), -2, 'qb_mod')
      CALL CHKR('MOD(1.0, 0.1)', MOD(ONE, TENTH), 'B2800000', 'qb_amod')
      CALL CHKR('AMOD(1.0, 0.1)', AMOD(ONE, TENTH), 'B2800000',
     &          'qb_amod')
      CALL CHKD('MOD(-7.5D0, 2D0)', MOD(-7.5D0, 2D0),
     &          'BFF8000000000000', 'qb_dmod')
      CALL CHKD('DMOD(7.5D0, 2D0)', DMOD(7.5D0, 2D0),
     &          '3FF8000000000000', 'qb_dmod')
C     Sign transfer: -0.0 counts as not negative.
      CALL CHKR('SIGN(1.0, -0.0)', SIGN(ONE, MZ), '3F800000', 'qb_sign')
      CALL CHKI('SIGN(-7, 0)', SIGN(J, 0), 7, 'qb_isign')
      CALL CHKD('SIGN(1D0, -0D0)', SIGN(1D0, DMZ), '3FF0000000000000',
     &          'qb_dsign')
      CALL CHKI('ISIGN(-2**31, 1)', ISIGN(IMIN, 1), IMIN, 'qb_isign')
      CALL CHKD('DSIGN(-2.9D0, 1D0)', DSIGN(D, 1D0), '4007333333333333',
     &          'qb_dsign')
      CALL CHKR('DIM(5.0, 3.0)', DIM(5.0, 3.0), '40000000', 'qb_dim')
      CALL CHKI('DIM(-7, -9)', DIM(J, -9), 2, 'qb_idim')
      CALL CHKD('DIM(1D0, 3D0)', DIM(1D0, 3D0), '0000000000000000',
     &          'qb_ddim')
      CALL CHKI('IDIM(2**31-1, -1)', IDIM(IMAX, -1), IMIN, 'qb_idim')
      CALL CHKD('DDIM(3D0, 1D0)', DDIM(3D0, 1D0), '4000000000000000',
     &          'qb_ddim')
      CALL CHKD('DPROD(0.1, 0.1)', DPROD(TENTH, TENTH),
     &          '3F847AE151EB8520', 'qb_dprod')
C     Maximum and minimum: equal operands give the first, a NaN the
C     second; three or more operands fold from the left.
      CALL CHKR('MAX(-0.0, 0.0)', MAX(MZ, PZ), '80000000', 'qb_amax1')
      CALL CHKR('MAX(0.0, -0.0)', MAX(PZ, MZ), '00000000', 'qb_amax1')
      CALL CHKR('MAX(1.0, NaN)', MAX(ONE, RNAN), '7FC00000', 'qb_amax1')
      CALL CHKR('MAX(NaN, 1.0)', MAX(RNAN, ONE), '3F800000', 'qb_amax1')
      CALL CHKI('MAX(1, 5, 3, 2)', MAX(1, 5, 3, 2), 5,
     &          'qb_max0 qb_max0 qb_max0')
      CALL CHKD('MAX(-2.9D0, 0.1D0)', MAX(D, E), '3FB999999999999A',
     &          'qb_dmax1')
      CALL CHKI('MAX0(-7, 3)', MAX0(J, 3), 3, 'qb_max0')
      CALL CHKR('AMAX1 of 8', AMAX1(R(1), R(2), R(3), R(4), R(5),
     &          R(6), R(7), R(8)), '41000000', 'qb_amax1 qb_amax1 '
     &          // 'qb_amax1 qb_amax1 qb_amax1 qb_amax1 qb_amax1')
      CALL CHKD('DMAX1(-2.9D0, 0.1D0, -0D0)', DMAX1(D, E, DMZ),
     &          '3FB999999999999A', 'qb_dmax1 qb_dmax1')
      CALL CHKR('AMAX0(2**24+1, 2**24)', AMAX0(I, 16777216),
     &          '4B800000', 'qb_amax0')
      CALL CHKR('AMAX0(1, 9, 3)', AMAX0(1, 9, 3), '41100000',
     &          'qb_max0 qb_amax0')
      CALL CHKI('MAX1(2.9, 2.1)', MAX1(X, 2.1), 2, 'qb_max1')
      CALL CHKI('MAX1(NaN, 3.9)', MAX1(RNAN, 3.9), 3, 'qb_max1')
      CALL CHKI('MAX1(1.5, 7.9, 2.0)', MAX1(1.5, 7.9, 2.0), 7,
     &          'qb_amax1 qb_max1')
      CALL CHKR('MIN(-0.0, 0.0)', MIN(MZ, PZ), '80000000', 'qb_amin1')
      CALL CHKR('MIN(0.0, -0.0)', MIN(PZ, MZ), '00000000', 'qb_amin1')
      CALL CHKI('MIN(5, 1, 3)', MIN(5, 1, 3), 1, 'qb_min0 qb_min0')
      CALL CHKD('MIN(-2.9D0, 0.1D0)', MIN(D, E), 'C007333333333333',
     &          'qb_dmin1')
      CALL CHKI('MIN0(-2**31, 2**31-1)', MIN0(IMIN, IMAX), IMIN,
     &          'qb_min0')
      CALL CHKR('AMIN1(3.0, 2.0, 1.0)', AMIN1(3.0, 2.0, 1.0),
     &          '3F800000', 'qb_amin1 qb_amin1')
      CALL CHKD('DMIN1(-2.9D0, 0.1D0)', DMIN1(D, E), 'C007333333333333',
     &          'qb_dmin1')
      CALL CHKR('AMIN0(-5, 2)', AMIN0(-5, 2), 'C0A00000', 'qb_amin0')
      CALL CHKR('AMIN0(4, 2, 8)', AMIN0(4, 2, 8), '40000000',
     &          'qb_min0 qb_amin0')
      CALL CHKI('MIN1(-2.5, -2.7)', MIN1(-2.5, -2.7), -2, 'qb_min1')
      CALL CHKI('MIN1(2.9, 2.1, 5.0)', MIN1(X, 2.1, 5.0), 2,
     &          'qb_amin1 qb_min1')
C     Characters and complex parts.
      CALL CHKI('LEN(LINE)', LEN(LINE), 8, 'qb_len')
      CALL CHKI('INDEX(''ABCABC'', ''CA'')', INDEX('ABCABC', 'CA'), 3,
     &          'qb_index')
      CALL CHKI('INDEX(LINE, ''END'')', INDEX(LINE, 'END'), 6,
     &          'qb_index')
      CALL CHKR('AIMAG(Z)', AIMAG(Z), '3F800000', 'qb_aimag')
      CALL CHKC('CONJG((1.0, 0.0))', CONJG(CMPLX(ONE, PZ)), '3F800000',
     &          '80000000', 'qb_cmplx_r_r qb_conjg')
C     Elementary functions: REAL ones are the double-precision routine
C     of the widened operand, rounded once.
      CALL CHKRV('SQRT(2.9)', SQRT(X), LMR('SQRT', X), 'qb_sqrt')
      CALL CHKDV('SQRT(0.1D0)', SQRT(E), LMDX('SQRT', E), 'qb_dsqrt')
      CALL CHKC('SQRT((-4,0))', SQRT(W), '00000000', '40000000',
     &          'qb_csqrt')
      CALL CHKDV('DSQRT(0.1D0)', DSQRT(E), LMDX('SQRT', E), 'qb_dsqrt')
      CALL CHKC('CSQRT((-4,0))', CSQRT(W), '00000000', '40000000',
     &          'qb_csqrt')
      CALL CHKRV('EXP(2.9)', EXP(X), LMR('EXP', X), 'qb_exp')
      CALL CHKDV('EXP(0.1D0)', EXP(E), LMDX('EXP', E), 'qb_dexp')
      CALL CHKCV('EXP(Z)', EXP(Z), QC('CEXP', Z), 'qb_cexp')
      CALL CHKDV('DEXP(0.1D0)', DEXP(E), LMDX('EXP', E), 'qb_dexp')
      CALL CHKCV('CEXP(Z)', CEXP(Z), QC('CEXP', Z), 'qb_cexp')
      CALL CHKRV('LOG(2.9)', LOG(X), LMR('LOG', X), 'qb_alog')
      CALL CHKDV('LOG(0.1D0)', LOG(E), LMDX('LOG', E), 'qb_dlog')
      CALL CHKCV('LOG(Z)', LOG(Z), QC('CLOG', Z), 'qb_clog')
      CALL CHKRV('ALOG(2.9)', ALOG(X), LMR('LOG', X), 'qb_alog')
      CALL CHKDV('DLOG(0.1D0)', DLOG(E), LMDX('LOG', E), 'qb_dlog')
      CALL CHKCV('CLOG(Z)', CLOG(Z), QC('CLOG', Z), 'qb_clog')
      CALL CHKRV('LOG10(2.9)', LOG10(X), LMR('LOG10', X), 'qb_alog10')
      CALL CHKDV('LOG10(0.1D0)', LOG10(E), LMDX('LOG10', E),
     &           'qb_dlog10')
      CALL CHKRV('ALOG10(2.9)', ALOG10(X), LMR('LOG10', X),
     &           'qb_alog10')
      CALL CHKDV('DLOG10(0.1D0)', DLOG10(E), LMDX('LOG10', E),
     &           'qb_dlog10')
      CALL CHKRV('SIN(2.9)', SIN(X), LMR('SIN', X), 'qb_sin')
      CALL CHKDV('SIN(0.1D0)', SIN(E), LMDX('SIN', E), 'qb_dsin')
      CALL CHKCV('SIN(Z)', SIN(Z), QC('CSIN', Z), 'qb_csin')
      CALL CHKDV('DSIN(0.1D0)', DSIN(E), LMDX('SIN', E), 'qb_dsin')
      CALL CHKCV('CSIN(Z)', CSIN(Z), QC('CSIN', Z), 'qb_csin')
      CALL CHKRV('COS(2.9)', COS(X), LMR('COS', X), 'qb_cos')
      CALL CHKDV('COS(0.1D0)', COS(E), LMDX('COS', E), 'qb_dcos')
      CALL CHKCV('COS(Z)', COS(Z), QC('CCOS', Z), 'qb_ccos')
      CALL CHKDV('DCOS(0.1D0)', DCOS(E), LMDX('COS', E), 'qb_dcos')
      CALL CHKCV('CCOS(Z)', CCOS(Z), QC('CCOS', Z), 'qb_ccos')
      CALL CHKRV('TAN(2.9)', TAN(X), LMR('TAN', X), 'qb_tan')
      CALL CHKDV('TAN(0.1D0)', TAN(E), LMDX('TAN', E), 'qb_dtan')
      CALL CHKDV('DTAN(0.1D0)', DTAN(E), LMDX('TAN', E), 'qb_dtan')
      CALL CHKRV('ASIN(0.1)', ASIN(TENTH), LMR('ASIN', TENTH),
     &           'qb_asin')
      CALL CHKDV('ASIN(0.1D0)', ASIN(E), LMDX('ASIN', E), 'qb_dasin')
      CALL CHKDV('DASIN(0.1D0)', DASIN(E), LMDX('ASIN', E), 'qb_dasin')
      CALL CHKRV('ACOS(0.1)', ACOS(TENTH), LMR('ACOS', TENTH),
     &           'qb_acos')
      CALL CHKDV('ACOS(0.1D0)', ACOS(E), LMDX('ACOS', E), 'qb_dacos')
      CALL CHKDV('DACOS(0.1D0)', DACOS(E), LMDX('ACOS', E), 'qb_dacos')
      CALL CHKRV('ATAN(2.9)', ATAN(X), LMR('ATAN', X), 'qb_atan')
      CALL CHKDV('ATAN(0.1D0)', ATAN(E), LMDX('ATAN', E), 'qb_datan')
      CALL CHKDV('DATAN(0.1D0)', DATAN(E), LMDX('ATAN', E), 'qb_datan')
      CALL CHKRV('ATAN2(1.0, 2.9)', ATAN2(ONE, X), LMR2(ONE, X),
     &           'qb_atan2')
      CALL CHKDV('ATAN2(0.1D0, -2.9D0)', ATAN2(E, D), LMD2(E, D),
     &           'qb_datan2')
      CALL CHKDV('DATAN2(0.1D0, -2.9D0)', DATAN2(E, D), LMD2(E, D),
     &           'qb_datan2')
      CALL CHKRV('SINH(2.9)', SINH(X), LMR('SINH', X), 'qb_sinh')
      CALL CHKDV('SINH(0.1D0)', SINH(E), LMDX('SINH', E), 'qb_dsinh')
      CALL CHKDV('DSINH(0.1D0)', DSINH(E), LMDX('SINH', E), 'qb_dsinh')
      CALL CHKRV('COSH(2.9)', COSH(X), LMR('COSH', X), 'qb_cosh')
      CALL CHKDV('COSH(0.1D0)', COSH(E), LMDX('COSH', E), 'qb_dcosh')
      CALL CHKDV('DCOSH(0.1D0)', DCOSH(E), LMDX('COSH', E), 'qb_dcosh')
      CALL CHKRV('TANH(2.9)', TANH(X), LMR('TANH', X), 'qb_tanh')
      CALL CHKDV('TANH(0.1D0)', TANH(E), LMDX('TANH', E), 'qb_dtanh')
      CALL CHKDV('DTANH(0.1D0)', DTANH(E), LMDX('TANH', E), 'qb_dtanh')
      CALL UNITS
      CALL CHKEND('intrinsics.f')
      END
C     References in a subroutine and a function of their own, across
C     continuation lines, beside constants and a comment that name
C     intrinsics, and an intrinsic passed as an argument, which stays
C     the compiler's.
      SUBROUTINE UNITS
      INTRINSIC SQRT
      REAL X, Y, HALF, APPLY, TWICE, MZERO
      CHARACTER*12 TEXT
      HALF = 0.5
      X = AMOD(5.0,
C       (a comment between continuation lines: ABS(X))
     &         2.0) + HALF
      CALL CHKR('AMOD across lines', X, '3FC00000', 'qb_amod')
      TEXT = 'MAX(1.0, 2.)'
      Y = TWICE(MZERO())
      CALL CHKR('TWICE(-0.0)', Y, '80000000', 'qb_amax1 qb_amax1')
      CALL CHKR('SQRT passed', APPLY(SQRT, 4.0), '40000000', '')
      WRITE (TEXT, 100) 1
  100 FORMAT (4HIT'S, I2, 6H INDEX)
      CALL CHKI('INDEX in a FORMAT', INDEX(TEXT, 'INDEX'), 8,
     &          'qb_index')
      END
      REAL FUNCTION TWICE(A)
      REAL A
      TWICE = MAX(A, 0.0, A)
      END
      REAL FUNCTION MZERO()
      MZERO = -0.0
      END
      REAL FUNCTION APPLY(F, A)
      REAL F, A
      APPLY = F(A)
      END
