// SPDX-License-Identifier: MIT
// The calls the elementary functions make, in order, with their operands.
//
// This executable defines the system routines, and qb_cabs, itself. Exported
// from it, they take the place of the system library's routines and of the
// library's own qb_cabs for every caller, the library included (its calls go
// through the dynamic linker). Each definition records the call and passes it
// on to the definition it hides. The routines the library has of its own in
// this build (build_routines.h) are called inside it, where no definition
// here reaches: their calls are expected of no entry point.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <dlfcn.h>

#include "harness.h"
#include "real_functions.h"

namespace {

using namespace qbtest;

struct Call {
    const char *routine;
    double operand1;
    double operand2;
};

// Filled only while an entry point runs: the test's own calls, and whatever
// the test framework computes, are left out.
bool recording = false;
constexpr int capacity = 16;
Call recorded[capacity];
int recorded_count = 0;

void record(const char *routine, double operand1, double operand2)
{
    if (!recording)
        return;
    if (recorded_count < capacity)
        recorded[recorded_count] = {routine, operand1, operand2};
    ++recorded_count;
}

template <class Function>
Function hidden_definition(const char *name)
{
    void *address = dlsym(RTLD_NEXT, name);
    if (address == nullptr) {
        std::fprintf(stderr, "no definition of %s after this executable's\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(address);
}

} // namespace

#define QB_RECORDED_1(routine)                                                           \
    extern "C" double routine(double x) noexcept                                         \
    {                                                                                    \
        static const auto next = hidden_definition<double (*)(double)>(#routine);        \
        record(#routine, x, 0.0);                                                        \
        return next(x);                                                                  \
    }

QB_RECORDED_1(sqrt)
QB_RECORDED_1(exp)
QB_RECORDED_1(log)
QB_RECORDED_1(log10)
QB_RECORDED_1(sin)
QB_RECORDED_1(cos)
QB_RECORDED_1(tan)
QB_RECORDED_1(asin)
QB_RECORDED_1(acos)
QB_RECORDED_1(atan)
QB_RECORDED_1(sinh)
QB_RECORDED_1(cosh)
QB_RECORDED_1(tanh)
#undef QB_RECORDED_1

extern "C" double atan2(double y, double x) noexcept
{
    static const auto next = hidden_definition<double (*)(double, double)>("atan2");
    record("atan2", y, x);
    return next(y, x);
}

// (Built for the inline forms, this is still the definition of qb_cabs itself,
// which the inline CSQRT and CLOG call.)
#ifdef QB_TEST_INLINE_FORMS
#undef qb_cabs
#endif
extern "C" float qb_cabs(complex_struct arg)
{
    static const auto next = hidden_definition<float (*)(complex_struct)>("qb_cabs");
    record("qb_cabs", arg._r, arg._i);
    // The routines qb_cabs calls itself are its own business, not the caller's.
    const bool caller_recording = recording;
    recording = false;
    const float modulus = next(arg);
    recording = caller_recording;
    return modulus;
}

// Built for the inline forms, a call of the exported entry point itself is
// recorded too, wherever the header offers the inline forms: they must reach
// the routines without it. (The name in parentheses is not redirected.)
#ifdef QB_TEST_INLINE_FORMS
#define QB_RECORDED_ENTRY(Result, name, Operand, parameters, arguments)                  \
    extern "C" Result name parameters                                                    \
    {                                                                                    \
        static const auto next = hidden_definition<Result(*) parameters>(#name);         \
        if (inline_forms_active != 0)                                                    \
            record(#name, 0.0, 0.0);                                                     \
        return next arguments;                                                           \
    }
#undef qb_sqrt
#undef qb_exp_cbr
#undef qb_dsin
#undef qb_datan2
#undef qb_cexp
#undef qb_csin_cbr
QB_RECORDED_ENTRY(float, qb_sqrt, float, (float arg), (arg))
// (Where the library has elementary routines of its own, the forms of these
// are the exported calls themselves.)
#if !QUELBIN_MATH_CORRECTLY_ROUNDED
QB_RECORDED_ENTRY(float, qb_exp_cbr, float, (const float *arg), (arg))
QB_RECORDED_ENTRY(double, qb_dsin, double, (double arg), (arg))
QB_RECORDED_ENTRY(double, qb_datan2, double, (double arg1, double arg2), (arg1, arg2))
QB_RECORDED_ENTRY(complex_struct, qb_cexp, complex_struct, (complex_struct arg), (arg))
QB_RECORDED_ENTRY(complex_struct, qb_csin_cbr, complex_struct, (const complex_struct *arg), (arg))
#endif
#undef QB_RECORDED_ENTRY
#include "inline_redirect.h"
#endif

namespace {

std::string show_calls(const Call *calls, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += std::string(i == 0 ? "" : ", ") + calls[i].routine + "(" + show(calls[i].operand1);
        if (std::string(calls[i].routine) == "atan2" || std::string(calls[i].routine) == "qb_cabs")
            text += ", " + show(calls[i].operand2);
        text += ")";
    }
    return text.empty() ? "no call" : text;
}

// Runs one call of an entry point with recording on and compares the calls it
// made with `expected`, routine by routine and operand by operand (by bit
// pattern), the calls of the library's own routines left out.
template <class Run>
void expect_calls(const std::string &where, Run run, const std::vector<Call> &all_expected)
{
    std::vector<Call> expected;
    for (const Call &call : all_expected)
        if (!is_own_routine(call.routine))
            expected.push_back(call);
    recorded_count = 0;
    recording = true;
    run();
    recording = false;

    bool same_calls = recorded_count == static_cast<int>(expected.size());
    for (int i = 0; same_calls && i < recorded_count; ++i) {
        same_calls = std::string(recorded[i].routine) == expected[i].routine &&
                     same(recorded[i].operand1, expected[i].operand1) &&
                     same(recorded[i].operand2, expected[i].operand2);
    }
    EXPECT_TRUE(same_calls) << where << " called "
                            << show_calls(recorded, recorded_count < capacity ? recorded_count : capacity)
                            << (recorded_count > capacity ? " and more" : "") << "; expected "
                            << show_calls(expected.data(), static_cast<int>(expected.size()));
}

template <class R, class... A>
void expect_calls_both(const char *name, R (*by_value)(A...), R (*by_reference)(const A *...),
                       const std::vector<Call> &expected, A... operands)
{
    const std::string where = std::string(name) + "(" + show_operands(operands...) + ")";
    expect_calls(where, [&] { by_value(operands...); }, expected);
    expect_calls(where + "_cbr", [&] { by_reference(&operands...); }, expected);
}

#define QB_EXPECT_CALLS(entry_point, expected, ...) \
    expect_calls_both(#entry_point, entry_point, entry_point##_cbr, expected, __VA_ARGS__)

TEST(ElementaryCalls, RealAndDoublePrecisionCallTheirRoutineOnce)
{
    // The REAL 0.1 reaches the routine widened exactly, not as the double 0.1.
    const float real_arg = 0.1f;
    const double dp_arg = 0.1;
    for (const RealFunction &f : real_functions) {
        const std::string name = std::string("entry point calling ") + f.routine_name;
        expect_calls_both(name.c_str(), f.by_value, f.by_reference,
                          {{f.routine_name, static_cast<double>(real_arg), 0.0}}, real_arg);
        expect_calls_both(name.c_str(), f.double_by_value, f.double_by_reference,
                          {{f.routine_name, dp_arg, 0.0}}, dp_arg);
    }

    // The first operand is the ordinate, and goes first.
    QB_EXPECT_CALLS(qb_atan2, (std::vector<Call>{{"atan2", 1.5, -0.0}}), 1.5f, -0.0f);
    QB_EXPECT_CALLS(qb_datan2, (std::vector<Call>{{"atan2", -0.25, 3.0}}), -0.25, 3.0);
}

TEST(ElementaryCalls, ComplexFunctionsInTheirOrder)
{
    const complex_struct operands[] = {
        {3.0f, 4.0f}, {-3.0f, -4.0f}, {0.5f, -2.0f}, {4.0f, 0.0f}, {4.0f, 1.0e-4f},
        {0.0f, 0.0f}, {-4.0f, -0.0f}, {real_nan, 1.0f}, {real_inf, 1.0f}, {-real_inf, 1.0f},
        {89.0f, 1.2f},
    };
    for (const complex_struct &z : operands) {
        const double x = z._r;
        const double y = z._i;

        // CSQRT and CLOG take the modulus from qb_cabs, in both forms.
        const float m = qb_cabs(z);
        const double half_difference = (static_cast<double>(m) - x) / 2.0;
        const float s = static_cast<float>(std::sqrt(half_difference));
        std::vector<Call> csqrt_calls{{"qb_cabs", x, y}, {"sqrt", half_difference, 0.0}};
        if (!(s > 0))
            csqrt_calls.push_back({"sqrt", static_cast<double>(m), 0.0});
        QB_EXPECT_CALLS(qb_csqrt, csqrt_calls, z);

        QB_EXPECT_CALLS(qb_clog,
                        (std::vector<Call>{{"qb_cabs", x, y},
                                           {"log", static_cast<double>(m), 0.0},
                                           {"atan2", y, x}}),
                        z);
        QB_EXPECT_CALLS(qb_cexp,
                        (std::vector<Call>{{"exp", x, 0.0}, {"cos", y, 0.0}, {"sin", y, 0.0}}), z);
        QB_EXPECT_CALLS(qb_csin,
                        (std::vector<Call>{
                            {"cosh", y, 0.0}, {"sin", x, 0.0}, {"sinh", y, 0.0}, {"cos", x, 0.0}}),
                        z);
        QB_EXPECT_CALLS(qb_ccos,
                        (std::vector<Call>{
                            {"cosh", y, 0.0}, {"cos", x, 0.0}, {"sinh", y, 0.0}, {"sin", x, 0.0}}),
                        z);
    }
}

} // namespace
