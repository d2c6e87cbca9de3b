C     SPDX-License-Identifier: MIT
C     A function of the program named as one of GNU Fortran's intrinsics
C     (and not Fortran 77's): GAMMA(2.0) is +2.0 here (SIGN of -0.0 counts
C     it as positive in libquelbin), where GNU Fortran's would be 1.0.
      REAL FUNCTION GAMMA(X)
      REAL X, Z
      Z = -0.0
      GAMMA = SIGN(X, Z)
      END
