// SPDX-License-Identifier: MIT
// A shared library that stands between a program and libquelbin: it defines
// every entry point, writes its name into a log, and calls the library's own
// (found with dlsym(RTLD_NEXT), so this library must come first in the search
// order: link the program with it ahead of -lquelbin, or LD_PRELOAD it).
// Only the program's own calls are logged, not those the library makes to its
// own entry points (CSQRT and CLOG call qb_cabs). The Fortran 77 tests read
// the log after each reference, so that a reference the compiler kept for
// itself, or one that called other entry points than it should, fails.
//
//   qbtest_take_log(buffer, length)  the names called since the last take,
//                                    blank-separated and blank-padded; clears it
//   qbtest_quiet(on)                 while on, calls are not logged

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "quelbin.h"

namespace {

char call_log[4096];
size_t log_used = 0;
bool quiet = false;
int depth = 0;   // entry points running: a call made at depth 0 is the program's

// Counts the entry points running while it lives.
struct Running {
    Running() { ++depth; }
    ~Running() { --depth; }
};

void record(const char *name) {
    if (quiet || depth > 0) return;
    size_t n = std::strlen(name);
    if (log_used + n + 1 >= sizeof call_log) {
        std::fprintf(stderr, "counter: the call log is full (take it after each reference)\n");
        std::abort();
    }
    if (log_used > 0) call_log[log_used++] = ' ';
    std::memcpy(call_log + log_used, name, n);
    log_used += n;
}

void *next(const char *name) {
    void *f = dlsym(RTLD_NEXT, name);
    if (f == nullptr) {
        std::fprintf(stderr, "counter: %s not found after this library\n", name);
        std::abort();
    }
    return f;
}

}  // namespace

extern "C" {

void qbtest_take_log(char *buffer, int length) {
    if (length < 0) length = 0;
    size_t room = static_cast<size_t>(length);
    if (log_used > room) {
        std::fprintf(stderr, "counter: a log of %zu characters for a buffer of %d\n", log_used, length);
        std::abort();
    }
    std::memcpy(buffer, call_log, log_used);
    std::memset(buffer + log_used, ' ', room - log_used);
    log_used = 0;
}

void qbtest_quiet(int on) { quiet = on != 0; }

// Parameters (P), by-reference parameters (R) and arguments (A) of one type
// code; h is CHAR's result storage.
#define P_i(x) int x
#define P_r(x) float x
#define P_d(x) double x
#define P_c(x) complex_struct x
#define P_s(x) const char *x##_base, int x##_length
#define P_h(x) char *x##_base, int x##_length
#define R_i(x) const int *x
#define R_r(x) const float *x
#define R_d(x) const double *x
#define R_c(x) const complex_struct *x
#define R_s(x) P_s(x)
#define R_h(x) P_h(x)
#define A_i(x) x
#define A_r(x) x
#define A_d(x) x
#define A_c(x) x
#define A_s(x) x##_base, x##_length
#define A_h(x) x##_base, x##_length
#define P(code, x) P_##code(x)
#define R(code, x) R_##code(x)
#define A(code, x) A_##code(x)

// Every operand list of entry_points.def, applied to one of P, R and A.
#define OPS_i(M) M(i, a)
#define OPS_r(M) M(r, a)
#define OPS_d(M) M(d, a)
#define OPS_c(M) M(c, a)
#define OPS_s(M) M(s, a)
#define OPS_si(M) M(h, a), M(i, b)
#define OPS_ii(M) M(i, a), M(i, b)
#define OPS_rr(M) M(r, a), M(r, b)
#define OPS_dd(M) M(d, a), M(d, b)
#define OPS_ss(M) M(s, a), M(s, b)
#define OPS_ri(M) M(r, a), M(i, b)
#define OPS_di(M) M(d, a), M(i, b)
#define OPS_ci(M) M(c, a), M(i, b)
#define OPS_ir(M) M(i, a), M(r, b)
#define OPS_dr(M) M(d, a), M(r, b)
#define OPS_cr(M) M(c, a), M(r, b)
#define OPS_id(M) M(i, a), M(d, b)
#define OPS_rd(M) M(r, a), M(d, b)
#define OPS_ic(M) M(i, a), M(c, b)
#define OPS_rc(M) M(r, a), M(c, b)
#define OPS_cc(M) M(c, a), M(c, b)

#define RESULT_i int
#define RESULT_r float
#define RESULT_d double
#define RESULT_c complex_struct
#define RESULT_v void

#define WRAP(name, result, parameters, arguments)                                  \
    RESULT_##result name(parameters) {                                             \
        record(#name);                                                             \
        Running running;                                                           \
        static auto real = reinterpret_cast<RESULT_##result (*)(parameters)>(next(#name)); \
        return real(arguments);                                                    \
    }
#define WRAP_value(name, result, operands) WRAP(name, result, OPS_##operands(P), OPS_##operands(A))
#define WRAP_both(name, result, operands)                                          \
    WRAP_value(name, result, operands)                                             \
    WRAP(name##_cbr, result, OPS_##operands(R), OPS_##operands(A))
#define QB_ENTRY(name, result, operands, forms) WRAP_##forms(name, result, operands)
#include "entry_points.def"

}  // extern "C"
