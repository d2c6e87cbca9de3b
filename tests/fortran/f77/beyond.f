C     SPDX-License-Identifier: MIT
C     Fixed form beyond Fortran 77, as current code has it: Fortran 90
C     statements (an allocatable array, an interface block, a procedure
C     pointer) among references the library still serves, and intrinsics
C     of Fortran 90 and GNU Fortran's DOUBLE COMPLEX extensions that the
C     file defines no function of: those stay GNU Fortran's and the
C     program links. Its own GAMMA, in the same file, is still its own.
C     A name of an INTRINSIC statement is the library's, but where the
C     unit passes it as an argument.
      PROGRAM BEYOND
      REAL X
      REAL, ALLOCATABLE :: W(:)
      DOUBLE COMPLEX Z
      CHARACTER*8 S
      INTERFACE
         REAL FUNCTION TWICE(A)
         REAL A
         END FUNCTION TWICE
      END INTERFACE
      PROCEDURE(TWICE), POINTER :: P
      X = 1.0
      ALLOCATE(W(2))
      W(1) = AMOD(X, 0.1)
      CALL CHKR('AMOD beside ALLOCATE', W(1), 'B2800000', 'qb_amod')
      DEALLOCATE(W)
      P => TWICE
      CALL CHKR('through a procedure pointer', P(-1.5), '40400000',
     &          'qb_abs')
      CALL CHKR('EPSILON, GNU Fortran''s', EPSILON(X), '34000000', '')
      S = 'AB'
      CALL CHKI('LEN_TRIM, GNU Fortran''s', LEN_TRIM(S), 2, '')
      Z = DCMPLX(1.0D0, -2.0D0)
      CALL CHKD('DIMAG of DCMPLX, GNU Fortran''s', DIMAG(Z),
     &          'C000000000000000', '')
      CALL CHKR('the program''s GAMMA', GAMMA(4.0), '40000000',
     &          'qb_sqrt')
      CALL DECL(-3.0)
      CALL CHKEND('beyond.f')
      END
      REAL FUNCTION TWICE(A)
      TWICE = 2.0 * ABS(A)
      END
      REAL FUNCTION GAMMA(X)
      GAMMA = SQRT(X)
      END
      SUBROUTINE DECL(X)
      REAL X, APPLY
      INTRINSIC ABS, EPSILON,
     &          SQRT
      CALL CHKR('ABS of an INTRINSIC statement', ABS(X), '40400000',
     &          'qb_abs')
      CALL CHKR('SQRT of one, passed', APPLY(SQRT, 4.0), '40000000', '')
      END
      REAL FUNCTION APPLY(F, X)
      REAL F, X
      EXTERNAL F
      APPLY = F(X)
      END
