! SPDX-License-Identifier: MIT
! A Fortran 77 program in free form: & continuations, ! comments, ';'
! between statements, labels, lower case, long names.
program free_form_program
  real :: x, quite_a_long_name_for_a_variable_of_the_program = 2.0
  character(len=20) :: s
  x = amod(5.0, &   ! sqrt(x) is no reference in a comment
           3.0) ; call chkr('continued, then ;', x, '40000000', 'qb_amod')
  s = 'abs(x) and &
      &nint(y)'
  call chki('a continued constant', index(s, 'nint'), 12, 'qb_index')
  goto 10
  x = 0.0
10 call chkr('a label, a long name', &
       sign(quite_a_long_name_for_a_variable_of_the_program, -1.0), &
       'C0000000', 'qb_sign')
  call chkend('free.f90')
end program free_form_program
