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
// the bracket, below 2^-17 of the result, is evaluated in doubles. exp has
// a lighter kernel of its own (exp_kernel); tanh takes the sum rule with a
// table of tanh a below 0.5 (tanh_small) and 1 - 2/(e^2x + 1) above
// (tanh_from_exp). Each result is a double-double in a power-of-two unit,
// so that no step meets a subnormal number and the final scaling is exact.
//
// Error bounds of the shared kernel (combine(), for sinh and cosh; u = 2^-53,
// M = |A| + |B|):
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
//     within 2^-103 M; from m > 56 on, e^-a is left out (< 2^-113 M).
// Relative to the result: cosh is at least (1 - rho) M / 2, which gives
// 2^-67.87; sinh for k = 1 (the worst case) is at least A / 2 and M / 371.3,
// which gives 2^-66.57, and for k = 0 (A = 0, r = x exactly) the evaluation
// of sinh r - r alone, 2^-69.5. exp, tanh_small and tanh_from_exp are
// bounded where they are made. The bounds passed on are these rounded up,
// times 1 + 2^-50, which covers the bound's own rounding and
// |result| <= |hi| (1 + 2^-52) / (1 - bound).
//
// The table and the constants are written by tools/crmath-tables/exp_tables.cpp
// with MPFR (its output pasted below).

#include <bit>
#include <cstdint>

#include "crmath.h"
#include "exp_fast.h"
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
constexpr Power2 tanh_table[93] = {
    {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.62e34c980baa4p-8, 0x1.67095f9ff9e88p-62, 0x1.62e34c8p-8, 0x1.80baa459c257ep-36},
    {0x1.62e0a29974dc5p-7, 0x1.b8bc74cfef022p-61, 0x1.62e0a28p-7, 0x1.974dc56e2f1d3p-35},
    {0x1.0a252589553ccp-6, -0x1.308e0d776779ap-61, 0x1.0a25258p-6, 0x1.2aa797b3dc7cap-35},
    {0x1.62d5fb19f39d2p-6, 0x1.8d1b47f99252dp-60, 0x1.62d5fbp-6, 0x1.9f39d26346d2p-34},
    {0x1.bb817d7a19ae1p-6, -0x1.49e91f16c088ep-62, 0x1.bb817d8p-6, -0x1.79947c527a47cp-36},
    {0x1.0a132c3b8cea4p-5, -0x1.5a6105572460bp-59, 0x1.0a132cp-5, 0x1.dc6751d4b3df5p-32},
    {0x1.36619c223a5e4p-5, -0x1.dd7c41db0abefp-59, 0x1.36619cp-5, 0x1.11d2f1c45077cp-32},
    {0x1.62ab64c8162a8p-5, 0x1.565ae203ddd73p-59, 0x1.62ab65p-5, -0x1.bf4eabd534a3cp-32},
    {0x1.8eefdccb83997p-5, -0x1.7b5fa4f966c0cp-59, 0x1.8eefddp-5, -0x1.a3e334af6bf4ap-32},
    {0x1.bb2e5b1c60e43p-5, -0x1.268b6377cf11ep-60, 0x1.bb2e5bp-5, 0x1.c60e42db2e939p-33},
    {0x1.e76637061573cp-5, 0x1.9e11c14b594ecp-61, 0x1.e76637p-5, 0x1.855cf06784705p-35},
    {0x1.09cb641cca40dp-4, 0x1.4978c46b06703p-58, 0x1.09cb64p-4, 0x1.cca40d525e312p-32},
    {0x1.1fdfb36ba96bcp-4, -0x1.6be2c89d3249bp-58, 0x1.1fdfb38p-4, -0x1.4569445af8b22p-32},
    {0x1.35efb5bc9736fp-4, -0x1.5ec39c3daea37p-58, 0x1.35efb58p-4, 0x1.e4b9b754278c8p-31},
    {0x1.4bfb179e2357dp-4, -0x1.de7df50bce418p-61, 0x1.4bfb178p-4, 0x1.e2357cf10c105p-32},
    {0x1.620185e562141p-4, -0x1.f26d6251e4925p-58, 0x1.620186p-4, -0x1.a9debf7c9b589p-32},
    {0x1.7802adb2c733dp-4, -0x1.67d51c7312b08p-59, 0x1.7802ad8p-4, 0x1.96399e6982ae4p-31},
    {0x1.8dfe3c76f777p-4, -0x1.34532f9ae3957p-58, 0x1.8dfe3c8p-4, -0x1.2111209a2997dp-33},
    {0x1.a3f3dff78ff65p-4, 0x1.460c42cddb29ep-58, 0x1.a3f3ep-4, -0x1.0e01355cf9deap-33},
    {0x1.b9e34653e2dcap-4, -0x1.53983afe44f55p-64, 0x1.b9e3468p-4, -0x1.60e91b00a9cc2p-31},
    {0x1.cfcc1e09a8e59p-4, -0x1.7b9b336aafef3p-69, 0x1.cfcc1ep-4, 0x1.351cb1ffe8465p-33},
    {0x1.e5ae15f9a712ep-4, 0x1.83563bba24957p-60, 0x1.e5ae16p-4, -0x1.963b479f2a711p-34},
    {0x1.fb88dd6c480a8p-4, -0x1.a6f036d9d49d9p-58, 0x1.fb88dd8p-4, -0x1.3b7f5869bc0dbp-32},
    {0x1.08ae120b14498p-3, 0x1.5aafc1f7723fp-57, 0x1.08ae12p-3, 0x1.628930ad57e1p-32},
    {0x1.1393cd0e4b53cp-3, -0x1.07c111d860b5fp-57, 0x1.1393cdp-3, 0x1.c96a777c1f771p-32},
    {0x1.1e75780d014ep-3, -0x1.22bbab13b3431p-57, 0x1.1e7578p-3, 0x1.a029bf6ea22a7p-32},
    {0x1.2952eb9130e98p-3, -0x1.ebf1823b12469p-58, 0x1.2952eb8p-3, 0x1.130e97c281cfcp-31},
    {0x1.342c0063c1416p-3, 0x1.bb368b92f4b3ep-58, 0x1.342c008p-3, -0x1.c3ebe9c8992e9p-31},
    {0x1.3f008f8ea808p-3, 0x1.217a0b7bb8c07p-58, 0x1.3f008f8p-3, 0x1.d50100485e82ep-32},
    {0x1.49d0725f03c23p-3, -0x1.e296085930dc6p-57, 0x1.49d0728p-3, -0x1.07e1eebc52c11p-30},
    {0x1.549b82672dd5ep-3, -0x1.0603745cfcc06p-57, 0x1.549b828p-3, -0x1.8d22a24180dd1p-31},
    {0x1.5f619980c4337p-3, -0x1.165f626cdd52bp-60, 0x1.5f61998p-3, 0x1.8866dee9a09d9p-36},
    {0x1.6a2291ceaa61bp-3, -0x1.fe0702b8a61dep-65, 0x1.6a2292p-3, -0x1.8aacf2803fc0ep-30},
    {0x1.74de45bf01b7ap-3, -0x1.9e3fb1098703ep-60, 0x1.74de458p-3, 0x1.f80dbcf987014p-30},
    {0x1.7f94900d189p-3, -0x1.61e519f71bb69p-60, 0x1.7f949p-3, 0x1.a311ffe9e1ae6p-32},
    {0x1.8a454bc35044cp-3, 0x1.3807ee9b18239p-57, 0x1.8a454cp-3, -0x1.e57dd9d8ff023p-30},
    {0x1.94f0543cf9c26p-3, -0x1.5920984586472p-60, 0x1.94f054p-3, 0x1.e7ce12fa9b7dap-30},
    {0x1.9f9585282884bp-3, -0x1.8d1c0693ebc13p-57, 0x1.9f9585p-3, 0x1.4144254e5c7f3p-30},
    {0x1.aa34ba877bd14p-3, -0x1.0c876a59e34ebp-58, 0x1.aa34ba8p-3, 0x1.def44f79bc4adp-33},
    {0x1.b4cdd0b3de04dp-3, -0x1.6ffded4b3e5bp-66, 0x1.b4cdd08p-3, 0x1.9ef0267fe9002p-30},
    {0x1.bf60a45e39cb3p-3, -0x1.1ce2962daae02p-60, 0x1.bf60a48p-3, -0x1.0e31a684738a6p-30},
    {0x1.c9ed1291251b8p-3, -0x1.30a66a8adcaa5p-58, 0x1.c9ed128p-3, 0x1.1251b7d9eb32bp-31},
    {0x1.d472f8b281d43p-3, -0x1.855988e7afc72p-57, 0x1.d472f88p-3, 0x1.940ea14f54ceep-30},
    {0x1.def2348513d44p-3, 0x1.3f454e8368bbp-59, 0x1.def2348p-3, 0x1.44f5104fd153ap-33},
    {0x1.e96aa42a0c71ap-3, 0x1.d3e3c06124b22p-59, 0x1.e96aa4p-3, 0x1.50638d0e9f1ep-30},
    {0x1.f3dc26228b2dbp-3, -0x1.a83318fdec985p-57, 0x1.f3dc26p-3, 0x1.14596d4af99cep-30},
    {0x1.fe469951138cp-3, -0x1.483221a90be76p-57, 0x1.fe46998p-3, -0x1.7763a02906443p-30},
    {0x1.0454ee7d7bf88p-2, 0x1.8f676da15e4f6p-59, 0x1.0454ee8p-2, -0x1.4203bf9c26249p-33},
    {0x1.0982e864dcb7fp-2, -0x1.0980c426255c5p-62, 0x1.0982e88p-2, -0x1.b23481010980cp-30},
    {0x1.0ead2a662e38cp-2, 0x1.572813a593a03p-58, 0x1.0ead2a8p-2, -0x1.9d1c73ea8d7ecp-30},
    {0x1.13d3a4bc59105p-2, -0x1.6dafd747777a9p-57, 0x1.13d3a48p-2, 0x1.e2c8826925029p-29},
    {0x1.18f647d64b442p-2, 0x1.6f630029a46cep-58, 0x1.18f648p-2, -0x1.4da5def484e8p-29},
    {0x1.1e15045791aa9p-2, 0x1.a70eb5e7235a5p-56, 0x1.1e15048p-2, -0x1.4372ab4b1e294p-29},
    {0x1.232fcb18eb959p-2, -0x1.40d92b6be77e6p-58, 0x1.232fcbp-2, 0x1.8eb958ebf26d5p-30},
    {0x1.28468d28d8c15p-2, -0x1.deb1e4e8a67dep-57, 0x1.28468dp-2, 0x1.46c60a6214e1bp-29},
    {0x1.2d593bcc21825p-2, -0x1.0288d90e62a5ap-56, 0x1.2d593cp-2, -0x1.9ef3eda0511b2p-29},
    {0x1.3267c87e592e1p-2, -0x1.958a8db4c52c9p-57, 0x1.3267c88p-2, -0x1.a6d1f32b151b7p-34},
    {0x1.377224f25abbbp-2, -0x1.f15c436dcef0dp-57, 0x1.377225p-2, -0x1.b4a88a7c5710ep-31},
    {0x1.3c784312bf9a3p-2, 0x1.95b976a49b7d5p-56, 0x1.3c7843p-2, 0x1.2bf9a3656e5dbp-30},
    {0x1.417a150250bb8p-2, 0x1.69842b075f1d3p-56, 0x1.417a15p-2, 0x1.285dc2d308561p-33},
    {0x1.46778d1c71d38p-2, -0x1.4dfb0d6dac033p-56, 0x1.46778dp-2, 0x1.c71d37ac813cap-30},
    {0x1.4b709df586cc5p-2, 0x1.483fd179da374p-60, 0x1.4b709ep-2, -0x1.4f2675f5be017p-31},
    {0x1.50653a5b5371bp-2, 0x1.bc63fed7bec88p-56, 0x1.50653a8p-2, -0x1.2564724873802p-29},
    {0x1.5555555555555p-2, 0x1.5555555555555p-56, 0x1.5555558p-2, -0x1.5555555555555p-29},
    {0x1.5a40e22517f03p-2, -0x1.27d6e2fe04c78p-58, 0x1.5a40e2p-2, 0x1.28bf8176c148fp-29},
    {0x1.5f27d44683056p-2, -0x1.ca41bc31bfc54p-56, 0x1.5f27d48p-2, -0x1.cbe7d53948378p-29},
    {0x1.640a1f70234b4p-2, 0x1.e62d477a0cc2dp-56, 0x1.640a1f8p-2, -0x1.fb96970ce95c4p-31},
    {0x1.68e7b7936d61ep-2, -0x1.d4d029be9a868p-56, 0x1.68e7b78p-2, 0x1.36d61d8acbf59p-30},
    {0x1.6dc090dcfb1c2p-2, -0x1.a18f86cce3cd9p-56, 0x1.6dc091p-2, -0x1.18271f3431f0ep-29},
    {0x1.72949fb4c325ap-2, -0x1.6313ab9b5cf35p-57, 0x1.72949f8p-2, 0x1.a6192ce9cec54p-29},
    {0x1.7763d8be4b0cp-2, 0x1.6ae99ca018926p-56, 0x1.7763d88p-2, 0x1.f258602d5d339p-29},
    {0x1.7c2e30d8d3b63p-2, -0x1.692b0bec6a55cp-57, 0x1.7c2e31p-2, -0x1.39624e9692b0cp-29},
    {0x1.80f39d1f80532p-2, 0x1.e9e1c43e74665p-56, 0x1.80f39dp-2, 0x1.f805327a78711p-30},
    {0x1.85b412e977cc1p-2, 0x1.73a1c022c23d4p-58, 0x1.85b413p-2, -0x1.68833ee8c5e4p-30},
    {0x1.8a6f87ca00c46p-2, 0x1.302ed3844128ap-60, 0x1.8a6f88p-2, -0x1.aff9dcfd9fa26p-29},
    {0x1.8f25f19098352p-2, 0x1.f43c9db68b52cp-58, 0x1.8f25f18p-2, 0x1.0983521f43c9ep-30},
    {0x1.93d7464902b04p-2, 0x1.b6cba945de425p-56, 0x1.93d7468p-2, -0x1.b7ea7dc9268adp-29},
    {0x1.98837c3b5859cp-2, 0x1.09d28223012e3p-56, 0x1.98837cp-2, 0x1.dac2ce213a504p-29},
    {0x1.9d2a89ec0ba5p-2, 0x1.c45163f29ef51p-60, 0x1.9d2a8ap-2, -0x1.3f45aff8eeba7p-30},
    {0x1.a1cc661beae5ap-2, 0x1.9dfb418f4b51dp-59, 0x1.a1cc66p-2, 0x1.beae5a0cefda1p-30},
    {0x1.a66907c81cc37p-2, -0x1.d57a2f43a8a9dp-56, 0x1.a66908p-2, -0x1.bf19e4baaf45fp-29},
    {0x1.ab00662a17a17p-2, 0x1.844e6d4735a5p-56, 0x1.ab0066p-2, 0x1.50bd0bb089cdbp-29},
    {0x1.af9278b79409bp-2, 0x1.76185ef37679ap-56, 0x1.af92788p-2, 0x1.bca04daec30bep-29},
    {0x1.b41f37227a2dfp-2, 0x1.ae471051c6f99p-56, 0x1.b41f37p-2, 0x1.13d16fb5c8e21p-29},
    {0x1.b8a69958ca909p-2, -0x1.cac16ad6368d1p-56, 0x1.b8a6998p-2, -0x1.39ab7bb9582d6p-29},
    {0x1.bd28978481e6dp-2, 0x1.d91434784cbd7p-56, 0x1.bd28978p-2, 0x1.2079b5d914348p-32},
    {0x1.c1a52a0b7848ep-2, 0x1.3f12a1743c338p-56, 0x1.c1a52ap-2, 0x1.6f091c9f8950cp-31},
    {0x1.c61c498f3bc1p-2, 0x1.ead48fe92876ep-56, 0x1.c61c498p-2, 0x1.e77820f56a47fp-31},
    {0x1.ca8deeece64fbp-2, 0x1.302420ae723dap-58, 0x1.ca8defp-2, -0x1.319b04ecfdbdfp-30},
    {0x1.cefa133cef778p-2, -0x1.ce81bde26153cp-56, 0x1.cefa13p-2, 0x1.e77bbbc62fc84p-29},
    {0x1.d360afd2f966p-2, -0x1.2e8aa0c9bc7a8p-59, 0x1.d360bp-2, -0x1.6834d004ba2a8p-29},
    {0x1.d7c1be3d99ceap-2, 0x1.448bf03d86e2ep-56, 0x1.d7c1bep-2, 0x1.ecce7528917ep-29},
};
// clang-format on

// The relative bounds (above and at tanh_from_exp), each times 1 + 2^-50;
// those of exp and cosh also times 1.0028, as they multiply 2^(j/128) or
// cosh a, not the result.
constexpr double exp_error = 0x1.a2p-68;   // > 2^-67.3 1.0028
constexpr double cosh_error = 0x1.82p-68;  // > 2^-67.4 1.0028
constexpr double sinh_error = 0x1.8000000000006p-67;  // > 2^-66.57
constexpr double tanh_error = 0x1.a000000000006p-67;  // > 2^-66.7
constexpr double tanh_exp_error = 0x1.f800000000008p-68;  // > 2^-67.07

constexpr std::uint64_t magnitude_mask = ~(std::uint64_t{1} << 63);
constexpr std::uint64_t infinity_bits = std::uint64_t{0x7FF} << 52;

std::uint64_t magnitude_bits(double x) { return std::bit_cast<std::uint64_t>(x) & magnitude_mask; }
std::uint64_t bits_of(double x) { return std::bit_cast<std::uint64_t>(x); }

// 2^e, -1022 <= e <= 1023.
double power_of_two(int e) { return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52); }

// Operands read at run time, so that what is made of them is rounded in the
// current mode and raises its flags there, never folded by the compiler.
volatile const double huge_operand = 0x1p1023;
volatile const double tiny_operand = 0x1p-1022;
volatile const double one_operand = 1.0;

// +-2^2046 rounded: +-infinity or +-DBL_MAX as the mode says, with overflow.
double overflow(bool negative)
{
    const double huge = huge_operand;
    return (negative ? -huge : huge) * huge;
}

// 2^-2044 rounded: +0, or the least subnormal upward, with underflow.
double underflow()
{
    const double tiny = tiny_operand;
    return tiny * tiny;
}

// The underflow flag for a tiny inexact result whose own rounding did not
// raise it.
void raise_underflow()
{
    volatile double discarded = underflow();
    (void)discarded;
}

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
    if (magnitude_bits(x) >= bits_of(0x1p-962))
        return x + x * correction_factor;
    const double wide = x * 0x1p64;
    const double result = (wide + wide * correction_factor) * 0x1p-64;
    if (magnitude_bits(x) < bits_of(0x1p-1022))
        raise_underflow();
    return result;
}

// Fast2Sum (|a| >= |b| or a == 0): s + e == a + b exactly.
void fast_two_sum(double a, double b, double& s, double& e)
{
    s = a + b;
    e = b - (s - a);
}

// a with all but its first 26 significant bits cleared; a - head(a) is
// exact and has at most 27 bits.
double head(double a)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) & 0xFFFF'FFFF'F800'0000);
}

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
    q.even = z * (0.5 + z * (c4 + z * c6)) + q.r_hi * q.r_lo;
    q.odd = q.r_hi * z * (c3 + z * (c5 + z * c7));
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
    h.m = k >> 7;
    const int j = k & 127;
    const Power2& up = power2[j];
    if (h.m > 56) {
        // e^-2a < 2^-113: left out.
        h.s_hi = h.c_hi = up.hi;
        h.s_lo = h.c_lo = up.lo;
        h.s_head = h.c_head = up.head;
        h.s_rest = h.c_rest = up.rest;
        return h;
    }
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
    if (!decided(f.hi, f.lo, f.bound, in_unit))
        return false;
    result = in_unit * power_of_two(f.exponent);
    return true;
}

}  // namespace

namespace {

// The fast step of exp, |x| < 746, where 2^-1021 <= 2^m <= 2^1023 (the
// caller checks it, or knows it from x). Its own kernel, lighter than the
// shared one: e^r = 1 + r + [e^r - 1 - r], the bracket a polynomial to r^6
// in r_hi alone, and r_lo taken into the sum at first order. Its errors,
// relative to T = 2^(j/128) (the result is at least 0.9973 T): the r^7
// term left out, 2^-71.98; r_hi r_lo left out, 2^-70.53; the bracket's
// evaluation (<= 2^-18.05; r_hi^2, its leading product and sum), 4.01 u of
// it, 2^-69.06; six roundings of terms below 2^-18.05 (r_lo + bracket, its
// product with T_hi, T_lo times it left out, the two sums of rest, the sum
// with s_lo), 6 2^-71.05; the error of r, 2^17.1 2^-95.0; the rounded parts
// of T r and the table, below 2^-86. In all 2^-67.4.
[[gnu::always_inline]] inline void exp_kernel(double x, FastResult& f)
{
    constexpr double shift = 0x1.8p52;
    const double kd = (x * inv_step + shift) - shift;
    const int k = static_cast<int>(kd);  // an integer below 2^18 in magnitude
    const double t = x - kd * step_hi;
    const double p = kd * step_lo;
    const double r_hi = t - p;
    const double r_lo = (t - r_hi) - p;
    const double z = r_hi * r_hi;
    const double bracket = z * (0.5 + r_hi * c3) + (z * z) * ((c4 + r_hi * c5) + z * c6);
    const Power2& e = power2[k & 127];
    const double r_head = head(r_hi), r_tail = r_hi - r_head;
    // 2^(j/128) (1 + r + bracket): the head's product with r_head exact, the
    // other parts of the product with r rounded (below 2^-33 of it).
    const double product = e.head * r_head;
    double s_hi, s_lo;
    fast_two_sum(e.hi, product, s_hi, s_lo);  // |product| < 0.006 < 1 <= e.hi
    const double rest = (e.lo + (e.head * r_tail + e.rest * r_hi)) + e.hi * (r_lo + bracket);
    fast_two_sum(s_hi, s_lo + rest, f.hi, f.lo);
    // From 2^(j/128), known early (e^r <= 1.0028), not from the result, so
    // that the bound is ready with it.
    f.bound = e.hi * exp_error;
    f.exponent = k >> 7;
}

[[gnu::always_inline]] inline bool fast_exp_step(double x, FastResult& f)
{
    exp_kernel(x, f);
    return f.exponent >= -1021 && f.exponent <= 1023;
}

[[gnu::always_inline]] inline bool fast_sinh_step(double x, FastResult& f)
{
    const double ax = __builtin_fabs(x);
    if (!(ax >= 0x1p-27 && ax <= 709.0))
        return false;
    const Reduced q = reduce(ax);
    const Hyperbolic h = hyperbolic_parts(q.k);
    combine(h.s_hi, h.s_lo, h.c_hi, h.c_head, h.c_rest, q, f.hi, f.lo);
    f.bound = f.hi * sinh_error;
    f.exponent = h.m - 1;
    if (x < 0) {
        f.hi = -f.hi;
        f.lo = -f.lo;
    }
    return true;
}

[[gnu::always_inline]] inline bool fast_cosh_step(double x, FastResult& f)
{
    const double ax = __builtin_fabs(x);
    if (!(ax <= 709.0))
        return false;
    const Reduced q = reduce(ax);
    const Hyperbolic h = hyperbolic_parts(q.k);
    combine(h.c_hi, h.c_lo, h.s_hi, h.s_head, h.s_rest, q, f.hi, f.lo);
    // cosh x <= cosh a (cosh rho + rho) <= 1.0028 cosh a: from cosh a, known
    // early, so that the bound is ready with the result.
    f.bound = h.c_hi * cosh_error;
    f.exponent = h.m - 1;
    return true;
}

// tanh x for 2^-27 <= x < 0.5, from t = tanh a (tanh_table) by the sum
// rule with numerator and denominator divided by cosh a:
//   tanh(a + r) = N / D, N = t cosh r + sinh r, D = cosh r + t sinh r.
// Both are made like combine()'s results: N = t + r + [t (cosh r - 1) +
// r_lo + (sinh r - r)] (|t| >= |r| for k != 0, and t = 0 for k = 0), D =
// 1 + t r + [(cosh r - 1) + t (r_lo + sinh r - r)], t r from the exact
// product of the heads; N within 2^-67.2 of it (the worst, k = 1, where
// t <= 2N), D within 2^-68.5. The quotient's low part: q_hi = N_hi / D_hi
// within 2^-51, and the rest (N - q_hi D) / D_hi: of q_hi D_hi = (q_head +
// q_tail)(d_head + d_tail) the first three partial products are exact (26
// by 26 and 26 by 27 bits) and N_hi - q_head d_head is exact (they agree
// to 2^-24); the other roundings are below 2^-77 of N, and dividing by
// D_hi for D costs 2^-52 of the rest: below 2^-75 of q. In all < 2^-66.7.
[[gnu::always_inline]] inline void tanh_small(double ax, FastResult& f)
{
    const Reduced q = reduce(ax);  // k <= 92
    const Power2& t = tanh_table[q.k];
    double n_hi, n_lo, d_hi, d_lo, e;
    fast_two_sum(t.hi, q.r_hi, n_hi, e);
    fast_two_sum(n_hi, e + ((t.lo + (q.r_lo + q.odd)) + t.hi * q.even), n_hi, n_lo);
    fast_two_sum(1.0, t.head * q.r_head, d_hi, e);  // the product is exact
    fast_two_sum(d_hi,
                 e + ((t.head * q.r_tail + t.rest * q.r_hi) + (q.even + t.hi * (q.r_lo + q.odd))),
                 d_hi, d_lo);
    const double inverse = 1.0 / d_hi;
    const double q_hi = n_hi * inverse;
    const double q_head = head(q_hi), q_tail = q_hi - q_head;
    const double d_head = head(d_hi), d_tail = d_hi - d_head;
    const double residual = ((((n_hi - q_head * d_head) - q_head * d_tail) - q_tail * d_head) -
                             q_tail * d_tail) + (n_lo - q_hi * d_lo);
    f.hi = q_hi;
    f.lo = residual * inverse;
}

// tanh x = 1 - 2/(e^2x + 1), for 0.5 <= x <= 19.5, where 2/(e^2x + 1) is
// at most 1.164 tanh x: the relative error of e^2x (exp's bound) and of the
// quotient's low part (below 2^-75, as in tanh_small) pass on to tanh x
// at most 1.164 times, below tanh's bound.
[[gnu::always_inline]] inline void tanh_from_exp(double ax, FastResult& f)
{
    FastResult e;
    exp_kernel(ax + ax, e);  // 1 <= 2 ax <= 39, so 1 <= m <= 57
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
    // 1 - 2^(1-m) (g_hi + g_lo), where 2^(1-m) g_hi <= 0.54 (exact scaling).
    const double scale = unit + unit;
    double t_e;
    fast_two_sum(1.0, -(g_hi * scale), f.hi, t_e);
    f.lo = t_e - g_lo * scale;
}

[[gnu::always_inline]] inline bool fast_tanh_step(double x, FastResult& f)
{
    const double ax = __builtin_fabs(x);
    if (!(ax >= 0x1p-27 && ax <= 19.5))
        return false;
    if (ax < 0.5) {
        tanh_small(ax, f);
        f.bound = f.hi * tanh_error;
    } else if (ax < 6.0) {
        tanh_from_exp(ax, f);
        f.bound = f.hi * tanh_exp_error;
    } else {
        // From x = 6 on, 2/(e^2x + 1) < 2^-16: made in plain doubles from
        // the high part of e^2x (2^-53 of it, then the sum and the
        // quotient), within 3.01 2^-53 of itself, it is within 2^-67.4 of
        // tanh x, and 1 minus it is exact in two parts.
        FastResult e;
        exp_kernel(ax + ax, e);  // 12 <= 2 ax <= 39, so 17 <= m <= 57
        const double unit = power_of_two(-e.exponent);
        const double g = (unit + unit) / (e.hi + unit);
        fast_two_sum(1.0, -g, f.hi, f.lo);
        f.bound = f.hi * tanh_exp_error;
    }
    f.exponent = 0;
    if (x < 0) {
        f.hi = -f.hi;
        f.lo = -f.lo;
    }
    return true;
}

}  // namespace

bool fast_exp(double x, FastResult& f) { return x > -746.0 && x < 746.0 && fast_exp_step(x, f); }
bool fast_sinh(double x, FastResult& f) { return fast_sinh_step(x, f); }
bool fast_cosh(double x, FastResult& f) { return fast_cosh_step(x, f); }
bool fast_tanh(double x, FastResult& f) { return fast_tanh_step(x, f); }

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
            return x + x;
        return x > 0 ? x : 0.0;
    }
    if (x > exp_overflow)
        return overflow(false);
    if (x < exp_underflow)
        return underflow();
    if (ax < bits_of(0x1p-54))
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
    if (ax - bits_of(0x1p-54) >= bits_of(704.0) - bits_of(0x1p-54))
        return exp_beyond(x);
    if (fast_step_usable()) {
        // |m| <= 1016 here.
        FastResult f;
        double result;
        exp_kernel(x, f);
        if (fast_result(f, result))
            return result;
    }
    return accurate_exp(x);
}

// Special cases, in the order decided:
//   NaN: passed on quiet;  +-inf: +-inf;  +-0: +-0;
//   |x| > the double below 1025 ln2: overflow with the sign of x;
//   |x| < 2^-27 (not zero): x nudged away from zero (nudged()).
double sinh(double x)
{
    const std::uint64_t ax = magnitude_bits(x);
    if (ax >= infinity_bits || ax == 0)
        return x + x;
    if (ax > bits_of(hyperbolic_overflow))
        return overflow(x < 0);
    if (ax < bits_of(0x1p-27))
        return nudged(x, true);
    FastResult f;
    double result;
    if (fast_step_usable() && fast_sinh_step(x, f) && fast_result(f, result))
        return result;
    return accurate_sinh(x);
}

// Special cases, in the order decided:
//   NaN: passed on quiet;  +-inf: +inf;
//   |x| > the double below 1025 ln2: overflow;
//   x = +-0: 1 exactly;
//   |x| < 2^-27: cosh x - 1 = x^2/2 + ... lies in (0, 2^-55), so the result
//     rounds as 1 + 2^-60 does.
double cosh(double x)
{
    const std::uint64_t ax = magnitude_bits(x);
    if (ax >= infinity_bits)
        return x * x;
    if (ax > bits_of(hyperbolic_overflow))
        return overflow(false);
    if (ax == 0)
        return 1.0;
    if (ax < bits_of(0x1p-27))
        return one_operand + 0x1p-60;
    FastResult f;
    double result;
    if (fast_step_usable() && fast_cosh_step(x, f) && fast_result(f, result))
        return result;
    return accurate_cosh(x);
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
        return x + x;
    if (ax == infinity_bits)
        return x > 0 ? 1.0 : -1.0;
    if (ax > bits_of(19.5)) {
        // -1 + 2^-60 for a negative x, not -(1 - 2^-60): the directed
        // modes round the two differently.
        const double one = one_operand;
        return x > 0 ? one - 0x1p-60 : 0x1p-60 - one;
    }
    if (ax < bits_of(0x1p-27))
        return nudged(x, false);
    FastResult f;
    double result;
    if (fast_step_usable() && fast_tanh_step(x, f) && fast_result(f, result))
        return result;
    return accurate_tanh(x);
}

}  // namespace quelbin::crmath
