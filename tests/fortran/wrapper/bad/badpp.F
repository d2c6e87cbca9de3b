C     SPDX-License-Identifier: MIT
      PROGRAM BADPP
#define TWO 2.0
      X = SQRT(TWO)
      Y = X + 'not a number'
      END
