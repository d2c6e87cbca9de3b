C     SPDX-License-Identifier: MIT
C     A main program without a PROGRAM statement, its units after it,
C     sequence fields in columns 73 to 80 that name intrinsics, a
C     character constant continued across lines, a BLOCK DATA unit,
C     ENTRY, a statement function and a CHARACTER function.
      REAL X, Y, R(16), SQ, A, HALVE, THIRD                             SQRT(X)
      CHARACTER*1 UPPER                                                 ABS(X)  
      CHARACTER*30 TEXT
      COMMON /SHARED/ X
      DATA R /9.0, 3.0, 14.0, 1.0, 16.0, 2.0, 5.0, 7.0, 12.0, 4.0,
     &        6.0, 8.0, 10.0, 11.0, 13.0, 15.0/
      SQ(A) = SQRT(A) + 1.0
      CALL CHKR('BLOCK DATA value', X, '40000000', '')
      Y = ABS(-X)                                                       SQRT(X)
      CALL CHKR('ABS beside a sequence field', Y, '40000000', 'qb_abs')
      Y = X**2 + 2.0**(-1)
      CALL CHKR('** stays with the compiler', Y, '40900000', '')
      CALL CHKR('AMAX1 of 16', AMAX1(R(1), R(2), R(3), R(4), R(5), R(6),
     &          R(7), R(8), R(9), R(10), R(11), R(12), R(13), R(14),
     &          R(15), R(16)), '41800000', 'qb_amax1 qb_amax1 qb_amax1 '
     &          // 'qb_amax1 qb_amax1 qb_amax1 qb_amax1 qb_amax1 '
     &          // 'qb_amax1 qb_amax1 qb_amax1 qb_amax1 qb_amax1 '
     &          // 'qb_amax1 qb_amax1')
      CALL CHKR('a statement function', SQ(4.0), '40400000', 'qb_sqrt')
      CALL CHKH('a CHARACTER function', UPPER('q'), 81,
     &          'qb_ichar qb_char')
      TEXT = 'NOT A REFERENCE: SQRT(X), MAX(
     &A, B)'
      CALL CHKI('INDEX of a continued constant', INDEX(TEXT, 'MAX('),
     &          27, 'qb_index')
      CALL CHKR('a FUNCTION', HALVE(3.0), '3FC00000', 'qb_amax1')
      CALL CHKR('its ENTRY', THIRD(3.0), '3F800000', 'qb_amin1')
      CALL CHKEND('units.f')
      END
      BLOCK DATA INIT
      COMMON /SHARED/ X
      DATA X /2.0/
      END
      CHARACTER*1 FUNCTION UPPER(C)
      CHARACTER*1 C
      UPPER = CHAR(ICHAR(C) - 32)
      END
      REAL FUNCTION HALVE(V)
      REAL THIRD
      HALVE = MAX(V / 2.0, 0.0)
      RETURN
      ENTRY THIRD(V)
      THIRD = MIN(V / 3.0, 5.0)
      END
