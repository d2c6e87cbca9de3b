C     SPDX-License-Identifier: MIT
      PROGRAM BAD
      INCLUDE 'bad.inc'
      X = SQRT(2.0)
      Y = X + 'not a number'
      END
