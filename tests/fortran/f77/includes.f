C     SPDX-License-Identifier: MIT
C     An include chain with an intrinsic in each file: inc/first.inc
C     (beside this file), which includes second.inc (found in the -I
C     directory inc/more), and a unit of its own in an included file,
C     whose prepared copy is written beside the prepared program.
      PROGRAM INCLS
      INCLUDE 'inc/first.inc'
      CALL CHKR('in this file', ABS(-X), '3F800000', 'qb_abs')
      CALL UNITIN(4.0)
      CALL CHKEND('includes.f')
      END
      INCLUDE 'inc/unit.inc'
