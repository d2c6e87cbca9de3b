/* SPDX-License-Identifier: MIT */
/* The plain loop of power_loop.c, compiled into bench_power as c_loop_power. */
#define POWER_LOOP_NAME c_loop_power
#include "power_loop.c"
