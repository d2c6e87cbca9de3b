#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Prints the constants of quelbin/crmath/accurate.cpp: each value as a Wide,
# its 192-bit fraction truncated (a relative error below 2^-191), computed
# with mpmath at 400 bits. Run: python3 tools/crmath-tables/accurate_constants.py
import mpmath

mpmath.mp.prec = 400


def wide(value):
    """The Wide initializer of a nonzero value."""
    value = mpmath.mpf(value)
    negative = value < 0
    value = abs(value)
    mantissa, exponent = mpmath.frexp(value)   # value = mantissa * 2^exponent, mantissa in [1/2, 1)
    m = int(mpmath.floor(mantissa * mpmath.mpf(2) ** 192))
    words = [(m >> 128) & (2**64 - 1), (m >> 64) & (2**64 - 1), m & (2**64 - 1)]
    return "{%s, %d, {0x%016xu, 0x%016xu, 0x%016xu}}" % (
        "true" if negative else "false", exponent, *words)


def table(name, values):
    print("constexpr Wide %s[] = {" % name)
    for v in values:
        print("    %s," % (wide(v) if v != 0 else "{false, 0, {0, 0, 0}}"))
    print("};")


for name, value in [("ln2", mpmath.log(2)), ("inverse_ln2", 1 / mpmath.log(2)),
                    ("inverse_ln10", 1 / mpmath.log(10)), ("half_pi", mpmath.pi / 2)]:
    print("constexpr Wide %s = %s;" % (name, wide(value)))
# log(j/32) for j = 22 ... 46, the points of the logarithm's reduction
table("log_of_point", [mpmath.log(mpmath.mpf(j) / 32) for j in range(22, 47)])
# atan(j/16) for j = 0 ... 16, the points of the arctangent's reduction
table("atan_of_point", [mpmath.atan(mpmath.mpf(j) / 16) for j in range(17)])
# 1/n for n = 1 ... 40, the coefficients of the series (index 0 unused)
table("inverse_of", [0] + [1 / mpmath.mpf(n) for n in range(1, 41)])
