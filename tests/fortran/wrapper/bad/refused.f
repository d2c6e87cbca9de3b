C     SPDX-License-Identifier: MIT
      PROGRAM REFUSE
      X = 'not closed
      END
