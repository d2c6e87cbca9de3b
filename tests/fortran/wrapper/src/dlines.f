C     SPDX-License-Identifier: MIT
C     Compiled with -fd-lines-as-code: the D line is code, and its DNINT
C     of the DOUBLE PRECISION below 0.5 nearest to it is 1 in libquelbin,
C     0 in GNU Fortran.
      SUBROUTINE DLINES
      DOUBLE PRECISION H
      H = 0.5D0 - 2.0D0**(-54)
D     WRITE (*, '(A, 1X, Z16.16)') 'DNINT on a D line', DNINT(H)
      END
