C     SPDX-License-Identifier: MIT
C     D lines: comments with -fd-lines-as-comments, code with
C     -fd-lines-as-code (and quelbin-f77-use --d-lines-as-code); the
C     program says which.
      PROGRAM DLINES
      LOGICAL CODE
      CODE = .FALSE.
D     CODE = .TRUE.
      IF (CODE) THEN
D       CALL CHKR('a D line as code', ABS(-2.0), '40000000', 'qb_abs')
        PRINT '(A)', 'D lines as code'
      ELSE
        PRINT '(A)', 'D lines as comments'
      END IF
      CALL CHKR('after the D lines', SQRT(4.0), '40000000', 'qb_sqrt')
      CALL CHKEND('dlines.f')
      END
