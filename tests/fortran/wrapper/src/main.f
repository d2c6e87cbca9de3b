C     SPDX-License-Identifier: MIT
C     A Fortran 77 program built unchanged through quelbin-gfortran: each
C     line it prints is a result on which libquelbin and GNU Fortran's own
C     intrinsics differ, so the bits show whose it is (expected.txt).
      PROGRAM BITS
      REAL X, Y
      INCLUDE 'params.inc'
      X = 1.0
      Y = 0.1
      WRITE (*, 10) 'AMOD(1.0, 0.1) in the main program', AMOD(X, Y)
      WRITE (*, 11) 'ICHAR(CHAR(200)) in an included file', ICODE
C     GAMMA is the program's own (special.f), not GNU Fortran's.
      WRITE (*, 10) 'GAMMA(2.0), the program''s own', GAMMA(2.0)
      CALL FREESB
      CALL PREPRO
      CALL DLINES
   10 FORMAT (A, 1X, Z8.8)
   11 FORMAT (A, 1X, Z8.8)
      END
