C     SPDX-License-Identifier: MIT
C     Preprocessed (.F): the preparation reads what the preprocessor
C     gives; ANINT(-0.0) is +0.0 in libquelbin, -0.0 in GNU Fortran.
      SUBROUTINE PREPRO
      REAL Z
#ifdef BITS_OF_ANINT
      Z = -0.0
      WRITE (*, '(A, 1X, Z8.8)') 'ANINT(-0.0), preprocessed', ANINT(Z)
#else
      PRINT *, 'BITS_OF_ANINT is not defined'
#endif
      END
