C     SPDX-License-Identifier: MIT
C     Prepared with --compiler-csqrt (quelbin-gfortran's default): CSQRT,
C     and SQRT of a COMPLEX operand, are the compiler's, whose imaginary
C     part near the positive real axis the library's CSQRT gives as 0;
C     SQRT and DSQRT of REAL and DOUBLE PRECISION operands still call
C     the library's entry points.
      PROGRAM CSQ
      COMPLEX Z, GFCSQRT
      REAL LMR
      DOUBLE PRECISION LMDX
      REAL X
      DOUBLE PRECISION D
      Z = (4.0, 1.0E-4)
      X = 2.9
      D = 2.9D0
      CALL CHKCV('CSQRT((4, 1E-4)), the compiler''s', CSQRT(Z),
     &           GFCSQRT(Z), '')
      CALL CHKCV('SQRT((4, 1E-4)), the compiler''s', SQRT(Z),
     &           GFCSQRT(Z), '')
      CALL CHKRV('SQRT(2.9), the library''s', SQRT(X), LMR('SQRT', X),
     &           'qb_sqrt')
      CALL CHKDV('SQRT(2.9D0), the library''s', SQRT(D),
     &           LMDX('SQRT', D), 'qb_dsqrt')
      CALL CHKEND('csqrt.f')
      END
