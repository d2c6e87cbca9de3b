// SPDX-License-Identifier: MIT
// exp.cpp: the exponential and the hyperbolic sine, cosine and tangent,
// correctly rounded in every rounding mode (crmath.h).
//
// Method: special operands and those whose result a single rounding of a
// simple expression gives (1 + x for exp of a tiny x, x with a tiny
// correction for sinh and tanh, a product of huge or tiny powers of two for
// overflow and total underflow) are decided first, in the current rounding
// mode, by arithmetic that raises the flags C asks for. The rest goes to the
// fast step where rounding is to nearest, and to the integer slow step where
// the fast step cannot decide or does not apply.
//
// The fast steps use Tang's table method. The operand is written
// x = k ln2/128 + r, |r| <= rho = 0.0027076, k an integer, m = floor(k/128),
// j = k mod 128, so that e^x = 2^m 2^(j/128) e^r, and with a = k ln2/128
//   f(a + r) = A cosh r + B sinh r = A + B r + [B (sinh r - r) + A (cosh r - 1)]
// where (A, B) is (e^a, e^a) for exp, (sinh a, cosh a) for sinh and
// (cosh a, sinh a) for cosh. A and B are double-doubles made from the table
// of 2^(j/128); B r is exact in its main part (the 26-bit heads of B and r
// multiply exactly, the other parts of the product are below 2^-33 of it);
// the bracket, below 2^-17 of the result, is evaluated in doubles. That
// shared kernel (combine()) serves sinh below 1/4 only. exp has a lighter
// kernel of its own (exp_kernel); cosh, and sinh from 1/4 on, take
// e^x +- e^-x with exp_kernel's method for both terms at once
// (two_exponentials: one reduction, one pair of polynomials, the exact
// parts summed by Fast2Sum, no double-double sinh a or cosh a, and no sum
// rule, so nothing cancels for cosh; for sinh e^-x is at most 0.61 of e^x
// there, which costs at most a factor 4.1 of the bound); tanh takes the
// sum rule with a table of tanh(k/128) below 1 (tanh_small) and
// 1 - 2/(e^2x + 1) above (tanh_from_exp; in plain doubles from 6 on).
// Each result is a sum of two doubles in a power-of-two unit (exp's and
// two_exponentials' not normalised: decided_margin() takes it as it is), so
// that no step meets a subnormal number and the final scaling is exact.
//
// Error bounds of the shared kernel (combine(), for sinh below 1/4, where
// k <= 47 and m = 0; u = 2^-53, M = |A| + |B|):
//   r = r_hi + r_lo: x - k step_hi is exact (both are multiples of 2^-61 when
//     k != 0, and their difference is below 2^-8); k step_lo is rounded once
//     (<= |k| 2^-96.2), the second difference of Fast2Sum once more where t
//     is the smaller (<= |k| 2^-96.2), and step_hi + step_lo is ln2/128
//     within 2^-98.4: |r - r_hi - r_lo| <= |k| 2^-95.0, which moves the
//     result by at most M |k| 2^-95.0.
//   Taylor remainders (coefficients 1/n! rounded to nearest): cosh r - 1 to
//     r^6 leaves <= rho^8/8! < 2^-83.5, sinh r - r to r^7 leaves
//     <= rho^9/9! < 2^-95; r_lo enters cosh r - 1 as r_hi r_lo (the rest
//     < 2^-89) and is left out of sinh r - r (< rho^2/2 |r_lo| < 2^-80).
//   Evaluation of cosh r - 1 (<= 2^-18.05): r_hi^2, the leading product and
//     sum, the term r_hi r_lo: 4.01 u of it, <= 2^-69.06 |A|. Of sinh r - r
//     (<= 2^-27.79): 4.01 u of it, < 2^-79.2 |B|.
//   Combination: the bracket's products and sums (A rounded to a double
//     before it multiplies cosh r - 1, its low part in it), the rounded
//     parts of B r, and the two sums of the low parts: < 2^-68.74 |A| +
//     2^-78.8 |B| + 2^-104 M; the low parts of A and B in the terms left
//     out: < 2^-79.7 M.
//   A and B: the table is 2^(j/128) within u^2/2 of it; sinh a and cosh a
//     are sums of 2^(j/128) and 2^-2m 2^(-j/128) (exact in their high parts),
//     within 2^-103 M.
// Relative to the result: sinh for k = 1 (the worst case) is at least A / 2
// and M / 371.3, which gives 2^-66.57, and for k = 0 (A = 0, r = x exactly)
// the evaluation of sinh r - r alone, 2^-69.5. exp, two_exponentials,
// tanh_small and tanh_from_exp are bounded where they are made. The bounds passed on are these rounded up,
// times 1 + 2^-50, which covers the bound's own rounding and
// |result| <= |hi| (1 + 2^-52) / (1 - bound).
//
// The table and the constants are written by tools/crmath-tables/exp_tables.cpp
// with MPFR (its output pasted below).

#include <bit>
#include <cstdint>

#include "crmath.h"
#include "exp_fast.h"
#include "exact.h"
#include "rounding.h"

namespace quelbin::crmath {
namespace {

struct Power2 {
    double hi, lo;    // 2^(j/128): hi the nearest double, lo the rest
    double head, rest;  // 2^(j/128) as 26 bits (head), whose products with
                        // 26 bits are exact, and the double nearest the rest
};

// clang-format off
constexpr double inv_step = 0x1.71547652b82fep+7;
constexpr double step_hi = 0x1.62e42fefcp-8;
constexpr double step_lo = -0x1.c610ca86c3899p-44;
// |ln2/128 - step_hi - step_lo| = 2.368e-30
constexpr double exp_overflow = 0x1.62e42fefa39efp+9;
constexpr double exp_underflow = -0x1.74910d52d3051p+9;
constexpr double hyperbolic_overflow = 0x1.633ce8fb9f87dp+9;
constexpr Power2 power2[128] = {
    {0x1p+0, 0x0p+0, 0x1p+0, 0x0p+0},
    {0x1.0163da9fb3335p+0, 0x1.b61299ab8cdb7p-54, 0x1.0163da8p+0, 0x1.fb33356d84a67p-28},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56, 0x1.02c9a4p+0, -0x1.887f9f1190835p-28},
    {0x1.04315e86e7f85p+0, -0x1.0a31c1977c96ep-54, 0x1.04315e8p+0, 0x1.b9fe12f5ce3e7p-30},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55, 0x1.059b0dp+0, 0x1.8ac2ba1d73e2ap-27},
    {0x1.0706b29ddf6dep+0, -0x1.c91dfe2b13c27p-55, 0x1.0706b28p+0, 0x1.ddf6ddc6dc404p-28},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57, 0x1.0874518p+0, 0x1.d66f20230d7c9p-30},
    {0x1.09e3ecac6f383p+0, 0x1.1487818316136p-54, 0x1.09e3ec8p+0, 0x1.6379c1a290f03p-27},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54, 0x1.0b5587p+0, -0x1.833b784eb3a37p-27},
    {0x1.0cc922b7247f7p+0, 0x1.01edc16e24f71p-54, 0x1.0cc9228p+0, 0x1.b923fba03db83p-27},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59, 0x1.0e3ec3p+0, 0x1.69e8d10103a17p-27},
    {0x1.0fb66affed31bp+0, -0x1.b9bedc44ebd7bp-57, 0x1.0fb66bp+0, -0x1.2ce50dcdf6e22p-36},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54, 0x1.11301dp+0, 0x1.25b50a4ebbf1bp-32},
    {0x1.12abdc06c31ccp+0, -0x1.1b514b36ca5c7p-58, 0x1.12abdcp+0, 0x1.b0c72fee4aeb5p-30},
    {0x1.1429aaea92dep+0, -0x1.32fbf9af1369ep-54, 0x1.1429abp+0, -0x1.56d2204cbefe7p-28},
    {0x1.15a98c8a58e51p+0, 0x1.2406ab9eeab0ap-55, 0x1.15a98c8p+0, 0x1.4b1ca24901aaep-29},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55, 0x1.172b84p+0, -0x1.c15742919041cp-27},
    {0x1.18af9388c8deap+0, -0x1.11023d1970f6cp-54, 0x1.18af938p+0, 0x1.191bd3777ee17p-29},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55, 0x1.1a35be8p+0, 0x1.b7e5ba9e5b4c8p-27},
    {0x1.1bbe084045cd4p+0, -0x1.95386352ef607p-54, 0x1.1bbe088p+0, -0x1.fdd19632a70c7p-27},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54, 0x1.1d4873p+0, 0x1.68b9aa7805b8p-28},
    {0x1.1ed5022fcd91dp+0, -0x1.1df98027bb78cp-54, 0x1.1ed502p+0, 0x1.7e6c8e5c40dp-27},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55, 0x1.2063b88p+0, 0x1.8a3358ee3bac1p-30},
    {0x1.21f49917ddc96p+0, 0x1.2a97e9494a5eep-55, 0x1.21f499p+0, 0x1.7ddc962552fd3p-28},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54, 0x1.2387a7p+0, -0x1.8a9dc7993e052p-28},
    {0x1.251ce4fb2a63fp+0, 0x1.ac155bef4f4a4p-55, 0x1.251ce5p+0, -0x1.35670329f5521p-30},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55, 0x1.26b4568p+0, -0x1.0ec1916d42cc6p-27},
    {0x1.284dfe1f56381p+0, -0x1.a4c3a8c3f0d7ep-54, 0x1.284dfep+0, 0x1.f5638096cf15dp-28},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55, 0x1.29e9df8p+0, -0x1.70108f69ed175p-27},
    {0x1.2b87fd0dad99p+0, -0x1.10adcd6381aa4p-59, 0x1.2b87fdp+0, 0x1.b5b31ffbbd48dp-29},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54, 0x1.2d285a8p+0, -0x1.1bfcf4bff6e2bp-28},
    {0x1.2ecafa93e2f56p+0, 0x1.1ca0f45d52383p-56, 0x1.2ecafa8p+0, 0x1.3e2f5611ca0f4p-28},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55, 0x1.306fe08p+0, 0x1.18db8a96f46adp-27},
    {0x1.32170fc4cd831p+0, 0x1.a9ce78e18047cp-55, 0x1.32171p+0, -0x1.d993e76563187p-27},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54, 0x1.33c08bp+0, 0x1.320b7fa64e431p-27},
    {0x1.356c55f929ff1p+0, -0x1.b5cee5c4e4628p-55, 0x1.356c56p+0, -0x1.b5803cdae772ep-30},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54, 0x1.371a738p+0, -0x1.8aac6ab1d756p-29},
    {0x1.38cae6d05d866p+0, -0x1.e958d3c9904bdp-54, 0x1.38cae7p+0, -0x1.7d13cd3d2b1a8p-27},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56, 0x1.3a7db38p+0, -0x1.8d30048af21b7p-27},
    {0x1.3c32dc313a8e5p+0, -0x1.efff8375d29c3p-54, 0x1.3c32dcp+0, 0x1.89d47242000f9p-27},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55, 0x1.3dea65p+0, -0x1.f6e5eee525f6fp-27},
    {0x1.3fa4504ac801cp+0, -0x1.7d023f956f9f3p-54, 0x1.3fa4508p+0, -0x1.a9bff22fa047fp-27},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58, 0x1.4160a2p+0, 0x1.f72e29f84325cp-28},
    {0x1.431f5d950a897p+0, -0x1.1c7dde35f7999p-55, 0x1.431f5d8p+0, 0x1.50a896dc70444p-28},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80dp-59, 0x1.44e086p+0, 0x1.8624b40c4dbdp-30},
    {0x1.46a41ed1d0057p+0, 0x1.c944bd1648a76p-54, 0x1.46a41fp+0, -0x1.717fd446d7686p-27},
    {0x1.486a2b5c13cdp+0, 0x1.3c1a3b69062fp-56, 0x1.486a2b8p+0, -0x1.1f6197f61f2e2p-27},
    {0x1.4a32af0d7d3dep+0, 0x1.9cb62f3d1be56p-54, 0x1.4a32afp+0, 0x1.afa7bcce5b17ap-29},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56, 0x1.4bfdad8p+0, -0x1.64eaec715e343p-27},
    {0x1.4dcb299fddd0dp+0, 0x1.8ecdbbc6a7833p-54, 0x1.4dcb298p+0, 0x1.fddd0d63b36efp-28},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54, 0x1.4f9b278p+0, -0x1.62d35952cc275p-28},
    {0x1.516daa2cf6642p+0, -0x1.f768569bd93efp-55, 0x1.516daap+0, 0x1.67b320e0897a9p-27},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55, 0x1.5342b58p+0, -0x1.62b07e20f57c4p-28},
    {0x1.551a4ca5d920fp+0, -0x1.d689cefede59bp-55, 0x1.551a4c8p+0, 0x1.2ec9076297631p-27},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54, 0x1.56f4738p+0, -0x1.4ad82599135p-28},
    {0x1.58d12d497c7fdp+0, 0x1.295e15b9a1de8p-55, 0x1.58d12d8p+0, -0x1.b41c016d6a1eap-27},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54, 0x1.5ab07ep+0, -0x1.5bd5eb539b67fp-27},
    {0x1.5c9268a5946b7p+0, 0x1.c4b1b816986a2p-60, 0x1.5c92688p+0, 0x1.2ca35b80e258ep-27},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54, 0x1.5e76f18p+0, -0x1.296f5bc8b20dap-27},
    {0x1.605e1b976dc09p+0, -0x1.3e2429b56de47p-54, 0x1.605e1b8p+0, 0x1.76dc08b076f59p-28},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54, 0x1.6247ebp+0, 0x1.d2ac258f87d03p-31},
    {0x1.6434634ccc32p+0, -0x1.c483c759d8933p-55, 0x1.6434638p+0, -0x1.999e701c483c7p-27},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54, 0x1.662388p+0, 0x1.2a91124893ecfp-27},
    {0x1.68155d44ca973p+0, 0x1.038ae44f73e65p-57, 0x1.68155d8p+0, -0x1.d9ab467bf1d47p-27},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54, 0x1.6a09e68p+0, -0x1.80c4336f74d05p-28},
    {0x1.6c012750bdabfp+0, -0x1.2895667ff0b0dp-56, 0x1.6c01278p+0, -0x1.7a12a08944ab3p-27},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57, 0x1.6dfb24p+0, -0x1.cd72e886ef8eap-27},
    {0x1.6ff7df9519484p+0, -0x1.83c0f25860ef6p-55, 0x1.6ff7df8p+0, 0x1.519483cf87e1bp-28},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55, 0x1.71f75e8p+0, 0x1.d8bee7ba46e1ep-29},
    {0x1.73f9a48a58174p+0, -0x1.0a8d96c65d53cp-54, 0x1.73f9a48p+0, 0x1.4b02e77ab934ap-29},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54, 0x1.75feb58p+0, -0x1.bd98374091656p-28},
    {0x1.780694fde5d3fp+0, 0x1.866b80a02162dp-54, 0x1.780695p+0, -0x1.0d1604f328fecp-31},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55, 0x1.7a1147p+0, 0x1.f580c36bea881p-27},
    {0x1.7c1ed0130c132p+0, 0x1.f124cd1164dd6p-54, 0x1.7c1edp+0, 0x1.30c1327c49334p-28},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56, 0x1.7e2f338p+0, -0x1.30b19defa2fd4p-28},
    {0x1.80427543e1a12p+0, -0x1.27c86626d972bp-54, 0x1.8042758p+0, -0x1.e0f2f724f90ccp-27},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54, 0x1.8258998p+0, 0x1.4cce128acf88bp-28},
    {0x1.8471a4623c7adp+0, -0x1.8d684a341cdfbp-55, 0x1.8471a48p+0, -0x1.dc385331ad094p-28},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54, 0x1.868d998p+0, 0x1.a2497640720edp-27},
    {0x1.88ac7d98a6699p+0, 0x1.994c2f37cb53ap-54, 0x1.88ac7d8p+0, 0x1.8a669966530bdp-28},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54, 0x1.8ace54p+0, 0x1.15506dadd3e2bp-27},
    {0x1.8cf3216b5448cp+0, -0x1.0d55e32e9e3aap-56, 0x1.8cf3218p+0, -0x1.4abb7410d55e3p-28},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55, 0x1.8f1ae98p+0, 0x1.1577362b98274p-28},
    {0x1.9145b0b91ffc6p+0, -0x1.dd6792e582524p-54, 0x1.9145b08p+0, 0x1.c8ffe2c4530dap-27},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57, 0x1.93737bp+0, 0x1.9b8bc9e8a0388p-29},
    {0x1.95a44cbc8520fp+0, -0x1.64b7c96a5f039p-56, 0x1.95a44c8p+0, 0x1.e4290774da41bp-27},
    {0x1.97d829fde4e5p+0, -0x1.d185b7c1b85d1p-54, 0x1.97d82ap+0, -0x1.0d8d83a30b6f8p-31},
    {0x1.9a0f170ca07bap+0, -0x1.173bd91cee632p-54, 0x1.9a0f17p+0, 0x1.940f737462137p-29},
    {0x1.9c49182a3f09p+0, 0x1.c7c46b071f2bep-56, 0x1.9c4918p+0, 0x1.51f8480e3e236p-27},
    {0x1.9e86319e32323p+0, 0x1.824ca78e64c6ep-56, 0x1.9e86318p+0, 0x1.e323231824ca8p-28},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54, 0x1.a0c6678p+0, 0x1.aef2b2594d6d4p-27},
    {0x1.a309bec4a2d33p+0, 0x1.6305c7ddc36abp-54, 0x1.a309bfp+0, -0x1.dae966539f47p-27},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54, 0x1.a5503bp+0, 0x1.1f12ae45a1225p-27},
    {0x1.a799e1330b358p+0, 0x1.bcb7ecac563c7p-54, 0x1.a799e1p+0, 0x1.9859ac3796fd9p-27},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54, 0x1.a9e6b58p+0, -0x1.4301205e0a6dep-27},
    {0x1.ac36bbfd3f37ap+0, -0x1.f9234cae76cdp-55, 0x1.ac36bcp+0, -0x1.606431f9234cbp-31},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54, 0x1.ae89f98p+0, 0x1.5ad3ad5e8734dp-28},
    {0x1.b0e07298db666p+0, -0x1.bdef54c80e425p-54, 0x1.b0e0728p+0, 0x1.8db66590842adp-28},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57, 0x1.b33a2b8p+0, 0x1.3c57ebdaff43ap-30},
    {0x1.b59728de5593ap+0, -0x1.c71dfbbba6de3p-54, 0x1.b59729p+0, -0x1.0d536338e3bf7p-27},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56, 0x1.b7f76fp+0, 0x1.7daf237553d84p-27},
    {0x1.ba5b030a1064ap+0, -0x1.efcd30e54292ep-54, 0x1.ba5b03p+0, 0x1.420c930819679p-29},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55, 0x1.bcc1e9p+0, 0x1.2f074891ee83dp-30},
    {0x1.bf2c25bd71e09p+0, -0x1.efdca3f6b9c73p-54, 0x1.bf2c258p+0, 0x1.eb8f0442046b8p-27},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55, 0x1.c199bep+0, -0x1.3d56b1eeef9a7p-27},
    {0x1.c40ab5fffd07ap+0, 0x1.b4537e083c60ap-54, 0x1.c40ab6p+0, -0x1.7c2c975903ef8p-39},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54, 0x1.c67f13p+0, -0x1.a82eb4b5dec8p-28},
    {0x1.c8f6d9406e7b5p+0, 0x1.1acbc48805c44p-56, 0x1.c8f6d98p+0, -0x1.fc8c257729a1ep-27},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56, 0x1.cb720ep+0, -0x1.8837cb757e1a1p-27},
    {0x1.cdf0b555dc3fap+0, -0x1.dd83b53829d72p-55, 0x1.cdf0b58p+0, -0x1.511e031dd83b5p-27},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54, 0x1.d072d48p+0, 0x1.03c4bdc687918p-27},
    {0x1.d2f87080d89f2p+0, -0x1.d487b719d8578p-54, 0x1.d2f8708p+0, 0x1.b13e315bc2473p-33},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55, 0x1.d5818ep+0, -0x1.822dbc6d12fd3p-27},
    {0x1.d80e316c98398p+0, -0x1.11ec18beddfe8p-54, 0x1.d80e318p+0, -0x1.367c68447b063p-28},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54, 0x1.da9e6p+0, 0x1.ed9942b84600dp-27},
    {0x1.dd321f301b46p+0, 0x1.2da5778f018c3p-54, 0x1.dd321fp+0, 0x1.80da3025b4aefp-27},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54, 0x1.dfc973p+0, 0x1.bdcdaf5cb4656p-27},
    {0x1.e264614f5a129p+0, -0x1.7b627817a1496p-54, 0x1.e264618p+0, -0x1.852f6baf6c4fp-27},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55, 0x1.e502ee8p+0, -0x1.d30027630bb4p-30},
    {0x1.e7a51fbc74c83p+0, 0x1.2d522ca0c8de2p-54, 0x1.e7a51f8p+0, 0x1.e3a641a5aa459p-27},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54, 0x1.ea4afap+0, 0x1.52486cc2c7b9dp-27},
    {0x1.ecf482d8e67f1p+0, -0x1.c93f3b411ad8cp-54, 0x1.ecf483p+0, -0x1.38cc07b927e77p-27},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6bp-54, 0x1.efa1bfp+0, -0x1.9ea5d888e02dep-28},
    {0x1.f252b376bba97p+0, 0x1.3a1a5bf0d8e43p-54, 0x1.f252b38p+0, -0x1.288ad162f2d2p-29},
    {0x1.f50765b6e454p+0, 0x1.9d3e12dd8a18bp-54, 0x1.f507658p+0, 0x1.b722a033a7c26p-27},
    {0x1.f7bfdad9cbe14p+0, -0x1.dbb12d006350ap-54, 0x1.f7bfdbp+0, -0x1.31a0f63b7625ap-27},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55, 0x1.fa7c18p+0, 0x1.9e90d82e90a7ep-28},
    {0x1.fd3c22b8f71f1p+0, 0x1.2eb74966579e7p-57, 0x1.fd3c228p+0, 0x1.c7b8f884badd2p-27},
};
constexpr Power2 tanh_table[129] = {
    {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.fffd55599992bp-8, 0x1.3645194862d0dp-64, 0x1.fffd558p-8, -0x1.33336a764dd73p-35},
    {0x1.fff5559997df9p-7, -0x1.b57bb5ea29efp-61, 0x1.fff5558p-7, 0x1.997df892a1128p-35},
    {0x1.7fee010324732p-6, 0x1.4b49cd722f571p-64, 0x1.7fee01p-6, 0x1.923990296939bp-37},
    {0x1.ffd559992b1dep-6, 0x1.4182fe0b9c11p-61, 0x1.ffd5598p-6, 0x1.92b1de28305fcp-34},
    {0x1.3fd65bd6f8a56p-5, -0x1.687edd263d5a2p-61, 0x1.3fd65cp-5, -0x1.483ad50b43f6fp-32},
    {0x1.7fb8102f83cfcp-5, -0x1.bdbd78960e659p-59, 0x1.7fb81p-5, 0x1.7c1e7dc84850fp-32},
    {0x1.bf8dcda38ff05p-5, 0x1.d41d3c0b8b9c8p-59, 0x1.bf8dcd8p-5, 0x1.1c7f82ba83a78p-32},
    {0x1.ff55997e030d7p-5, 0x1.64d564a8d9aa3p-63, 0x1.ff55998p-5, -0x1.fcf28fa6caa6dp-37},
    {0x1.1f86bd62f4035p-4, -0x1.08433dcdad6ffp-58, 0x1.1f86bd8p-4, -0x1.d0bfcb4210cf7p-32},
    {0x1.3f59bd3e4887dp-4, -0x1.2841ca4ac3dadp-58, 0x1.3f59bdp-4, 0x1.f2443e5af7c6bp-31},
    {0x1.5f22d1ed9a64fp-4, 0x1.c2103efc8dec9p-58, 0x1.5f22d2p-4, -0x1.2659b08f7bf04p-32},
    {0x1.7ee10247fb094p-4, -0x1.f65ff7530c249p-59, 0x1.7ee1028p-4, -0x1.c027b61f65ff7p-31},
    {0x1.9e93567d236dep-4, 0x1.c9ce422ed1489p-58, 0x1.9e93568p-4, -0x1.6e490c6c637bap-35},
    {0x1.be38d8334b5cp-4, 0x1.f74011f3b6cd3p-58, 0x1.be38d8p-4, 0x1.9a5ae03ee8024p-31},
    {0x1.ddd092a49f02ap-4, 0x1.4618f357fe2f7p-59, 0x1.ddd0928p-4, 0x1.24f81514618f3p-31},
    {0x1.fd5992bc4b835p-4, -0x1.fa84a9b880414p-63, 0x1.fd59928p-4, 0x1.e25c1a7e057b5p-31},
    {0x1.0e6973998da48p-3, 0x1.708a564faf9d7p-60, 0x1.0e69738p-3, 0x1.98da480b8452bp-31},
    {0x1.1e1dd055cd972p-3, -0x1.3d1f36c13b7fap-57, 0x1.1e1dd08p-3, -0x1.51934727a3e6ep-30},
    {0x1.2dc968e6e0d62p-3, 0x1.004ee5739e25cp-57, 0x1.2dc969p-3, -0x1.91f29dbfec46ap-31},
    {0x1.3d6bc7b108c25p-3, 0x1.00cd3564d3341p-61, 0x1.3d6bc78p-3, 0x1.88461282019a7p-30},
    {0x1.4d04783618c72p-3, -0x1.541db1fad48b6p-60, 0x1.4d0478p-3, 0x1.b0c638faaf894p-30},
    {0x1.5c93072279c71p-3, -0x1.ae8e5f176524ap-57, 0x1.5c9307p-3, 0x1.13ce384a2e342p-30},
    {0x1.6c170259e21f8p-3, -0x1.3998b2795e1bp-62, 0x1.6c17028p-3, -0x1.30ef04013998bp-30},
    {0x1.7b8ff903bf776p-3, 0x1.93f1a61986fd4p-58, 0x1.7b8ff9p-3, 0x1.dfbbb193f1a62p-34},
    {0x1.8afd7b974fabbp-3, 0x1.a917ca3624e69p-57, 0x1.8afd7b8p-3, 0x1.74fabb6a45f29p-31},
    {0x1.9a5f1be766507p-3, 0x1.1e7371c3826cbp-57, 0x1.9a5f1cp-3, -0x1.899af8b863239p-31},
    {0x1.a9b46d2ddc5e4p-3, -0x1.3efb0c2f3ebedp-57, 0x1.a9b46dp-3, 0x1.6ee2f1d8209e8p-30},
    {0x1.b8fd0416a7c92p-3, 0x1.5e247987d2556p-57, 0x1.b8fd04p-3, 0x1.6a7c9257891e6p-31},
    {0x1.c83876ca98e15p-3, 0x1.f19daa20f51cfp-57, 0x1.c83877p-3, -0x1.ab38f541cc4acp-30},
    {0x1.d7665cf9bb828p-3, 0x1.fd4f3f4b547cap-57, 0x1.d7665dp-3, -0x1.911f5e02b0c0bp-33},
    {0x1.e6864fe55a3dp-3, 0x1.ac6c889d810a8p-57, 0x1.e6865p-3, -0x1.aa5c2f94e4ddep-31},
    {0x1.f597ea69a1c86p-3, -0x1.d94e51c4f71acp-60, 0x1.f597ea8p-3, -0x1.65e37a0eca729p-31},
    {0x1.024d6483719acp-2, 0x1.3269f68970d98p-57, 0x1.024d648p-2, 0x1.b8cd613269f69p-33},
    {0x1.09c744f539be5p-2, -0x1.8b52622d0af02p-57, 0x1.09c745p-2, -0x1.58c83662d4989p-31},
    {0x1.1139667b93944p-2, 0x1.e8883072a2179p-58, 0x1.1139668p-2, -0x1.1b1aef85ddf3ep-32},
    {0x1.18a399e6b4846p-2, -0x1.de4beb4a52f5fp-61, 0x1.18a39ap-2, -0x1.94b7ba03bc97dp-30},
    {0x1.2005b0e9757cp-2, 0x1.395f3beda0cd3p-56, 0x1.2005b1p-2, -0x1.68a83fb1a831p-30},
    {0x1.275f7e1cf7f64p-2, -0x1.255527ae29722p-57, 0x1.275f7ep-2, 0x1.cf7f63db555b1p-30},
    {0x1.2eb0d5041755cp-2, 0x1.5006e07e8b223p-57, 0x1.2eb0d5p-2, 0x1.05d570a803704p-32},
    {0x1.35f98a0ea650ep-2, -0x1.c5ef2f6ab7d74p-59, 0x1.35f98ap-2, 0x1.d4ca1be3a10d1p-31},
    {0x1.3d39729c7841dp-2, -0x1.c979e949173efp-58, 0x1.3d39728p-2, 0x1.c7841ce368617p-30},
    {0x1.4470650036407p-2, 0x1.139a81c7cc37fp-56, 0x1.447065p-2, 0x1.b203a2735039p-37},
    {0x1.4b9e3881fffc7p-2, 0x1.f7d3949e640e8p-56, 0x1.4b9e388p-2, 0x1.fffc77df4e528p-34},
    {0x1.52c2c561d8609p-2, -0x1.3a0a54acbc464p-56, 0x1.52c2c58p-2, -0x1.e279f74e82953p-30},
    {0x1.59dde4d9de193p-2, 0x1.88acdd4e322d8p-56, 0x1.59dde5p-2, -0x1.310f364eea645p-29},
    {0x1.60ef7120502a9p-2, 0x1.751fe0fdff786p-56, 0x1.60ef71p-2, 0x1.028154aea3fc2p-29},
    {0x1.67f745695ed14p-2, 0x1.352949665744p-56, 0x1.67f7458p-2, -0x1.6a12ebb2b5adap-30},
    {0x1.6ef53de8c8fbp-2, -0x1.d5e3ebcaa0633p-59, 0x1.6ef53ep-2, -0x1.7370500eaf1f6p-30},
    {0x1.75e937d346b38p-2, -0x1.85f912553becap-56, 0x1.75e938p-2, -0x1.65ca6430bf225p-29},
    {0x1.7cd3115fc0f16p-2, 0x1.e67f25814e1dcp-64, 0x1.7cd3118p-2, -0x1.01f874ffc3302p-29},
    {0x1.83b2a9c8573e6p-2, -0x1.566fbb33b2805p-56, 0x1.83b2aap-2, -0x1.bd460d2acdf76p-29},
    {0x1.8a87e14b33c39p-2, -0x1.881859d32dbebp-56, 0x1.8a87e18p-2, -0x1.a661e3b1030b4p-29},
    {0x1.9152992b2e51cp-2, 0x1.561292552a603p-57, 0x1.915299p-2, 0x1.59728e1561292p-29},
    {0x1.9812b3b03f0a5p-2, 0x1.412330175e8f4p-57, 0x1.9812b38p-2, 0x1.81f852941233p-29},
    {0x1.9ec81427c159ep-2, 0x1.443f094ce8755p-56, 0x1.9ec814p-2, 0x1.3e0acf2887e13p-29},
    {0x1.a5729ee488037p-2, 0x1.c43fa1fdd445bp-57, 0x1.a5729fp-2, -0x1.b77fc8c7780bcp-30},
    {0x1.ac12393ec304ep-2, -0x1.14e7f323518a6p-56, 0x1.ac1239p-2, 0x1.f61826dd6301ap-29},
    {0x1.b2a6c993b829ep-2, -0x1.92182a20b9da8p-57, 0x1.b2a6c98p-2, 0x1.3b829dcdbcfacp-30},
    {0x1.b93037454f2ccp-2, 0x1.c894ec397f42dp-61, 0x1.b930378p-2, -0x1.d58699fe376b1p-29},
    {0x1.bfae6ab9724dep-2, -0x1.4803a534ea5cdp-57, 0x1.bfae6a8p-2, 0x1.cb926eeb7fc5bp-29},
    {0x1.c6214d5944548p-2, -0x1.f497b150faa8fp-58, 0x1.c6214d8p-2, -0x1.35dd5c0fa4bd9p-29},
    {0x1.cc88c9902cf45p-2, 0x1.3fa437acd1669p-56, 0x1.cc88c98p-2, 0x1.02cf454fe90dfp-30},
    {0x1.d2e4cacabc9adp-2, 0x1.a4dd6ad9af90ep-56, 0x1.d2e4cbp-2, -0x1.aa1b294b6452ap-29},
    {0x1.d9353d7568af3p-2, 0x1.944a3b887196cp-56, 0x1.d9353d8p-2, -0x1.52ea1935dae24p-31},
    {0x1.df7a0efb2156bp-2, -0x1.80cd73b29a0c5p-57, 0x1.df7a0fp-2, -0x1.37aa54c066b9ep-32},
    {0x1.e5b32dc3c1d4fp-2, -0x1.a634608a8e596p-56, 0x1.e5b32ep-2, -0x1.e1f158b4c68c1p-29},
    {0x1.ebe089325ca63p-2, 0x1.05f8bcd507cddp-56, 0x1.ebe089p-2, 0x1.92e531a0bf17ap-29},
    {0x1.f20211a36475ep-2, -0x1.6e03fa046b469p-56, 0x1.f202118p-2, 0x1.1b23aed23f80cp-29},
    {0x1.f817b86ab317fp-2, -0x1.e1c6b43908b4bp-56, 0x1.f817b88p-2, -0x1.54ce817871ad1p-30},
    {0x1.fe216fd16fb12p-2, -0x1.036a3a955aa7ep-56, 0x1.fe217p-2, -0x1.748277206d475p-29},
    {0x1.020f9589ea9dap-1, -0x1.2ec8d5fdcfa0ap-57, 0x1.020f958p-1, 0x1.3d53b3da26e54p-30},
    {0x1.05086f2f6d4b7p-1, -0x1.8a0a7d907e654p-55, 0x1.05086fp-1, 0x1.7b6a5b4ebeb05p-28},
    {0x1.07fb3f66deaeap-1, 0x1.07c35ff2e20cp-56, 0x1.07fb3f8p-1, -0x1.921515df0794p-29},
    {0x1.0ae80133b8541p-1, 0x1.61481220cb727p-56, 0x1.0ae801p-1, 0x1.9dc2a09614812p-28},
    {0x1.0dceb00df881dp-1, -0x1.3a4f0cf5db5b9p-55, 0x1.0dcebp-1, 0x1.bf103962d8798p-30},
    {0x1.10af47e0bf61p-1, 0x1.42982fb5e7092p-55, 0x1.10af48p-1, -0x1.f409efaf59f41p-29},
    {0x1.1389c508dff41p-1, -0x1.ee73cbecbb8acp-56, 0x1.1389c5p-1, 0x1.1bfe8184630dp-30},
    {0x1.165e245365733p-1, 0x1.94627b422684p-55, 0x1.165e248p-1, -0x1.64d4664d73b09p-28},
    {0x1.192c62fc0dab9p-1, 0x1.f90e211ca7939p-56, 0x1.192c63p-1, -0x1.f92a3606f1deep-32},
    {0x1.1bf47eabb8f95p-1, 0x1.2221cd286d06p-55, 0x1.1bf47e8p-1, 0x1.5dc7caa44439ap-28},
    {0x1.1eb67576d077p-1, -0x1.f507792efd92cp-58, 0x1.1eb6758p-1, -0x1.25f1201f50779p-30},
    {0x1.217245dba2f99p-1, -0x1.eb4d8aa30842bp-55, 0x1.217246p-1, -0x1.22e833bd69b15p-28},
    {0x1.2427eec0b9701p-1, -0x1.0b7705ca58c92p-55, 0x1.2427efp-1, -0x1.fa347fa16ee0cp-28},
    {0x1.26d76f73233c7p-1, 0x1.be915d84d03c1p-57, 0x1.26d76f8p-1, -0x1.9b9871c82dd45p-30},
    {0x1.2980c7a4bb18bp-1, -0x1.abe42e22c7e31p-55, 0x1.2980c78p-1, 0x1.25d8c54a837a4p-28},
    {0x1.2c23f76a651a5p-1, -0x1.60b29de449143p-55, 0x1.2c23f78p-1, -0x1.59ae5b582ca78p-29},
    {0x1.2ec0ff3a46647p-1, 0x1.e3c09d48d394cp-55, 0x1.2ec0ffp-1, 0x1.d23323bc7813bp-28},
    {0x1.3157dfe9f715bp-1, 0x1.ff15b5983ffc1p-56, 0x1.3157ep-1, -0x1.608ea4c01d495p-29},
    {0x1.33e89aacaefd2p-1, -0x1.adf21f5fa0d51p-57, 0x1.33e89a8p-1, 0x1.6577e8f2906fp-28},
    {0x1.367331116da01p-1, 0x1.6b1b2bf45b829p-58, 0x1.367331p-1, 0x1.16da010b58d96p-29},
    {0x1.38f7a5011e16ap-1, 0x1.baf50c4c3d9a8p-57, 0x1.38f7a5p-1, 0x1.1e16a1baf50c5p-33},
    {0x1.3b75f8bcb742dp-1, 0x1.b64af057bc6d7p-55, 0x1.3b75f88p-1, 0x1.e5ba16b6c95e1p-28},
    {0x1.3dee2edb58e39p-1, 0x1.b277653212cd5p-55, 0x1.3dee2fp-1, -0x1.2538e349b1136p-28},
    {0x1.40604a4866019p-1, -0x1.4d03a0919d28ep-56, 0x1.40604a8p-1, -0x1.bccff394d03a1p-28},
    {0x1.42cc4e419d314p-1, -0x1.a8d0e81f11ca5p-58, 0x1.42cc4e8p-1, -0x1.f3167606a343ap-28},
    {0x1.45323e552f228p-1, 0x1.39d5832bf78fbp-56, 0x1.45323e8p-1, -0x1.5686ebec62a7dp-28},
    {0x1.47921e5fd3f28p-1, -0x1.93bc4b4320b7fp-55, 0x1.47921e8p-1, -0x1.01606c3277897p-28},
    {0x1.49ebf28adfb2p-1, -0x1.03884bc1e3d8p-57, 0x1.49ebf28p-1, 0x1.5bf63fdf8ef68p-30},
    {0x1.4c3fbf4a568f3p-1, 0x1.f0935b1975b3p-55, 0x1.4c3fbf8p-1, -0x1.ad4b8641ed94ap-28},
    {0x1.4e8d895b010dcp-1, 0x1.a4855a4ca6661p-57, 0x1.4e8d898p-1, -0x1.27f791f2dbd53p-28},
    {0x1.50d555c080b5ap-1, -0x1.9fff44a161ee2p-55, 0x1.50d556p-1, -0x1.fbfa5333ffe89p-28},
    {0x1.531729c3659d8p-1, 0x1.3a2d6d778eb42p-55, 0x1.53172ap-1, -0x1.e4d313d8ba525p-28},
    {0x1.55530aef45326p-1, 0x1.cbeef3e593513p-55, 0x1.55530bp-1, -0x1.0bacd98d0443p-29},
    {0x1.5788ff10d2998p-1, 0x1.ba462ece9151cp-55, 0x1.5788ffp-1, 0x1.0d29986e918bbp-29},
    {0x1.59b90c33f9086p-1, 0x1.a04cc0407cfaap-57, 0x1.59b90cp-1, 0x1.9fc8430d0266p-28},
    {0x1.5be338a1f8694p-1, 0x1.504145ba2f24ep-56, 0x1.5be3388p-1, 0x1.0fc34a1504146p-28},
    {0x1.5e078adf84a07p-1, -0x1.c1ba5efb5987fp-55, 0x1.5e078bp-1, -0x1.03dafcb8374bep-28},
    {0x1.602609aae7c22p-1, 0x1.bb6a2e353e7ddp-57, 0x1.6026098p-1, 0x1.573e110ddb517p-28},
    {0x1.623ebbfa2786dp-1, 0x1.d0c8d562bebc3p-55, 0x1.623ebcp-1, -0x1.761e4a2f372aap-31},
    {0x1.6451a8f92e46bp-1, 0x1.a3129a46f1526p-55, 0x1.6451a9p-1, -0x1.b46e525ced65cp-31},
    {0x1.665ed807f7c33p-1, 0x1.779fbb13b377ep-57, 0x1.665ed8p-1, 0x1.fdf0cc5de7eecp-31},
    {0x1.686650b8c2015p-1, 0x1.9fa72eaddbf64p-57, 0x1.6866508p-1, 0x1.c6100a8cfd397p-28},
    {0x1.6a681ace42748p-1, 0x1.0c58f620a7f7ep-55, 0x1.6a681bp-1, -0x1.8dec5bde74e14p-28},
    {0x1.6c643e39dfb64p-1, 0x1.4c84a9faebdafp-55, 0x1.6c643ep-1, 0x1.cefdb22990954p-28},
    {0x1.6e5ac319f003ep-1, -0x1.d09b2c3dd77b9p-55, 0x1.6e5ac3p-1, 0x1.9f003d8bd934fp-29},
    {0x1.704bb1b7fcb81p-1, 0x1.0328be4a6f1eep-55, 0x1.704bb18p-1, 0x1.bfe5c0a06517dp-28},
    {0x1.723712870af41p-1, 0x1.d6ae1b9d5bcd6p-55, 0x1.7237128p-1, 0x1.c2bd05d6ae1bap-31},
    {0x1.741cee21e9a6cp-1, 0x1.792e9a371f387p-55, 0x1.741ceep-1, 0x1.0f4d362f25d34p-28},
    {0x1.75fd4d49851fcp-1, 0x1.7b9365d73fdafp-56, 0x1.75fd4d8p-1, -0x1.b3d701e846c9ap-28},
    {0x1.77d838e34057cp-1, 0x1.876b0daf91c74p-56, 0x1.77d839p-1, -0x1.cbfa83cf129e5p-29},
    {0x1.79adb9f754151p-1, 0x1.c3bf40453145fp-55, 0x1.79adbap-1, -0x1.157d5d1e205fep-30},
    {0x1.7b7dd9af34108p-1, -0x1.ea21391d6eb7dp-57, 0x1.7b7dd98p-1, 0x1.79a083f0aef63p-28},
    {0x1.7d48a153fa3b8p-1, 0x1.0d80bd6cde9e8p-57, 0x1.7d48a18p-1, -0x1.602e23f793fa1p-28},
    {0x1.7f0e1a4cd846ep-1, 0x1.16f7f04022c64p-56, 0x1.7f0e1a8p-1, -0x1.993dc8ee9081p-28},
    {0x1.80ce4e1d8f85p-1, 0x1.56616925c0ecfp-56, 0x1.80ce4ep-1, 0x1.d8f8502acc2d2p-29},
    {0x1.82894664ef419p-1, -0x1.76a25c71d7fbp-55, 0x1.8289468p-1, -0x1.b10be75da8972p-29},
    {0x1.843f0cdb59a51p-1, 0x1.8bc8bd1766b1dp-55, 0x1.843f0dp-1, -0x1.2532d74e86e86p-28},
    {0x1.85efab514f394p-1, 0x1.5618caf8a4f11p-55, 0x1.85efab8p-1, -0x1.758635d53ce6ap-28},
};
// clang-format on

// The margins passed to decided_margin(): exp's is derived at exp_kernel,
// pair_margin (cosh's, and sinh's from 1/4 on) at two_exponentials.
// The others are the relative bounds (above and at tanh_from_exp) times
// 1 + 2^-50 and then 1 + 2^-12 (rounded up), which covers decided_margin()'s
// roundings of lo -+ margin (2^-53 (|lo| + margin), and |lo| <= 2^-52 |hi|
// there).
constexpr double exp_margin = 0x1.f2p-69;                 // > 2^-68.04 (exp_kernel)
constexpr double pair_margin = 0x1.576p-68;               // > 2^-67.584 (two_exponentials)
constexpr double sinh_error = 0x1.8019p-67;               // > 2^-66.57
constexpr double tanh_error = 0x1.7018p-66;               // > 2^-65.54
constexpr double tanh_exp_error = 0x1.a01bp-68;           // > 2^-67.3

// 2^e, -1022 <= e <= 1023.
double power_of_two(int e) { return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52); }

// 1 read at run time, so that what is made of it is rounded in the current
// mode and raises its flags there, never folded by the compiler.
volatile const double one_operand = 1.0;

// sinh(x) (away_from_zero) or tanh(x) (not), 0 < |x| < 2^-27: the exact
// value lies strictly between x and its neighbour on that side, within a
// third of the way there (|x^3/6| and |x^3/3| are below a third of the gap,
// half the ulp of x on the side of zero where x is a power of two), so it
// rounds as x plus a correction of that sign far smaller than the gap. x
// 2^-60 is that correction where it is a normal number; below 2^-962 it would
// be subnormal and raise underflow for a result that is not tiny, so the same
// sum is made 2^64 times larger and scaled back. That scaling is exact for a
// normal result; for a subnormal one it rounds again in the same direction,
// which leaves a directed rounding as it was (the finer result rounded
// coarser the same way), and to nearest the finer sum is x 2^64 itself, so
// the scaling is exact; the underflow flag such a result owes is raised
// apart.
double nudged(double x, bool away_from_zero)
{
    const double correction_factor = away_from_zero ? 0x1p-60 : -0x1p-60;
    if (magnitude_bits(x) >= bits(0x1p-962))
        return x + x * correction_factor;
    const double wide = x * 0x1p64;
    const double result = (wide + wide * correction_factor) * 0x1p-64;
    if (magnitude_bits(x) < bits(0x1p-1022))
        raise_underflow();
    return result;
}

// a with all but its first 26 significant bits cleared; a - head(a) is
// exact and has at most 27 bits.
double head(double a) { return truncated(a, 27); }

// x = k ln2/128 + r_hi + r_lo, with cosh r - 1 (even) and sinh r - r (odd),
// and r_hi as head (r_head, 26 bits) and tail.
struct Reduced {
    int k;
    double r_hi, r_lo, r_head, r_tail;
    double even, odd;
};

// The Taylor coefficients 1/n!, rounded to nearest (written out: with
// -frounding-math the compiler would divide at run time).
constexpr double c3 = 0x1.5555555555555p-3;
constexpr double c4 = 0x1.5555555555555p-5;
constexpr double c5 = 0x1.1111111111111p-7;
constexpr double c6 = 0x1.6c16c16c16c17p-10;
constexpr double c7 = 0x1.a01a01a01a01ap-13;

// |x| < 746: |k| < 2^18, so k step_hi is exact.
[[gnu::always_inline]] inline Reduced reduce(double x)
{
    Reduced q;
    // k = x 128/ln2 rounded to an integer by the shift (to nearest, which the
    // fast step runs in; a k one off would only make r a little larger).
    constexpr double shift = 0x1.8p52;
    const double kd = (x * inv_step + shift) - shift;
    q.k = static_cast<int>(kd);  // an integer below 2^18 in magnitude
    const double t = x - kd * step_hi;
    const double p = kd * step_lo;
    // Fast2Sum's steps, exact where |t| >= |p|; where t is smaller its
    // second difference rounds once, by at most u |p| (the bound counts it
    // with the rounding of p).
    q.r_hi = t - p;
    q.r_lo = (t - q.r_hi) - p;
    q.r_head = head(q.r_hi);
    q.r_tail = q.r_hi - q.r_head;
    const double z = q.r_hi * q.r_hi;
    // Estrin's scheme, for a shorter chain: z/2 is exact, and the terms in
    // z^2 are below 2^-20 of each sum, so the evaluation errors are no more
    // than Horner's were (3.01 u and 4.01 u, counted as 4.01 u).
    const double z2 = z * z;
    q.even = (z * 0.5 + z2 * (c4 + z * c6)) + q.r_hi * q.r_lo;
    q.odd = (q.r_hi * z) * ((c3 + z * c5) + z2 * c7);
    return q;
}

// (hi, lo) = A + B r + [B (sinh r - r) + A (cosh r - 1)], normalised; B is
// b_head (26 bits) + b_rest, and b_hi the double nearest it.
[[gnu::always_inline]] inline void combine(double a_hi, double a_lo, double b_hi, double b_head, double b_rest, const Reduced& q,
             double& hi, double& lo)
{
    const double p = b_head * q.r_head;  // exact: 26 bits by 26 bits
    // |A| >= |B r|: for exp and cosh |B| <= |A|; for sinh with k != 0
    // tanh a >= tanh(ln2/128) > rho; for k = 0, A = 0.
    double s_hi, s_lo;
    fast_two_sum(a_hi, p, s_hi, s_lo);
    const double rest = (a_lo + (b_head * q.r_tail + b_rest * q.r_hi)) +
                        (b_hi * (q.r_lo + q.odd) + (a_hi + a_lo) * q.even);
    fast_two_sum(s_hi, s_lo + rest, hi, lo);
}

// sinh a and cosh a for k >= 0, in units of 2^(m-1), each with its head of
// 26 bits and rest: e^a = 2^m 2^(j/128) and e^-a = 2^-m 2^(-j/128), which is
// 2^(-m-1) 2^((128-j)/128) for j != 0.
struct Hyperbolic {
    int m;
    double s_hi, s_lo, s_head, s_rest;
    double c_hi, c_lo, c_head, c_rest;
};

[[gnu::always_inline]] inline Hyperbolic hyperbolic_parts(int k)
{
    Hyperbolic h;
    h.m = k >> 7;  // 0 for sinh below 1/4, but any m up to 56 would do
    const int j = k & 127;
    const Power2& up = power2[j];
    const Power2& down = power2[(128 - j) & 127];
    const double scale = power_of_two(-2 * h.m - (j != 0 ? 1 : 0));
    const double v_hi = down.hi * scale, v_lo = down.lo * scale;
    double e;
    fast_two_sum(up.hi, -v_hi, h.s_hi, e);  // up >= 1 >= down scaled
    h.s_lo = e + (up.lo - v_lo);
    fast_two_sum(up.hi, v_hi, h.c_hi, e);
    h.c_lo = e + (up.lo + v_lo);
    h.s_head = head(h.s_hi);
    h.s_rest = (h.s_hi - h.s_head) + h.s_lo;
    h.c_head = head(h.c_hi);
    h.c_rest = (h.c_hi - h.c_head) + h.c_lo;
    return h;
}

// The result of a fast step in its unit, if decided.
[[gnu::always_inline]] inline bool fast_result(const FastResult& f, double& result)
{
    double in_unit;
    if (!decided_margin(f.hi, f.lo, f.bound, in_unit))
        return false;
    result = in_unit * power_of_two(f.exponent);
    return true;
}

}  // namespace

namespace {
// The result of the fast step where it may run and decides it, else the
// slow step's.
template <void (*kernel)(double, FastResult&), double (*slow)(double)>
[[gnu::always_inline]] inline double fast_else_slow(double x)
{
    if (fast_step_usable()) {
        FastResult f;
        double result;
        kernel(x, f);
        if (fast_result(f, result))
            return result;
    }
    return slow(x);
}


// The fast step of exp, |x| < 746, where 2^-1021 <= 2^m <= 2^1023 (the
// caller checks it, or knows it from x). Its own kernel, lighter than the
// shared one, with one sum of two parts at the end: with T = 2^(j/128) and
// rho = x - k ln2/128 the exact reduced operand,
//   T e^rho = [T_hi + T_head r_head] + [(T_lo + T_rest r_head) + T_hi d + T_hi P]
// where r_head is t (below) rounded to a multiple of 2^-27 and d the rest of
// rho, so that rho = r_head + d, and P = e^r - 1 - r, a polynomial in
// r = rho rounded. The first bracket is exact: T_head (26 bits, a multiple
// of 2^-25) times r_head (|r_head| <= 2^-8, a multiple of 2^-27) is a
// multiple of 2^-52 below 2^-7 in magnitude, and so is T_hi; their sum,
// within 2^-34 of T (1 + r_head), lies in [0.997, 1.995], as T <= 2^(127/128)
// and |r_head| <= rho + 2^-28 <= 0.0027077 (in [0.5, 2) every multiple of
// 2^-52 is a double). The second, below 2^-17
// (|P| <= 2^-18.05, |d| <= 2^-25.65), is a plain double: decided_margin()
// takes the two parts as they are, no sum normalises them.
//   Errors, relative to T (|x| < 746: |k| <= 2^17.08, |p| <= 2^-26.11):
// t = x - k step_hi is exact (both multiples of 2^-61 when k != 0, and
// their difference is below 2^-8); p = k step_lo rounded (<= 2^-80),
// k (ln2/128 - step_hi - step_lo) left out (<= 2^-81.3); r_head =
// (t + 1.5 2^25) - 1.5 2^25 and t - r_head exact (t - r_head is the part of
// t below 2^-27); d = (t - r_head) - p rounded (<= 2^-79): rho = r_head + d
// within 2^-77.3. r = t - p rounded (<= 2^-62), so |r - rho| <= 2^-61.99.
// P is Taylor's to r^6 (coefficients 1/n! rounded, <= 2^-81 in all): its
// remainder at rho <= rho^7/7! e^rho <= 2^-72.0, and P(r) - P(rho) <=
// 1.003 rho |r - rho| <= 2^-70.51; T_hi P is evaluated as
// tz/2 + (tz r) q, tz = T_hi r^2 (two roundings), the sum one more, and
// the second term, below 2^-10 of the sum, with its own five: 3.02 u of
// T P, 2^-69.46; T_lo P left out, 2^-71.06. The products T_hi d
// (< 2^-24.7) and T_rest r_head and the sum with T_lo, each rounded, and
// T_lo d and the rounding of T_rest left out: below 2^-76.9 in all. The
// last sum (|lo| < 2^-17): 2^-71. In all 2^-68.23 T.
//   decided_margin() asks for that bound plus 2^-53 |lo| <= 2^-71.05 T,
// over 1 - 2^-53: 2^-68.04 T; exp_margin is that times 1 + 2^-50, which
// covers its product with T_hi (T_hi >= T (1 - 2^-53), the product rounded).
[[gnu::always_inline]] inline void exp_kernel(double x, FastResult& f)
{
    // k = x 128/ln2 rounded to an integer by the shift (to nearest, which the
    // fast step runs in; a k one off would only make r a little larger). The
    // sum's unit is 1, so k is its low 32 bits as a signed integer.
    constexpr double shift = 0x1.8p52;
    const double shifted = x * inv_step + shift;
    const double kd = shifted - shift;
    const std::uint32_t k_bits = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(shifted));
    const int k = static_cast<std::int32_t>(k_bits);
    const Power2& e = power2[k & 127];
    const double t = x - kd * step_hi;
    const double p = kd * step_lo;
    const double r = t - p;
    constexpr double head_shift = 0x1.8p25;  // its unit is 2^-27
    const double r_head = (t + head_shift) - head_shift;
    const double d = (t - r_head) - p;
    // T_hi (e^r - 1 - r) = tz/2 + (tz r) q, q = c3 + c4 r + c5 r^2 + c6 r^3,
    // the terms of q in pairs so that they are made side by side.
    const double z = r * r;
    const double tz = e.hi * z;
    const double q = (c3 + r * c4) + z * (c5 + r * c6);
    const double tp = tz * 0.5 + (tz * r) * q;
    f.hi = e.hi + e.head * r_head;
    f.lo = ((e.lo + e.rest * r_head) + e.hi * d) + tp;
    // From 2^(j/128), known early, not from the result, so that the bound is
    // ready with it.
    f.bound = e.hi * exp_margin;
    f.exponent = k >> 7;
}

[[gnu::always_inline]] inline bool fast_exp_step(double x, FastResult& f)
{
    exp_kernel(x, f);
    return f.exponent >= -1021 && f.exponent <= 1023;
}

// The kernels of sinh, cosh and tanh take the operands of their fast steps
// (2^-27 <= |x| <= 709 for sinh, |x| <= 709 for cosh, 2^-27 <= |x| <= 19.5
// for tanh), which their callers have checked on the bits.
// e^ax +- e^-ax for 0 <= ax <= 709 (sign +1 for cosh, -1 for sinh), in the
// unit 2^m, which is cosh ax or sinh ax in the unit 2^(m-1) (the exponent
// given): exp's kernel twice over, sharing the reduction and the
// polynomials. With T = 2^(j/128) (j = k mod 128, m = floor(k/128)) and
// W = 2^(j'/128), j' = -k mod 128, m' = floor(-k/128), so that
// e^-a = 2^m' W and e^-a 2^-m = 2^(m'-m) W = s W (m' - m = -2m or -2m - 1):
//   T e^rho  = [T_hi + T_head r_head] + [(T_lo + T_rest r_head) + T_hi (e + o)]
//   W e^-rho = [W_hi - W_head r_head] + [(W_lo - W_rest r_head) + W_hi (e - o)]
// with rho = r_head + d as in exp_kernel, e = cosh r - 1 (to r^6) and
// o = d + (sinh r - r) (to r^5), so that e + o = d + (e^r - 1 - r) and
// e - o = -d + (e^-r - 1 + r). Each first bracket is exact, as in
// exp_kernel (W_hi - W_head r_head is a multiple of 2^-52 in [0.997, 1.995]
// too), and so is its product with s (a power of two, at least 2^-200, so
// that nothing meets a subnormal number); the first exact part is the
// larger (for k = 0, T = W = 1 and r_head >= 0; for k > 0, T >= 2^(1/64) s W
// and (1 - rho)/(1 + rho) > 0.9945), so their sum is exact by Fast2Sum.
// From m = 100 on, s is held at 2^-200: then both the term made and the
// term meant are below 2^-198 T.
// The low parts of the two exponentials are summed before their products
// with the series, as
//   lo = [(T_lo +- W_lo) + (T_rest -+ W_rest) r_head] + [(A e + B o) + f]
// for cosh (B e + A o for sinh), A = T_hi + W_hi and B = T_hi - W_hi
// rounded, W's parts scaled by s, f the low part of the Fast2Sum.
//   Errors, in units of T + W (u = 2^-53), for cosh and sinh alike: rho =
// r_head + d within 2^-77.3 (exp_kernel; times e^rho <= 1.0028); the Taylor
// remainders of e^+-rho -+ rho - 1, 2^-72.0, and P(r) - P(rho), 2^-70.51 (as
// in exp_kernel); e (<= 2^-18.05): r^2 (u of it, as z/2 is exact) and the
// sum, 2 2^-71.05, the term in z^2 below 2^-90; o (d + sinh r - r, <=
// 2^-25.4; |d| <= 2^-25.65, sinh r - r <= 2^-28.2 made within 4 u, and the
// sum): below 2^-77.8; the coefficients 1/n! rounded, 2^-81. A is T + W
// within 2 u of it (its rounding and T_lo + W_lo left out), B is T - W
// within 2 u (T + W): times e, 2 2^-71.05, times o, 2^-77.4; the products,
// 2^-71.05 and 2^-78.4; their sum (<= 2^-18.04), 2^-71.04. The first
// bracket (the rest of T and W times r_head, below 2^-34.5): 3 2^-87.5.
// The sum with f (|f| <= 2^-52 (T + W), the hi part below 4, T + W >= 1),
// 2^-71.04; the last (|lo| <= 2^-18.03), 2^-71.03. s held at 2^-200:
// 2^-198. In all 2^-67.72 (T + W).
//   decided_margin() asks for that plus 2^-53 |lo| <= 2^-71.03 (T + W), over
// 1 - 2^-53: 2^-67.584 (T + W). pair_margin is that times 1 + 2^-50, which
// covers its product with A (at least (T + W)(1 - 2^-52)). For cosh the
// result T e^rho + W e^-rho is at least (T + W)(1 - 0.0028): the margin is
// 2^-67.58 of it. For sinh from 1/4 on (e^-2x <= 0.61) T e^rho - W e^-rho
// is at least (T + W) tanh x (1 - 0.0028) >= (T + W) / 4.1: 2^-65.54 of it.
template <int sign>
[[gnu::always_inline]] inline void two_exponentials(double ax, FastResult& f)
{
    // k as in exp_kernel; 0 <= k < 2^17, so -k >> 7 is floor(-k/128).
    constexpr double shift = 0x1.8p52;
    const double shifted = ax * inv_step + shift;
    const double kd = shifted - shift;
    const std::uint32_t k_bits = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(shifted));
    const int k = static_cast<std::int32_t>(k_bits);
    const int m = k >> 7;
    const Power2& up = power2[k & 127];
    const Power2& down = power2[(-k) & 127];
    int scale_exponent = ((-k) >> 7) - m;
    scale_exponent = scale_exponent < -200 ? -200 : scale_exponent;
    const double scale = power_of_two(scale_exponent);
    const double t = ax - kd * step_hi;
    const double p = kd * step_lo;
    const double r = t - p;
    constexpr double head_shift = 0x1.8p25;  // its unit is 2^-27
    const double r_head = (t + head_shift) - head_shift;
    const double d = (t - r_head) - p;
    const double z = r * r;
    const double even = z * 0.5 + (z * z) * (c4 + z * c6);
    const double odd = d + (r * z) * (c3 + z * c5);
    // The W parts scaled (exactly), so that the low parts of the two
    // exponentials are summed before their products: A = T + s W and
    // B = T - s W multiply e and o.
    const double w_hi = down.hi * scale, w_head = down.head * scale;
    const double w_lo = down.lo * scale, w_rest = down.rest * scale;
    const double a = up.hi + w_hi, b = up.hi - w_hi;
    const double up_hi = up.hi + up.head * r_head;
    const double down_hi = w_hi - w_head * r_head;
    double e;
    fast_two_sum(up_hi, sign * down_hi, f.hi, e);
    const double tables = (up.lo + sign * w_lo) + (up.rest - sign * w_rest) * r_head;
    const double series = sign > 0 ? a * even + b * odd : b * even + a * odd;
    f.lo = tables + (series + e);
    // From the table, known early, so that the bound is ready with the
    // result.
    f.bound = a * pair_margin;
    f.exponent = m - 1;
}

// sinh from 1/4 on takes two_exponentials (below it, where e^-x cancels
// more of e^x, the sum rule, with sinh a and cosh a as one double-double
// each): the margin there bounds the error of e^x - e^-x as of e^x + e^-x,
// and is at most 4.1 times 2^-67.58 of the result.
[[gnu::always_inline]] inline void sinh_kernel(double x, FastResult& f)
{
    const double ax = __builtin_fabs(x);
    if (ax >= 0.25) {
        two_exponentials<-1>(ax, f);
    } else {
        const Reduced q = reduce(ax);
        const Hyperbolic h = hyperbolic_parts(q.k);
        combine(h.s_hi, h.s_lo, h.c_hi, h.c_head, h.c_rest, q, f.hi, f.lo);
        f.bound = f.hi * sinh_error;
        f.exponent = h.m - 1;
    }
    if (x < 0) {
        f.hi = -f.hi;
        f.lo = -f.lo;
    }
}

[[gnu::always_inline]] inline void cosh_kernel(double x, FastResult& f)
{
    two_exponentials<1>(__builtin_fabs(x), f);
}

// tanh x for 2^-27 <= x < 1, from t = tanh a (tanh_table), a = k/128 the
// nearest multiple of 1/128 (tanh needs no powers of two: r = x - a is
// exact, |r| <= rho = 2^-8 (1 + 2^-44)), by the sum rule with numerator and
// denominator divided by cosh a:
//   tanh(a + r) = N / D, N = t cosh r + sinh r, D = cosh r + t sinh r,
// N = t + r + [t (cosh r - 1) + (sinh r - r)] (|t| >= |r| for k != 0, and
// t = 0 for k = 0), D = 1 + t r + [(cosh r - 1) + t (sinh r - r)], t r from
// the exact product of the heads. Errors: cosh r - 1 (<= 2^-17) evaluated
// within 3.01 u of it, 2^-68.4, sinh r - r (<= 2^-26.58) within 4.01 u,
// 2^-77.6; the Taylor remainders below 2^-79; each sum and product of the
// brackets within u of it. Relative to N, at k = 1 where t <= 2N and
// N >= 2^-8.0002: 2 2^-68.4 + 3 2^-69 + 2^-70.6 + 2^-69.6 < 2^-66.0; to D,
// 2^-67.4. The quotient's low part: q_hi = N_hi / D_hi within 2^-51, and
// the rest (N - q_hi D) / D_hi: of q_hi D_hi = (q_head + q_tail)(d_head +
// d_tail) the first three partial products are exact (26 by 26 and 26 by
// 27 bits) and N_hi - q_head d_head is exact (they agree to 2^-24); the
// other roundings are below 2^-77 of N, and dividing by D_hi for D costs
// 2^-52 of the rest: below 2^-75 of q. In all < 2^-65.54.
[[gnu::always_inline]] inline void tanh_small(double ax, FastResult& f)
{
    constexpr double shift = 0x1.8p52;
    const double kd = (ax * 128.0 + shift) - shift;
    const double r = ax - kd * 0x1p-7;  // exact: both multiples of 2^-61
    const Power2& t = tanh_table[static_cast<int>(kd)];  // kd <= 128
    const double z = r * r;
    const double even = z * (0.5 + z * (c4 + z * c6));
    const double odd = r * z * (c3 + z * (c5 + z * c7));
    const double r_head = head(r), r_tail = r - r_head;
    double n_hi, n_lo, d_hi, d_lo, e;
    fast_two_sum(t.hi, r, n_hi, e);
    fast_two_sum(n_hi, e + ((t.lo + odd) + t.hi * even), n_hi, n_lo);
    fast_two_sum(1.0, t.head * r_head, d_hi, e);  // the product is exact
    fast_two_sum(d_hi, e + ((t.head * r_tail + t.rest * r) + (even + t.hi * odd)), d_hi, d_lo);
    const double inverse = 1.0 / d_hi;
    const double q_hi = n_hi * inverse;
    const double q_head = head(q_hi), q_tail = q_hi - q_head;
    const double d_head = head(d_hi), d_tail = d_hi - d_head;
    const double residual = ((((n_hi - q_head * d_head) - q_head * d_tail) - q_tail * d_head) -
                             q_tail * d_tail) + (n_lo - q_hi * d_lo);
    f.hi = q_hi;
    f.lo = residual * inverse;
}

// tanh x = 1 - 2/(e^2x + 1), for 1 <= x < 6, where 2/(e^2x + 1) is at most
// 0.314 tanh x: the relative error of e^2x (exp's bound, below 2^-68.2 of
// it, counted here as 2^-67.3) and of
// the quotient's low part (below 2^-75, as in tanh_small) pass on to tanh x
// at most 0.314 times.
[[gnu::always_inline]] inline void tanh_from_exp(double ax, FastResult& f)
{
    FastResult e;
    exp_kernel(ax + ax, e);  // 2 <= 2 ax < 12, so 2 <= m <= 17
    fast_two_sum(e.hi, e.lo, e.hi, e.lo);  // exact: |e.lo| < 2^-17 < e.hi
    // e^2x + 1 = 2^m (d_hi + d_lo); e.hi >= 0.997 > 2^-m.
    const double unit = power_of_two(-e.exponent);
    double d_hi, d_e;
    fast_two_sum(e.hi, unit, d_hi, d_e);
    const double d_lo = d_e + e.lo;
    // 1/(d_hi + d_lo) = g_hi + g_lo: g_hi = 1/d_hi, and the rest
    // (1 - g_hi d) / d_hi, 1 - g_hi d_hi from the partial products as in
    // tanh_small.
    const double g_hi = 1.0 / d_hi;
    const double g_head = head(g_hi), g_tail = g_hi - g_head;
    const double dh_head = head(d_hi), dh_tail = d_hi - dh_head;
    const double residual = ((((1.0 - g_head * dh_head) - g_head * dh_tail) - g_tail * dh_head) -
                             g_tail * dh_tail) - g_hi * d_lo;
    const double g_lo = residual * g_hi;
    // 1 - 2^(1-m) (g_hi + g_lo), where 2^(1-m) g_hi <= 0.24 (exact scaling).
    const double scale = unit + unit;
    double t_e;
    fast_two_sum(1.0, -(g_hi * scale), f.hi, t_e);
    f.lo = t_e - g_lo * scale;
}

[[gnu::always_inline]] inline void tanh_kernel(double x, FastResult& f)
{
    const double ax = __builtin_fabs(x);
    if (ax < 1.0) {
        tanh_small(ax, f);
        f.bound = f.hi * tanh_error;
    } else if (ax < 6.0) {
        tanh_from_exp(ax, f);
        f.bound = f.hi * tanh_exp_error;
    } else {
        // From x = 6 on, 2/(e^2x + 1) < 2^-16: made in plain doubles from
        // e^2x rounded to a double (2^-53 of it, then the sum and the
        // quotient), within 3.01 2^-53 of itself, it is within 2^-67.4 of
        // tanh x, and 1 minus it is exact in two parts.
        FastResult e;
        exp_kernel(ax + ax, e);  // 12 <= 2 ax <= 39, so 17 <= m <= 57
        const double unit = power_of_two(-e.exponent);
        const double g = (unit + unit) / ((e.hi + e.lo) + unit);
        fast_two_sum(1.0, -g, f.hi, f.lo);
        f.bound = f.hi * tanh_exp_error;
    }
    f.exponent = 0;
    if (x < 0) {
        f.hi = -f.hi;
        f.lo = -f.lo;
    }
}

}  // namespace

bool fast_exp(double x, FastResult& f) { return x > -746.0 && x < 746.0 && fast_exp_step(x, f); }
// The fast steps' ranges (a NaN's magnitude bits lie above all of them).
bool fast_sinh(double x, FastResult& f)
{
    const std::uint64_t ax = magnitude_bits(x);
    if (ax < bits(0x1p-27) || ax > bits(709.0))
        return false;
    sinh_kernel(x, f);
    return true;
}
bool fast_cosh(double x, FastResult& f)
{
    if (magnitude_bits(x) > bits(709.0))
        return false;
    cosh_kernel(x, f);
    return true;
}
bool fast_tanh(double x, FastResult& f)
{
    const std::uint64_t ax = magnitude_bits(x);
    if (ax < bits(0x1p-27) || ax > bits(19.5))
        return false;
    tanh_kernel(x, f);
    return true;
}

namespace {

// exp's operands outside 2^-54 <= |x| < 704. Special cases, in the order
// decided:
//   NaN: passed on quiet;  +inf: +inf;  -inf: +0;
//   x > the double below 1024 ln2: overflow (+inf, or DBL_MAX downward and
//     toward zero);
//   x < the double above -1075 ln2: the result is below 2^-1075, so it is
//     +0, or the least subnormal upward, with underflow;
//   |x| < 2^-54: e^x lies strictly between 1 + x and 1 + x + x^2, and no
//     double or midpoint between doubles lies there or between 1 and 1 + x
//     (the gaps next to 1 are 2^-53 below and 2^-52 above), so 1 + x
//     rounded in the current mode is the result (1 exactly for +-0).
[[gnu::noinline]] double exp_beyond(double x)
{
    const std::uint64_t ax = magnitude_bits(x);
    if (ax >= infinity_bits) {
        if (ax > infinity_bits)
            return nan_result(x);
        return x > 0 ? x : 0.0;
    }
    if (x > exp_overflow)
        return overflow(false);
    if (x < exp_underflow)
        return underflow();
    if (ax < bits(0x1p-54))
        return 1.0 + x;
    FastResult f;
    double result;
    if (fast_step_usable() && fast_exp_step(x, f) && fast_result(f, result))
        return result;
    return accurate_exp(x);
}

}  // namespace

double exp(double x)
{
    // 2^-54 <= |x| < 704, the fast step's usual operands, in one test;
    // the rest after it.
    const std::uint64_t ax = magnitude_bits(x);
    if (ax - bits(0x1p-54) >= bits(704.0) - bits(0x1p-54))
        return exp_beyond(x);
    return fast_else_slow<exp_kernel, accurate_exp>(x);   // |m| <= 1016 here
}

namespace {

// sinh's operands outside 2^-27 <= |x| <= 709. Special cases, in the order
// decided:
//   NaN: passed on quiet;  +-inf: +-inf;  +-0: +-0;
//   |x| > the double below 1025 ln2: overflow with the sign of x;
//   |x| < 2^-27 (not zero): x nudged away from zero (nudged()).
// The rest, 709 < |x| < 1025 ln2, goes to the slow step.
[[gnu::noinline]] double sinh_beyond(double x)
{
    const std::uint64_t ax = magnitude_bits(x);
    if (ax >= infinity_bits || ax == 0)
        return ax > infinity_bits ? nan_result(x) : x;
    if (ax > bits(hyperbolic_overflow))
        return overflow(x < 0);
    if (ax < bits(0x1p-27))
        return nudged(x, true);
    return accurate_sinh(x);
}

}  // namespace

double sinh(double x)
{
    // 2^-27 <= |x| <= 709, the fast step's operands, in one test; the rest
    // after it.
    const std::uint64_t ax = magnitude_bits(x);
    if (ax - bits(0x1p-27) > bits(709.0) - bits(0x1p-27))
        return sinh_beyond(x);
    return fast_else_slow<sinh_kernel, accurate_sinh>(x);
}

namespace {

// cosh's operands outside 2^-27 <= |x| <= 709. Special cases, in the order
// decided:
//   NaN: passed on quiet;  +-inf: +inf;
//   |x| > the double below 1025 ln2: overflow;
//   x = +-0: 1 exactly;
//   |x| < 2^-27: cosh x - 1 = x^2/2 + ... lies in (0, 2^-55), so the result
//     rounds as 1 + 2^-60 does.
// The rest, 709 < |x| < 1025 ln2, goes to the slow step.
[[gnu::noinline]] double cosh_beyond(double x)
{
    const std::uint64_t ax = magnitude_bits(x);
    if (ax >= infinity_bits)
        return ax > infinity_bits ? nan_result(x) : x * x;
    if (ax > bits(hyperbolic_overflow))
        return overflow(false);
    if (ax == 0)
        return 1.0;
    if (ax < bits(0x1p-27))
        return one_operand + 0x1p-60;
    return accurate_cosh(x);
}

}  // namespace

double cosh(double x)
{
    // 2^-27 <= |x| <= 709, the fast step's operands, in one test; the rest
    // after it.
    const std::uint64_t ax = magnitude_bits(x);
    if (ax - bits(0x1p-27) > bits(709.0) - bits(0x1p-27))
        return cosh_beyond(x);
    return fast_else_slow<cosh_kernel, accurate_cosh>(x);
}

// Special cases, in the order decided:
//   NaN: passed on quiet;  +-inf: +-1 exactly;  +-0: +-0;
//   |x| > 19.5: 1 - |tanh x| = 2/(e^2|x| + 1) < 2^-55, so the result
//     rounds as +-(1 - 2^-60) does;
//   |x| < 2^-27 (not zero): x nudged toward zero (nudged()).
double tanh(double x)
{
    const std::uint64_t ax = magnitude_bits(x);
    if (ax > infinity_bits || ax == 0)
        return ax > infinity_bits ? nan_result(x) : x;
    if (ax == infinity_bits)
        return x > 0 ? 1.0 : -1.0;
    if (ax > bits(19.5)) {
        // -1 + 2^-60 for a negative x, not -(1 - 2^-60): the directed
        // modes round the two differently.
        const double one = one_operand;
        return x > 0 ? one - 0x1p-60 : 0x1p-60 - one;
    }
    if (ax < bits(0x1p-27))
        return nudged(x, false);
    return fast_else_slow<tanh_kernel, accurate_tanh>(x);   // 2^-27 <= |x| <= 19.5 here
}

}  // namespace quelbin::crmath
