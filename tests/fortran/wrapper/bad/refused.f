      PROGRAM REFUSE
      X = 'not closed
      END
