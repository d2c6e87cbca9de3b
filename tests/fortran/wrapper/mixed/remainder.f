C     SPDX-License-Identifier: MIT
C     AMOD for a C caller: the bits show whose AMOD it is.
      SUBROUTINE REMAIN(X, Y, R)
      REAL X, Y, R
      R = AMOD(X, Y)
      END
