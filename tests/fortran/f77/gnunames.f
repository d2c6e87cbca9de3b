C     SPDX-License-Identifier: MIT
C     Functions of the program named as GNU Fortran's own intrinsics that
C     Fortran 77 does not have: the program's are called (the command makes
C     them EXTERNAL where they are called), as each one's call of an
C     entry point shows; GNU Fortran's GAMMA(4.0) would be 6.0, ERF(-0.5)
C     negative. A unit that declares the name INTRINSIC gets GNU Fortran's.
      PROGRAM GNUNAM
      DOUBLE PRECISION DGAMMA
      REAL R(2)
      DATA R /-1.5, 2.0/
      CALL CHKR('the program''s GAMMA', GAMMA(4.0), '40000000',
     &          'qb_sqrt')
      CALL CHKR('the program''s ERF', ERF(-0.5), '3F000000', 'qb_abs')
      CALL CHKD('the program''s DGAMMA, typed', DGAMMA(9.0D0),
     &          '4008000000000000', 'qb_dsqrt')
      CALL CHKR('the program''s SUM', SUM(R, 2), '40600000',
     &          'qb_abs qb_abs')
      CALL GNUS
      CALL CHKEND('gnunames.f')
      END
      REAL FUNCTION GAMMA(X)
      GAMMA = SQRT(X)
      END
      REAL FUNCTION ERF(X)
      ERF = ABS(X)
      END
      DOUBLE PRECISION FUNCTION DGAMMA(X)
      DOUBLE PRECISION X
      DGAMMA = DSQRT(X)
      END
      REAL FUNCTION SUM(A, N)
      REAL A(N)
      SUM = ABS(A(1)) + ABS(A(2))
      END
      SUBROUTINE GNUS
      INTRINSIC GAMMA
      CALL CHKR('GAMMA declared INTRINSIC', GAMMA(2.0), '3F800000', '')
      END
