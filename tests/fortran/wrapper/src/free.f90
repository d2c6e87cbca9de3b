! SPDX-License-Identifier: MIT
! Free form: ABS(-0.0) keeps its sign in libquelbin, not in GNU Fortran.
subroutine freesb
  real :: z
  z = -0.0
  write (*, '(a, 1x, z8.8)') 'ABS(-0.0) in free form', &
                             abs(z)   ! continued
end subroutine freesb
