// SPDX-License-Identifier: MIT
// log.cpp: the natural and decimal logarithms, correctly rounded.
//
// Special cases, in the order they are decided:
//   NaN            the operand, quiet (x + x keeps its payload)
//   -0, +0         -inf, divide by zero (-1 / 0 made at run time)
//   x < 0, -inf    NaN, invalid (0 / 0 made at run time)
//   +inf           +inf
//   1              +0 in every rounding mode (IEEE's log(1) = +0)
//   10^n           n exactly for log10, n = 0 to 22 (the only doubles whose
//                  decimal logarithm is a double: 10^p/q is a dyadic
//                  rational only for whole p/q >= 0, and 5^23 > 2^53), with
//                  no flag raised
// A subnormal operand is normalised by shifting its bits.
//
// Method. The fast step (rounding to nearest only, see rounding.h) writes
// x = 2^e m with m in [1, 2) and takes j, the nearest whole number to
// 512 (m - 1), 0 to 512. Entry j of the table holds c_j, a multiple of 2^-10
// near 1/m (exactly 1 for j = 0 and 1/2 for j = 512), and -log(c_j) as
// t_hi + t_lo with t_hi a multiple of 2^-42. Then
//     log x = e log 2 - log c_j + log(1 + r),  r = m c_j - 1,
// where |r| <= rho = 0x1.7fcp-10. r is a multiple of 2^-62 below 2^-9, so
// a double, and is computed exactly: m is cut into a head of 43 bits, whose
// product with the 10-bit c_j is exact and lies in [1/2, 2] (so that
// subtracting 1 is exact), and a tail of 10 bits, whose product is exact.
// log(1 + r) = r - r^2/2 + r^3 p(r) with p the Taylor polynomial
// 1/3 - r/4 + r^2/5 - r^3/6 + r^4/7; r^2 is formed exactly as s_hi + s_lo
// (Dekker's product, r cut by masking its bits), r - s_hi/2 exactly by
// Fast2Sum, and e log 2 - log c_j as a_hi + a_lo with a_hi =
// e ln2_hi + t_hi exact (both multiples of 2^-42, ln2_hi of 42 bits times
// |e| <= 1074, the sum below 2^10). Two more Fast2Sums put a_hi, the
// quadratic part and the cubic part together; every small remainder goes
// into lo. log10 x is (hi + lo) (1/ln 10 as hi + lo), by Dekker's product.
//
// Error bound. Let u = 2^-53. The table generator checks that where
// a_hi != 0 (away from x = 1), |a_hi| exceeds |r| (1 + 2^-9), which makes
// both Fast2Sums exact, and that |r| <= kappa |log x| with
// kappa = 0x1.7fap+1 (at most 1 + 2^-10 where a_hi = 0 and log x =
// log(1 + r)), and |log x| >= 2^-11 where a_hi != 0. The errors, relative
// to |r|:
//   E1  the Taylor remainder, at most rho^7/8 / (1 - rho)   <= 2^-68.90
//   E2  the coefficients rounded to doubles                <= 2^-74.41
//   E3  forming r^3 p(r): four roundings in the product of s_hi r and
//       (a3 + a4 r), one in the sum, the r^5 term's below 2^-20 of it:
//       5.1 u (1/3 + rho/4) rho^2                          <= 2^-71.06
//   E4  half the error of s_lo, 2^-77 r^2                  <= 2^-86.41
// and, relative to |log x|, at most 2^-80 in all from the tables' t_lo and
// ln2_lo (each within 2^-97, 2^-98 |e| of its value), the rounding of
// e ln2_lo + t_lo and the sums of the small terms in lo (where a_hi = 0,
// none: e ln2 and log c_j then cancel exactly). In all
//     |hi + lo - log x| <= kappa (E1 + E2 + E3 + E4) |log x| + 2^-80 |log x|
//                       <= 0x1.fd3p-68 |log x|.
// The cubic part and lo are below 2^-18 |log x|, so |log x| <= |v_hi|
// (1 + 2^-17) with v_hi the sum before the cubic part is added: the bound
// passed on is 2^-67 |v_hi|, which covers it and its own rounding. For
// log10 the product adds at most 2^-75 |log10 x| (roundings in the Dekker
// sums, the terms hi i_lo and lo i_hi, the term lo i_lo left out), and the
// bound is 2^-67 |v_hi| 0x1.bdp-2 (0x1.bdp-2 > 1/ln 10).
//
// Tables made by tools/crmath-tables/log_tables.cpp (MPFR); it checks the
// properties above and prints rho, kappa and the smallest |log x|.

#include <bit>
#include <cstdint>

#include "crmath.h"
#include "log_fast.h"
#include "rounding.h"

namespace quelbin::crmath {
namespace {

using u64 = std::uint64_t;

constexpr u64 one_bits = 0x3ff0000000000000;
constexpr u64 fraction_mask = 0x000fffffffffffff;
constexpr u64 smallest_normal_bits = 0x0010000000000000;
constexpr u64 infinity_bits = 0x7ff0000000000000;

struct Entry {
    double c, t_hi, t_lo;
};

// Made by tools/crmath-tables/log_tables.cpp (rho, kappa and the smallest
// |log x| where a_hi != 0 are printed in its output's first lines).
constexpr double ln2_hi = 0x1.62e42fefa38p-1, ln2_lo = 0x1.ef35793c7673p-45;
constexpr double inv_ln10_hi = 0x1.bcb7b1526e50ep-2, inv_ln10_lo = 0x1.95355baaafad3p-57;
constexpr double inv_ln10_head = 0x1.bcb7b18p-2, inv_ln10_tail = -0x1.6c8d79p-29;
constexpr double a3 = 0x1.5555555555555p-2, a4 = -0x1p-2, a5 = 0x1.999999999999ap-3, a6 = -0x1.5555555555555p-3, a7 = 0x1.2492492492492p-3;
// Entry j: c_j, then -log(c_j) as t_hi + t_lo.
constexpr Entry table[513] = {
    {0x1p+0, 0x0p+0, 0x0p+0},
    {0x1.ffp-1, 0x1.0040155d8p-9, -0x1.3bb10c7cc7089p-44},
    {0x1.fep-1, 0x1.008055958p-8, 0x1.166afcb31c67bp-45},
    {0x1.fdp-1, 0x1.812121458p-8, 0x1.ad50382973f27p-46},
    {0x1.fcp-1, 0x1.010157588p-7, 0x1.bce251998b506p-44},
    {0x1.fbp-1, 0x1.41929f968p-7, 0x1.977c755d01368p-46},
    {0x1.fap-1, 0x1.82448a388p-7, 0x1.4554412c584ep-44},
    {0x1.f9p-1, 0x1.c317384c8p-7, -0x1.41f33fcefb9fep-44},
    {0x1.f8p-1, 0x1.020565893p-6, 0x1.611d27c8e8417p-44},
    {0x1.f7p-1, 0x1.228fb1feap-6, 0x1.713e3284991fep-45},
    {0x1.f6p-1, 0x1.432a92598p-6, 0x1.98139928637fep-47},
    {0x1.f5p-1, 0x1.63d617869p-6, 0x1.7abf389596542p-47},
    {0x1.f48p-1, 0x1.74321d3dp-6, 0x1.b4a690fe94778p-48},
    {0x1.f38p-1, 0x1.94f6b99a2p-6, 0x1.11d5ef96cf7f5p-44},
    {0x1.f28p-1, 0x1.b5cc258b7p-6, 0x1.8e611b8afbfe8p-46},
    {0x1.f18p-1, 0x1.d6b272598p-6, -0x1.9ff7b50d1b838p-44},
    {0x1.f08p-1, 0x1.f7a9b1678p-6, 0x1.42ad9271be7d7p-45},
    {0x1.ef8p-1, 0x1.0c58fa19ep-5, -0x1.559d158b17913p-47},
    {0x1.ee8p-1, 0x1.1ce5a62bcp-5, 0x1.a9cc78d8df999p-44},
    {0x1.ed8p-1, 0x1.2d7ae5c3c8p-5, -0x1.22939459da66dp-44},
    {0x1.edp-1, 0x1.35c8bfaa1p-5, 0x1.8357d5ef9eb35p-44},
    {0x1.ecp-1, 0x1.466aed42ep-5, -0x1.c167375bdfd28p-45},
    {0x1.ebp-1, 0x1.5715c4c04p-5, -0x1.8888ddfc47628p-44},
    {0x1.eap-1, 0x1.67c94f2d48p-5, 0x1.dac20827cca0cp-44},
    {0x1.e9p-1, 0x1.788595a358p-5, -0x1.08b0d083b3a4cp-46},
    {0x1.e8p-1, 0x1.894aa149f8p-5, 0x1.9a19a8be97661p-44},
    {0x1.e78p-1, 0x1.91b073efd8p-5, -0x1.9d7c53f76ca96p-46},
    {0x1.e68p-1, 0x1.a282b8a938p-5, -0x1.e8f5980efc8e3p-45},
    {0x1.e58p-1, 0x1.b35dd9b588p-5, 0x1.d5674d6cf558ep-44},
    {0x1.e48p-1, 0x1.c441e06f7p-5, 0x1.54f1f49850d15p-44},
    {0x1.e38p-1, 0x1.d52ed6406p-5, -0x1.3c85d2a29bbd6p-44},
    {0x1.e3p-1, 0x1.dda8adc68p-5, -0x1.1b1ac64d9e42fp-45},
    {0x1.e2p-1, 0x1.eea31c0068p-5, 0x1.c3dd83606d891p-44},
    {0x1.e1p-1, 0x1.ffa6911ab8p-5, 0x1.3008c98381a8fp-45},
    {0x1.ep-1, 0x1.08598b59e4p-4, -0x1.7e5dd7009902cp-46},
    {0x1.dfp-1, 0x1.10e45b3cbp-4, -0x1.7cf69284a3465p-44},
    {0x1.de8p-1, 0x1.152b799bb4p-4, -0x1.9bb2907030829p-47},
    {0x1.dd8p-1, 0x1.1dbd2643dp-4, 0x1.90b24d977c494p-44},
    {0x1.dc8p-1, 0x1.26536c3d8cp-4, 0x1.b4bac097c5ba3p-47},
    {0x1.dcp-1, 0x1.2aa04a447p-4, 0x1.7a48ba8b1cb41p-44},
    {0x1.dbp-1, 0x1.333d7f8184p-4, -0x1.692b6a81b8848p-49},
    {0x1.dap-1, 0x1.3bdf5a7d2p-4, -0x1.19bd0ad125895p-44},
    {0x1.d9p-1, 0x1.4485e03dbcp-4, 0x1.fad46e8d26ab7p-44},
    {0x1.d88p-1, 0x1.48dae4bc3p-4, 0x1.0185b208c200cp-44},
    {0x1.d78p-1, 0x1.518874226p-4, 0x1.30a1d96258b3ep-44},
    {0x1.d68p-1, 0x1.5a3abb01acp-4, 0x1.e25749e6afa18p-44},
    {0x1.d6p-1, 0x1.5e95a4d978p-4, 0x1.1cb7ce1d17171p-44},
    {0x1.d5p-1, 0x1.674f089364p-4, 0x1.a79994c9d3302p-44},
    {0x1.d4p-1, 0x1.700d30aeacp-4, 0x1.c1e8da99ded32p-49},
    {0x1.d38p-1, 0x1.746e100228p-4, -0x1.126d16e1e21d2p-44},
    {0x1.d28p-1, 0x1.7d33687c28p-4, 0x1.3c88c3e706706p-44},
    {0x1.d18p-1, 0x1.85fd927508p-4, -0x1.5b81819970c1cp-44},
    {0x1.d1p-1, 0x1.8a6477a91cp-4, 0x1.c28c0af9bd6dfp-44},
    {0x1.dp-1, 0x1.9335e5d594p-4, 0x1.3115c3abd47dap-45},
    {0x1.cfp-1, 0x1.9c0c32d4d4p-4, -0x1.ab7c09e838668p-44},
    {0x1.ce8p-1, 0x1.a0792e9278p-4, -0x1.a9ce6c9ad51bfp-47},
    {0x1.cd8p-1, 0x1.a956d3ecacp-4, 0x1.e63794c02c4afp-44},
    {0x1.cc8p-1, 0x1.b23965a53p-4, -0x1.ff64eea137079p-49},
    {0x1.ccp-1, 0x1.b6ac88dad4p-4, 0x1.b1bdff50225c7p-44},
    {0x1.cbp-1, 0x1.bf968769fcp-4, 0x1.4218c8d824283p-45},
    {0x1.ca8p-1, 0x1.c40d6425a4p-4, 0x1.cb1121d1930ddp-44},
    {0x1.c98p-1, 0x1.ccfedbfeep-4, 0x1.3a8232fe71256p-44},
    {0x1.c88p-1, 0x1.d5f556592p-4, 0x1.0e239cc185469p-44},
    {0x1.c8p-1, 0x1.da72763844p-4, 0x1.a89401fa71733p-46},
    {0x1.c7p-1, 0x1.e3707ee304p-4, 0x1.0f684e6766abdp-45},
    {0x1.c68p-1, 0x1.e7f1691a34p-4, -0x1.2c1c59bc77bfap-44},
    {0x1.c58p-1, 0x1.f0f70cdd98p-4, 0x1.2e31f6c272c1ep-44},
    {0x1.c5p-1, 0x1.f57bc7d9p-4, 0x1.76a6c9ea8b04ep-46},
    {0x1.c4p-1, 0x1.fe89139dbcp-4, 0x1.56594d82f7a82p-44},
    {0x1.c3p-1, 0x1.03cdc0a51ep-3, 0x1.81a9cf169fc5cp-44},
    {0x1.c28p-1, 0x1.06135354d4p-3, 0x1.6304628340ee9p-44},
    {0x1.c18p-1, 0x1.0aa0691268p-3, -0x1.45519d7032129p-44},
    {0x1.c1p-1, 0x1.0ce7ecdcccp-3, 0x1.4652dabff5447p-46},
    {0x1.cp-1, 0x1.1178e8227ep-3, 0x1.1ef78ce2d07f2p-45},
    {0x1.bf8p-1, 0x1.13c2605c3ap-3, -0x1.cf5fdd94f6509p-45},
    {0x1.be8p-1, 0x1.185747dbecp-3, 0x1.e674445bd9b49p-44},
    {0x1.bep-1, 0x1.1aa2b7e24p-3, -0x1.1ac38dde3b366p-44},
    {0x1.bdp-1, 0x1.1f3b925f26p-3, -0x1.5f74e9b083633p-46},
    {0x1.bc8p-1, 0x1.2188fd9808p-3, -0x1.b3a1e7f50c701p-44},
    {0x1.bb8p-1, 0x1.2625d1e6dep-3, -0x1.52962f09e3d82p-48},
    {0x1.bbp-1, 0x1.28753bc11ap-3, 0x1.7494e359302e6p-44},
    {0x1.bap-1, 0x1.2d1610c868p-3, 0x1.39d6ccb81b4a1p-47},
    {0x1.b98p-1, 0x1.2f677cbbcp-3, 0x1.52b302160f40dp-44},
    {0x1.b88p-1, 0x1.340c597412p-3, -0x1.7a3dcf7d9d386p-44},
    {0x1.b8p-1, 0x1.365fcb015ap-3, -0x1.fd3a0afb9691bp-44},
    {0x1.b7p-1, 0x1.3b08b6758p-3, -0x1.aade8f29320fbp-44},
    {0x1.b68p-1, 0x1.3d5e3126bcp-3, 0x1.3fb2f85096c4bp-46},
    {0x1.b58p-1, 0x1.420b32741p-3, -0x1.16282c85a0884p-46},
    {0x1.b5p-1, 0x1.4462b9dc9cp-3, -0x1.84858a711b062p-44},
    {0x1.b4p-1, 0x1.4913d8333cp-3, -0x1.53e43558124c4p-44},
    {0x1.b38p-1, 0x1.4b6d6fefe2p-3, 0x1.522ecf56e7952p-46},
    {0x1.b28p-1, 0x1.5022b292f6p-3, 0x1.48a05ff36a25bp-44},
    {0x1.b2p-1, 0x1.527e5e4a1cp-3, -0x1.4e60b8d4b411dp-44},
    {0x1.b18p-1, 0x1.54dabc261p-3, 0x1.746fee5c8d0d8p-45},
    {0x1.b08p-1, 0x1.59958ff1d6p-3, -0x1.a1d059769ca05p-44},
    {0x1.bp-1, 0x1.5bf406b544p-3, -0x1.27023eb68981cp-46},
    {0x1.afp-1, 0x1.60b3100b0ap-3, -0x1.71456c988f814p-44},
    {0x1.ae8p-1, 0x1.6313a37336p-3, -0x1.44df54f21ea6dp-46},
    {0x1.ad8p-1, 0x1.67d6e9d786p-3, -0x1.11e8830a706d3p-44},
    {0x1.adp-1, 0x1.6a399dabbep-3, -0x1.8f934e66a15a6p-44},
    {0x1.ac8p-1, 0x1.6c9d07d204p-3, -0x1.c73fafd9b2dcap-50},
    {0x1.ab8p-1, 0x1.716600c914p-3, 0x1.51b157cec3838p-49},
    {0x1.abp-1, 0x1.73cb9074fep-3, -0x1.d66a90d0005a6p-44},
    {0x1.aa8p-1, 0x1.7631d82936p-3, -0x1.5e77dc7c5f3e1p-45},
    {0x1.a98p-1, 0x1.7b00916516p-3, -0x1.ae75fcb067e57p-44},
    {0x1.a9p-1, 0x1.7d6903caf6p-3, -0x1.4c06b17c301d7p-45},
    {0x1.a8p-1, 0x1.823c16551ap-3, 0x1.e0ddb9a631e83p-46},
    {0x1.a78p-1, 0x1.84a6b759f6p-3, -0x1.da2802adf8609p-44},
    {0x1.a7p-1, 0x1.871213750ep-3, 0x1.328eb42f9af75p-44},
    {0x1.a6p-1, 0x1.8beafeb39p-3, -0x1.73d54aae92cd1p-47},
    {0x1.a58p-1, 0x1.8e588ebac2p-3, 0x1.b7d5cab2d114p-44},
    {0x1.a5p-1, 0x1.90c6db9fccp-3, -0x1.935f57718d7cap-46},
    {0x1.a4p-1, 0x1.95a5adcf7p-3, 0x1.7f22858a0ff6fp-47},
    {0x1.a38p-1, 0x1.981634011ap-3, 0x1.4eadd9e9045e2p-44},
    {0x1.a3p-1, 0x1.9a8778debap-3, 0x1.470fa3efec39p-44},
    {0x1.a2p-1, 0x1.9f6c40708ap-3, -0x1.337d94bcd3f43p-44},
    {0x1.a18p-1, 0x1.a1dfc40f1cp-3, -0x1.01e0f004f3781p-44},
    {0x1.a1p-1, 0x1.a454082e6ap-3, 0x1.60a77c81f7171p-44},
    {0x1.ap-1, 0x1.a93ed3c8aep-3, -0x1.8724350562169p-45},
    {0x1.9f8p-1, 0x1.abb55c316ap-3, -0x1.8a65acaf14cd8p-44},
    {0x1.9fp-1, 0x1.ae2ca6f672p-3, 0x1.7a8d5ae54f55p-44},
    {0x1.9ep-1, 0x1.b31d8575bcp-3, 0x1.c794e562a63cbp-44},
    {0x1.9d8p-1, 0x1.b5971a213ap-3, 0x1.9b50e83aa91dfp-44},
    {0x1.9dp-1, 0x1.b811730b82p-3, 0x1.e90683b9cd768p-46},
    {0x1.9cp-1, 0x1.bd087383bep-3, -0x1.d4bc4595412b6p-45},
    {0x1.9b8p-1, 0x1.bf851c0676p-3, -0x1.5420e4c0854adp-44},
    {0x1.9bp-1, 0x1.c2028ab18p-3, -0x1.92e0ee55c7ac6p-45},
    {0x1.9ap-1, 0x1.c6ffbc6fp-3, 0x1.ee138d3a69d43p-44},
    {0x1.998p-1, 0x1.c97f8079d4p-3, 0x1.3b161a8c6e6c5p-45},
    {0x1.99p-1, 0x1.cc000c9db4p-3, -0x1.d6d585d57aff9p-46},
    {0x1.988p-1, 0x1.ce816157f2p-3, -0x1.9e0aba2099515p-45},
    {0x1.978p-1, 0x1.d38666872p-3, -0x1.73650b38932bcp-44},
    {0x1.97p-1, 0x1.d60a17f904p-3, -0x1.5d6e06fc20d39p-44},
    {0x1.968p-1, 0x1.d88e93fb3p-3, -0x1.75f280234bf51p-44},
    {0x1.96p-1, 0x1.db13db0d48p-3, 0x1.2806a847527e6p-44},
    {0x1.95p-1, 0x1.e020cc6236p-3, -0x1.52b00adb91424p-45},
    {0x1.948p-1, 0x1.e2a877a6b2p-3, 0x1.823817787081ap-44},
    {0x1.94p-1, 0x1.e530effe72p-3, -0x1.fdbdbb13f7c18p-44},
    {0x1.938p-1, 0x1.e7ba35eb78p-3, -0x1.d5eee23793649p-47},
    {0x1.928p-1, 0x1.eccf2c8feap-3, -0x1.bec63a3e7564p-44},
    {0x1.92p-1, 0x1.ef5ade4ddp-3, -0x1.a211565bb8e11p-51},
    {0x1.918p-1, 0x1.f1e75fadfap-3, -0x1.0862b25d83f6dp-45},
    {0x1.91p-1, 0x1.f474b134ep-3, -0x1.bae49f1df7b5ep-44},
    {0x1.9p-1, 0x1.f991c6cb3cp-3, -0x1.90d04cd7cc834p-44},
    {0x1.8f8p-1, 0x1.fc218be62p-3, 0x1.4bba46f1cf6ap-44},
    {0x1.8fp-1, 0x1.feb2233eap-3, 0x1.f3418de00938bp-45},
    {0x1.8e8p-1, 0x1.00a1c6addap-2, 0x1.1cd8d688b9e18p-44},
    {0x1.8ep-1, 0x1.01eae5626cp-2, 0x1.a43dcfade85aep-44},
    {0x1.8dp-1, 0x1.047e60cde8p-2, 0x1.dbdf10d397f3cp-45},
    {0x1.8c8p-1, 0x1.05c8be0d96p-2, 0x1.ad0f1c77ccb58p-45},
    {0x1.8cp-1, 0x1.07138604d6p-2, -0x1.e76324e912b17p-44},
    {0x1.8b8p-1, 0x1.085eb8f8aep-2, 0x1.e5d513f45fe7bp-44},
    {0x1.8bp-1, 0x1.09aa572e6cp-2, 0x1.b50a1e1734342p-44},
    {0x1.8ap-1, 0x1.0c42d67616p-2, 0x1.7188b163ceae9p-45},
    {0x1.898p-1, 0x1.0d8fb813ebp-2, 0x1.ee8c88753fa35p-46},
    {0x1.89p-1, 0x1.0edd060b78p-2, 0x1.019b52d8435f5p-47},
    {0x1.888p-1, 0x1.102ac0a35dp-2, -0x1.f1fbddfdfd686p-45},
    {0x1.88p-1, 0x1.1178e8227ep-2, 0x1.1ef78ce2d07f2p-44},
    {0x1.878p-1, 0x1.12c77cd007p-2, 0x1.3b2948a11f797p-46},
    {0x1.868p-1, 0x1.1565eed456p-2, -0x1.e75adfb6aba25p-49},
    {0x1.86p-1, 0x1.16b5ccbadp-2, -0x1.23299042d74bfp-44},
    {0x1.858p-1, 0x1.180618ef19p-2, -0x1.482ffc86d38e5p-44},
    {0x1.85p-1, 0x1.1956d3b9bcp-2, 0x1.7d2f73ad1aa14p-45},
    {0x1.848p-1, 0x1.1aa7fd638dp-2, 0x1.9f60a9616f7ap-45},
    {0x1.84p-1, 0x1.1bf99635a7p-2, -0x1.1ac89575c2125p-44},
    {0x1.83p-1, 0x1.1e9e16788ap-2, -0x1.82eaed3c8b65ep-44},
    {0x1.828p-1, 0x1.1ff0fe7cf4p-2, 0x1.e9d5b513ff0c1p-44},
    {0x1.82p-1, 0x1.214456d0ecp-2, -0x1.caf0428b728a3p-44},
    {0x1.818p-1, 0x1.22981fbef8p-2, -0x1.a1421609580dap-44},
    {0x1.81p-1, 0x1.23ec5991ecp-2, -0x1.6dbe448a2e522p-44},
    {0x1.808p-1, 0x1.25410494e5p-2, 0x1.b1d7ac0ef77f2p-44},
    {0x1.8p-1, 0x1.269621134ep-2, -0x1.1b61f10522625p-44},
    {0x1.7f8p-1, 0x1.27ebaf58d9p-2, -0x1.b198800b4bda7p-45},
    {0x1.7e8p-1, 0x1.2a982269a4p-2, -0x1.2058e557285cfp-45},
    {0x1.7ep-1, 0x1.2bef07cdc9p-2, 0x1.a9cfa4a5004f4p-45},
    {0x1.7d8p-1, 0x1.2d46602addp-2, -0x1.88d0ddcd54196p-45},
    {0x1.7dp-1, 0x1.2e9e2bce12p-2, 0x1.4300c128d1dc2p-45},
    {0x1.7c8p-1, 0x1.2ff66b04ebp-2, -0x1.8aed2541e6e2ep-44},
    {0x1.7cp-1, 0x1.314f1e1d36p-2, -0x1.8e27ad3213cb8p-45},
    {0x1.7b8p-1, 0x1.32a8456512p-2, 0x1.4f928139af5d6p-47},
    {0x1.7bp-1, 0x1.3401e12aedp-2, -0x1.17c73556e291dp-44},
    {0x1.7a8p-1, 0x1.355bf1bd83p-2, -0x1.ba99b8964f0e8p-45},
    {0x1.798p-1, 0x1.3811728565p-2, -0x1.a71e493a0702bp-45},
    {0x1.79p-1, 0x1.396ce359bcp-2, -0x1.5839c5663663dp-47},
    {0x1.788p-1, 0x1.3ac8ca38e6p-2, -0x1.d0befbc02be4ap-45},
    {0x1.78p-1, 0x1.3c25277333p-2, 0x1.83b54b606bd5cp-46},
    {0x1.778p-1, 0x1.3d81fb5947p-2, -0x1.22c7c2a9d37a4p-45},
    {0x1.77p-1, 0x1.3edf463c17p-2, -0x1.f067c297f2c3fp-44},
    {0x1.768p-1, 0x1.403d086ceap-2, 0x1.e6ef574487308p-44},
    {0x1.76p-1, 0x1.419b423d5fp-2, -0x1.ce379226de3ecp-44},
    {0x1.758p-1, 0x1.42f9f3ff62p-2, 0x1.906440f7d3354p-44},
    {0x1.75p-1, 0x1.44591e053ap-2, -0x1.6e95892923d88p-47},
    {0x1.748p-1, 0x1.45b8c0a17ep-2, -0x1.d9120e7d0a853p-47},
    {0x1.74p-1, 0x1.4718dc271cp-2, 0x1.06c18fb4c14c5p-44},
    {0x1.738p-1, 0x1.487970e958p-2, 0x1.dc1b8465cf25fp-44},
    {0x1.73p-1, 0x1.49da7f3bccp-2, 0x1.07b334daf4b9ap-44},
    {0x1.728p-1, 0x1.4b3c077268p-2, -0x1.65b4681052b9fp-46},
    {0x1.718p-1, 0x1.4e0086dd8cp-2, -0x1.4d692a1e44788p-44},
    {0x1.71p-1, 0x1.4f637ebbaap-2, -0x1.fc158cb3124b9p-44},
    {0x1.708p-1, 0x1.50c6f1d11cp-2, -0x1.a0e6b7e827c2cp-44},
    {0x1.7p-1, 0x1.522ae0738ap-2, 0x1.ebe708164c759p-45},
    {0x1.6f8p-1, 0x1.538f4af8f7p-2, 0x1.7ec02e45547cep-45},
    {0x1.6fp-1, 0x1.54f431b7bep-2, 0x1.a8954c0910952p-46},
    {0x1.6e8p-1, 0x1.5659950695p-2, 0x1.4c5fd2badc774p-46},
    {0x1.6ep-1, 0x1.57bf753c8dp-2, 0x1.fadedee5d40efp-46},
    {0x1.6d8p-1, 0x1.5925d2b113p-2, -0x1.69bf5a7a56f34p-44},
    {0x1.6dp-1, 0x1.5a8cadbbeep-2, -0x1.7c79b0af7ecf8p-48},
    {0x1.6c8p-1, 0x1.5bf406b544p-2, -0x1.27023eb68981cp-45},
    {0x1.6cp-1, 0x1.5d5bddf596p-2, -0x1.a0b2a08a465dcp-47},
    {0x1.6b8p-1, 0x1.5ec433d5c3p-2, 0x1.6b71a1229d17fp-44},
    {0x1.6bp-1, 0x1.602d08af09p-2, 0x1.ebe9176df3f65p-46},
    {0x1.6a8p-1, 0x1.61965cdb03p-2, -0x1.f08ad603c488ep-45},
    {0x1.6ap-1, 0x1.630030b3abp-2, -0x1.db623e731aep-45},
    {0x1.698p-1, 0x1.646a84935bp-2, 0x1.50f724b6964d7p-45},
    {0x1.69p-1, 0x1.65d558d4cep-2, 0x1.544fd2dc5bdcp-51},
    {0x1.688p-1, 0x1.6740add31ep-2, -0x1.6b897164e1588p-46},
    {0x1.68p-1, 0x1.68ac83e9c7p-2, -0x1.7af966c548a3p-44},
    {0x1.678p-1, 0x1.6a18db74a6p-2, -0x1.ceb6b3da85227p-44},
    {0x1.67p-1, 0x1.6b85b4cffap-2, 0x1.fe6750d372503p-45},
    {0x1.668p-1, 0x1.6cf3105867p-2, 0x1.d85922538546dp-47},
    {0x1.66p-1, 0x1.6e60ee6af2p-2, -0x1.a37a6a0f7749ep-44},
    {0x1.658p-1, 0x1.6fcf4f6503p-2, 0x1.3f33da81b8631p-44},
    {0x1.65p-1, 0x1.713e33a46ap-2, 0x1.7b9b2617e9472p-46},
    {0x1.648p-1, 0x1.72ad9b8759p-2, -0x1.cfd1f675ec2d2p-45},
    {0x1.64p-1, 0x1.741d876c68p-2, -0x1.13a7b5b11cfa7p-44},
    {0x1.638p-1, 0x1.758df7b295p-2, 0x1.cae10429b8146p-44},
    {0x1.63p-1, 0x1.76feecb947p-2, 0x1.74bb9c9852c57p-46},
    {0x1.628p-1, 0x1.787066e049p-2, 0x1.5f46227edfd8fp-46},
    {0x1.62p-1, 0x1.79e26687dp-2, -0x1.309c168817444p-44},
    {0x1.62p-1, 0x1.79e26687dp-2, -0x1.309c168817444p-44},
    {0x1.618p-1, 0x1.7b54ec1078p-2, -0x1.6e41f4a28f81fp-44},
    {0x1.61p-1, 0x1.7cc7f7db47p-2, -0x1.7c98438023cdcp-44},
    {0x1.608p-1, 0x1.7e3b8a49acp-2, 0x1.55dd17f4b4c17p-52},
    {0x1.6p-1, 0x1.7fafa3bd81p-2, 0x1.46fb79bf6d4cbp-44},
    {0x1.5f8p-1, 0x1.812444990bp-2, -0x1.3a3e94cca13d1p-47},
    {0x1.5fp-1, 0x1.82996d3ef9p-2, -0x1.0d52aa30536bbp-44},
    {0x1.5e8p-1, 0x1.840f1e1266p-2, 0x1.fc03bddc7f361p-44},
    {0x1.5ep-1, 0x1.85855776ddp-2, -0x1.015486666443bp-44},
    {0x1.5d8p-1, 0x1.86fc19d051p-2, 0x1.239fc8edbd99ap-44},
    {0x1.5dp-1, 0x1.8873658328p-2, -0x1.988e21f7fc497p-45},
    {0x1.5c8p-1, 0x1.89eb3af433p-2, -0x1.e2e9f9f0ddd8fp-44},
    {0x1.5cp-1, 0x1.8b639a88b3p-2, -0x1.05ae1e5e7047p-45},
    {0x1.5b8p-1, 0x1.8cdc84a65ap-2, 0x1.7b752b5286a3fp-47},
    {0x1.5bp-1, 0x1.8e55f9b34ap-2, -0x1.1f21d89c89c45p-44},
    {0x1.5bp-1, 0x1.8e55f9b34ap-2, -0x1.1f21d89c89c45p-44},
    {0x1.5a8p-1, 0x1.8fcffa1615p-2, -0x1.57e75e77aa71ep-44},
    {0x1.5ap-1, 0x1.914a8635bfp-2, 0x1.a2652b44673e1p-44},
    {0x1.598p-1, 0x1.92c59e79c1p-2, -0x1.a9f47e300b3cap-46},
    {0x1.59p-1, 0x1.9441434a03p-2, 0x1.2cb81c95fff43p-45},
    {0x1.588p-1, 0x1.95bd750ee4p-2, -0x1.2d6ab0649244fp-46},
    {0x1.58p-1, 0x1.973a343135p-2, 0x1.ab73b16bf4984p-44},
    {0x1.578p-1, 0x1.98b7811a3fp-2, -0x1.a4ad8b4933eeep-46},
    {0x1.57p-1, 0x1.9a355c33bdp-2, 0x1.ae73535438bebp-44},
    {0x1.568p-1, 0x1.9bb3c5e7e5p-2, -0x1.faa94e428a18cp-44},
    {0x1.56p-1, 0x1.9d32bea15fp-2, -0x1.6279e10d0c0bp-45},
    {0x1.56p-1, 0x1.9d32bea15fp-2, -0x1.6279e10d0c0bp-45},
    {0x1.558p-1, 0x1.9eb246cb4fp-2, -0x1.5ed18b0c6c46fp-46},
    {0x1.55p-1, 0x1.a0325ed15p-2, -0x1.2dc20b0d5e095p-45},
    {0x1.548p-1, 0x1.a1b3071f76p-2, -0x1.2ca6d08a922a3p-49},
    {0x1.54p-1, 0x1.a33440225p-2, -0x1.61cdd40314305p-44},
    {0x1.538p-1, 0x1.a4b60a46e6p-2, -0x1.16999e08b3a57p-45},
    {0x1.53p-1, 0x1.a63865fabdp-2, 0x1.d7bae3eeaa2e6p-47},
    {0x1.528p-1, 0x1.a7bb53abd6p-2, -0x1.6fe8dbf9a421p-45},
    {0x1.528p-1, 0x1.a7bb53abd6p-2, -0x1.6fe8dbf9a421p-45},
    {0x1.52p-1, 0x1.a93ed3c8aep-2, -0x1.8724350562169p-44},
    {0x1.518p-1, 0x1.aac2e6c04p-2, -0x1.da90dc856ee3bp-44},
    {0x1.51p-1, 0x1.ac478d0205p-2, 0x1.bc0e8cc8a54afp-48},
    {0x1.508p-1, 0x1.adccc6fdf7p-2, -0x1.5fbc88ed225e4p-44},
    {0x1.5p-1, 0x1.af5295248dp-2, -0x1.17cc552774458p-45},
    {0x1.4f8p-1, 0x1.b0d8f7e6c1p-2, -0x1.1eeadd81fb4d4p-44},
    {0x1.4fp-1, 0x1.b25fefb60dp-2, -0x1.347cf9c45db45p-44},
    {0x1.4fp-1, 0x1.b25fefb60dp-2, -0x1.347cf9c45db45p-44},
    {0x1.4e8p-1, 0x1.b3e77d046dp-2, 0x1.c9da811ca2675p-44},
    {0x1.4ep-1, 0x1.b56fa04463p-2, -0x1.bdab6b49ef99bp-44},
    {0x1.4d8p-1, 0x1.b6f859e8efp-2, 0x1.8e7e65e11079ap-44},
    {0x1.4dp-1, 0x1.b881aa659cp-2, -0x1.b65ac58ba5c9cp-45},
    {0x1.4c8p-1, 0x1.ba0b922e75p-2, -0x1.bcc0813d0d31bp-47},
    {0x1.4cp-1, 0x1.bb9611b80ep-2, 0x1.7d85bf40a666dp-45},
    {0x1.4cp-1, 0x1.bb9611b80ep-2, 0x1.7d85bf40a666dp-45},
    {0x1.4b8p-1, 0x1.bd21297782p-2, -0x1.e84e2edc3df22p-45},
    {0x1.4bp-1, 0x1.beacd9e272p-2, -0x1.4bac8923c3257p-44},
    {0x1.4a8p-1, 0x1.c039236f09p-2, -0x1.f9ded794a15bbp-44},
    {0x1.4ap-1, 0x1.c1c60693fap-2, 0x1.cec807fe8e18p-45},
    {0x1.498p-1, 0x1.c35383c885p-2, 0x1.5e5bbdb3cc5b6p-47},
    {0x1.498p-1, 0x1.c35383c885p-2, 0x1.5e5bbdb3cc5b6p-47},
    {0x1.49p-1, 0x1.c4e19b8472p-2, 0x1.e0d23293066ap-45},
    {0x1.488p-1, 0x1.c6704e4017p-2, -0x1.f0b4f8740cb8p-52},
    {0x1.48p-1, 0x1.c7ff9c7455p-2, 0x1.324911f56db29p-44},
    {0x1.478p-1, 0x1.c98f869a9dp-2, -0x1.11056cbc9dd6ap-44},
    {0x1.478p-1, 0x1.c98f869a9dp-2, -0x1.11056cbc9dd6ap-44},
    {0x1.47p-1, 0x1.cb200d2cebp-2, 0x1.90b9d9a2cb517p-44},
    {0x1.468p-1, 0x1.ccb130a5cfp-2, -0x1.1410522046849p-44},
    {0x1.46p-1, 0x1.ce42f18064p-2, 0x1.d0d0798270b2ap-44},
    {0x1.458p-1, 0x1.cfd550385bp-2, 0x1.963d5626298bep-44},
    {0x1.45p-1, 0x1.d1684d49f4p-2, 0x1.ab9d98a582718p-44},
    {0x1.45p-1, 0x1.d1684d49f4p-2, 0x1.ab9d98a582718p-44},
    {0x1.448p-1, 0x1.d2fbe93203p-2, 0x1.31c1543c786acp-44},
    {0x1.44p-1, 0x1.d490246dfp-2, -0x1.652280b2c4c2cp-44},
    {0x1.438p-1, 0x1.d624ff7bb6p-2, -0x1.5c9adcda7b942p-45},
    {0x1.43p-1, 0x1.d7ba7ad9e8p-2, -0x1.3022bb88a325bp-45},
    {0x1.43p-1, 0x1.d7ba7ad9e8p-2, -0x1.3022bb88a325bp-45},
    {0x1.428p-1, 0x1.d9509707aep-2, 0x1.4bdc3babce579p-44},
    {0x1.42p-1, 0x1.dae75484c9p-2, 0x1.856f4a7c8e7a6p-44},
    {0x1.418p-1, 0x1.dc7eb3d192p-2, -0x1.853e42391a209p-44},
    {0x1.418p-1, 0x1.dc7eb3d192p-2, -0x1.853e42391a209p-44},
    {0x1.41p-1, 0x1.de16b56ef9p-2, 0x1.e08cfe6fe4752p-47},
    {0x1.408p-1, 0x1.dfaf59de8cp-2, 0x1.5d4a7f2c45f39p-46},
    {0x1.4p-1, 0x1.e148a1a272p-2, 0x1.b36537e3375b2p-44},
    {0x1.3f8p-1, 0x1.e2e28d3d7p-2, 0x1.cc1734e262467p-46},
    {0x1.3f8p-1, 0x1.e2e28d3d7p-2, 0x1.cc1734e262467p-46},
    {0x1.3fp-1, 0x1.e47d1d32e6p-2, 0x1.df865b95578b8p-44},
    {0x1.3e8p-1, 0x1.e6185206d5p-2, 0x1.6d95c9807dcf5p-46},
    {0x1.3ep-1, 0x1.e7b42c3ddbp-2, -0x1.465505372bd08p-45},
    {0x1.3ep-1, 0x1.e7b42c3ddbp-2, -0x1.465505372bd08p-45},
    {0x1.3d8p-1, 0x1.e950ac5d37p-2, -0x1.1f70ed067aa9p-45},
    {0x1.3dp-1, 0x1.eaedd2eacap-2, -0x1.bcf314a1b2d37p-44},
    {0x1.3c8p-1, 0x1.ec8ba06d16p-2, -0x1.49dc9a5af4bbfp-44},
    {0x1.3cp-1, 0x1.ee2a156b41p-2, 0x1.f27f45a470251p-45},
    {0x1.3cp-1, 0x1.ee2a156b41p-2, 0x1.f27f45a470251p-45},
    {0x1.3b8p-1, 0x1.efc9326d17p-2, -0x1.51d5efcbd38cbp-44},
    {0x1.3bp-1, 0x1.f168f7fb06p-2, -0x1.d6fb40a7c0c6ep-45},
    {0x1.3a8p-1, 0x1.f309669e25p-2, -0x1.8403a0073ce47p-45},
    {0x1.3a8p-1, 0x1.f309669e25p-2, -0x1.8403a0073ce47p-45},
    {0x1.3ap-1, 0x1.f4aa7ee032p-2, -0x1.b4c86a43fad5dp-44},
    {0x1.398p-1, 0x1.f64c414b92p-2, 0x1.b1207a3e09a98p-44},
    {0x1.39p-1, 0x1.f7eeae6b57p-2, 0x1.873001acabb96p-44},
    {0x1.39p-1, 0x1.f7eeae6b57p-2, 0x1.873001acabb96p-44},
    {0x1.388p-1, 0x1.f991c6cb3bp-2, 0x1.bcbecca0cdf3p-45},
    {0x1.38p-1, 0x1.fb358af7a5p-2, -0x1.def40b87d36d9p-44},
    {0x1.378p-1, 0x1.fcd9fb7da7p-2, -0x1.0857de7f6975cp-45},
    {0x1.378p-1, 0x1.fcd9fb7da7p-2, -0x1.0857de7f6975cp-45},
    {0x1.37p-1, 0x1.fe7f18eb04p-2, -0x1.60f51ceb37e7ap-45},
    {0x1.368p-1, 0x1.001271e716p-1, 0x1.5865e8bb07b4bp-45},
    {0x1.36p-1, 0x1.00e5ae5b208p-1, -0x1.53ba3b1727b1cp-47},
    {0x1.36p-1, 0x1.00e5ae5b208p-1, -0x1.53ba3b1727b1cp-47},
    {0x1.358p-1, 0x1.01b942198a8p-1, -0x1.2f8a956ce2096p-44},
    {0x1.35p-1, 0x1.028d2d6a96p-1, 0x1.fa3fec303d08p-44},
    {0x1.35p-1, 0x1.028d2d6a96p-1, 0x1.fa3fec303d08p-44},
    {0x1.348p-1, 0x1.03617096e08p-1, 0x1.5241984ffdf16p-45},
    {0x1.34p-1, 0x1.04360be76p-1, 0x1.d6774030d58c4p-44},
    {0x1.338p-1, 0x1.050affa567p-1, 0x1.a563386a8ee3cp-45},
    {0x1.338p-1, 0x1.050affa567p-1, 0x1.a563386a8ee3cp-45},
    {0x1.33p-1, 0x1.05e04c1aa3p-1, -0x1.fcfe79d1ac1c7p-44},
    {0x1.328p-1, 0x1.06b5f1911dp-1, -0x1.5c2e4b316a15bp-46},
    {0x1.32p-1, 0x1.078bf0533c8p-1, -0x1.4bf6edf090501p-44},
    {0x1.32p-1, 0x1.078bf0533c8p-1, -0x1.4bf6edf090501p-44},
    {0x1.318p-1, 0x1.086248abc5p-1, -0x1.8a931eaa58575p-46},
    {0x1.31p-1, 0x1.0938fae5d9p-1, -0x1.65023ebc627dbp-45},
    {0x1.31p-1, 0x1.0938fae5d9p-1, -0x1.65023ebc627dbp-45},
    {0x1.308p-1, 0x1.0a10074cf9p-1, 0x1.9496e84603817p-49},
    {0x1.3p-1, 0x1.0ae76e2d058p-1, -0x1.82de51de06076p-44},
    {0x1.3p-1, 0x1.0ae76e2d058p-1, -0x1.82de51de06076p-44},
    {0x1.2f8p-1, 0x1.0bbf2fd23ep-1, -0x1.5f8bfa94a1946p-44},
    {0x1.2fp-1, 0x1.0c974c8943p-1, 0x1.cdc0a7cdcbb87p-45},
    {0x1.2e8p-1, 0x1.0d6fc49f17p-1, -0x1.6c7d2278528ap-45},
    {0x1.2e8p-1, 0x1.0d6fc49f17p-1, -0x1.6c7d2278528ap-45},
    {0x1.2ep-1, 0x1.0e4898611dp-1, -0x1.8f599fe1ffa3p-44},
    {0x1.2d8p-1, 0x1.0f21c81d1bp-1, -0x1.1ea613b1d9d41p-44},
    {0x1.2d8p-1, 0x1.0f21c81d1bp-1, -0x1.1ea613b1d9d41p-44},
    {0x1.2dp-1, 0x1.0ffb54213a8p-1, -0x1.c5108822a3283p-44},
    {0x1.2c8p-1, 0x1.10d53cbc08p-1, 0x1.efc5cb54f6af7p-46},
    {0x1.2c8p-1, 0x1.10d53cbc08p-1, 0x1.efc5cb54f6af7p-46},
    {0x1.2cp-1, 0x1.11af823c758p-1, 0x1.53cdc223111a7p-44},
    {0x1.2b8p-1, 0x1.128a24f1d98p-1, 0x1.7f9cf4df375e6p-44},
    {0x1.2b8p-1, 0x1.128a24f1d98p-1, 0x1.7f9cf4df375e6p-44},
    {0x1.2bp-1, 0x1.1365252bf08p-1, 0x1.930b4c43a97c2p-47},
    {0x1.2a8p-1, 0x1.1440833addp-1, 0x1.11b7bd518bf11p-45},
    {0x1.2ap-1, 0x1.151c3f6f298p-1, -0x1.edd97a293ae49p-45},
    {0x1.2ap-1, 0x1.151c3f6f298p-1, -0x1.edd97a293ae49p-45},
    {0x1.298p-1, 0x1.15f85a19c78p-1, -0x1.a4a41b2357e19p-45},
    {0x1.29p-1, 0x1.16d4d38c118p-1, 0x1.fa75d42395d88p-45},
    {0x1.29p-1, 0x1.16d4d38c118p-1, 0x1.fa75d42395d88p-45},
    {0x1.288p-1, 0x1.17b1ac17ccp-1, -0x1.52762a46c5b48p-44},
    {0x1.28p-1, 0x1.188ee40f24p-1, -0x1.accec41d52e6cp-44},
    {0x1.28p-1, 0x1.188ee40f24p-1, -0x1.accec41d52e6cp-44},
    {0x1.278p-1, 0x1.196c7bc4b2p-1, -0x1.8a76614cec2c3p-46},
    {0x1.27p-1, 0x1.1a4a738b7ap-1, 0x1.9e2b126042793p-44},
    {0x1.27p-1, 0x1.1a4a738b7ap-1, 0x1.9e2b126042793p-44},
    {0x1.268p-1, 0x1.1b28cbb6ec8p-1, 0x1.3e8a5db7bb4e8p-45},
    {0x1.26p-1, 0x1.1c07849ae6p-1, 0x1.cacdeed70e667p-51},
    {0x1.26p-1, 0x1.1c07849ae6p-1, 0x1.cacdeed70e667p-51},
    {0x1.258p-1, 0x1.1ce69e8bb1p-1, 0x1.abd730cce795p-47},
    {0x1.25p-1, 0x1.1dc619de068p-1, 0x1.441b50bb38388p-45},
    {0x1.25p-1, 0x1.1dc619de068p-1, 0x1.441b50bb38388p-45},
    {0x1.248p-1, 0x1.1ea5f6e70e8p-1, 0x1.c1747eb80651cp-44},
    {0x1.24p-1, 0x1.1f8635fc618p-1, -0x1.a7242c9fe81d3p-45},
    {0x1.24p-1, 0x1.1f8635fc618p-1, -0x1.a7242c9fe81d3p-45},
    {0x1.238p-1, 0x1.2066d77407p-1, 0x1.bf32e828f9c6cp-44},
    {0x1.238p-1, 0x1.2066d77407p-1, 0x1.bf32e828f9c6cp-44},
    {0x1.23p-1, 0x1.2147dba47ap-1, 0x1.c9d579851b8b6p-44},
    {0x1.228p-1, 0x1.222942e4a68p-1, 0x1.4e3ea611bb72fp-44},
    {0x1.228p-1, 0x1.222942e4a68p-1, 0x1.4e3ea611bb72fp-44},
    {0x1.22p-1, 0x1.230b0d8becp-1, -0x1.b40fe646de661p-44},
    {0x1.218p-1, 0x1.23ed3bf21c8p-1, 0x1.19adcc6f6b138p-44},
    {0x1.218p-1, 0x1.23ed3bf21c8p-1, 0x1.19adcc6f6b138p-44},
    {0x1.21p-1, 0x1.24cfce6f81p-1, -0x1.32cb5b2e5bdd7p-44},
    {0x1.208p-1, 0x1.25b2c55cd58p-1, -0x1.3b722ff856bfbp-46},
    {0x1.208p-1, 0x1.25b2c55cd58p-1, -0x1.3b722ff856bfbp-46},
    {0x1.2p-1, 0x1.269621134d8p-1, 0x1.c93c1df5bb3b6p-44},
    {0x1.2p-1, 0x1.269621134d8p-1, 0x1.c93c1df5bb3b6p-44},
    {0x1.1f8p-1, 0x1.2779e1ec94p-1, -0x1.35b991994c90fp-45},
    {0x1.1fp-1, 0x1.285e0842cap-1, 0x1.c1c4d866d5f22p-44},
    {0x1.1fp-1, 0x1.285e0842cap-1, 0x1.c1c4d866d5f22p-44},
    {0x1.1e8p-1, 0x1.294294708b8p-1, -0x1.19e87aca88eacp-46},
    {0x1.1ep-1, 0x1.2a2786d0ecp-1, 0x1.06d2be797882dp-45},
    {0x1.1ep-1, 0x1.2a2786d0ecp-1, 0x1.06d2be797882dp-45},
    {0x1.1d8p-1, 0x1.2b0cdfbf7bp-1, -0x1.7eadb7f3d2d11p-44},
    {0x1.1dp-1, 0x1.2bf29f9842p-1, -0x1.e275c79e2c481p-44},
    {0x1.1dp-1, 0x1.2bf29f9842p-1, -0x1.e275c79e2c481p-44},
    {0x1.1c8p-1, 0x1.2cd8c6b7c7p-1, 0x1.6f6cc8d895498p-45},
    {0x1.1c8p-1, 0x1.2cd8c6b7c7p-1, 0x1.6f6cc8d895498p-45},
    {0x1.1cp-1, 0x1.2dbf557b0ep-1, -0x1.7a6e507b9dc11p-46},
    {0x1.1b8p-1, 0x1.2ea64c3f978p-1, -0x1.ab4d7482b9066p-45},
    {0x1.1b8p-1, 0x1.2ea64c3f978p-1, -0x1.ab4d7482b9066p-45},
    {0x1.1bp-1, 0x1.2f8dab6363p-1, 0x1.bcccfdd1febc9p-44},
    {0x1.1bp-1, 0x1.2f8dab6363p-1, 0x1.bcccfdd1febc9p-44},
    {0x1.1a8p-1, 0x1.30757344f1p-1, -0x1.ec82f533a1f99p-45},
    {0x1.1ap-1, 0x1.315da443408p-1, -0x1.74e93c5a0ed9cp-45},
    {0x1.1ap-1, 0x1.315da443408p-1, -0x1.74e93c5a0ed9cp-45},
    {0x1.198p-1, 0x1.32463ebdd38p-1, -0x1.8b08711b2d49fp-44},
    {0x1.198p-1, 0x1.32463ebdd38p-1, -0x1.8b08711b2d49fp-44},
    {0x1.19p-1, 0x1.332f4314ad8p-1, -0x1.a96c3d4e8a818p-47},
    {0x1.188p-1, 0x1.3418b1a856p-1, 0x1.16667cd3ff5efp-44},
    {0x1.188p-1, 0x1.3418b1a856p-1, 0x1.16667cd3ff5efp-44},
    {0x1.18p-1, 0x1.35028ad9d9p-1, -0x1.bd1f01ab60655p-44},
    {0x1.18p-1, 0x1.35028ad9d9p-1, -0x1.bd1f01ab60655p-44},
    {0x1.178p-1, 0x1.35eccf0ac6p-1, 0x1.cfc32dd28719fp-45},
    {0x1.17p-1, 0x1.36d77e9d35p-1, -0x1.4a061506115f9p-48},
    {0x1.17p-1, 0x1.36d77e9d35p-1, -0x1.4a061506115f9p-48},
    {0x1.168p-1, 0x1.37c299f3c38p-1, -0x1.95d471a7df024p-45},
    {0x1.168p-1, 0x1.37c299f3c38p-1, -0x1.95d471a7df024p-45},
    {0x1.16p-1, 0x1.38ae2171978p-1, -0x1.18b7abb5569a4p-45},
    {0x1.158p-1, 0x1.399a157a6p-1, 0x1.f399c62286d89p-44},
    {0x1.158p-1, 0x1.399a157a6p-1, 0x1.f399c62286d89p-44},
    {0x1.15p-1, 0x1.3a86767257p-1, 0x1.112e01e8919cap-45},
    {0x1.15p-1, 0x1.3a86767257p-1, 0x1.112e01e8919cap-45},
    {0x1.148p-1, 0x1.3b7344be4p-1, 0x1.88bb6943a0521p-44},
    {0x1.14p-1, 0x1.3c6080c36cp-1, -0x1.2b7367cfe13c2p-47},
    {0x1.14p-1, 0x1.3c6080c36cp-1, -0x1.2b7367cfe13c2p-47},
    {0x1.138p-1, 0x1.3d4e2ae7b8p-1, -0x1.d4a6e01037913p-45},
    {0x1.138p-1, 0x1.3d4e2ae7b8p-1, -0x1.d4a6e01037913p-45},
    {0x1.13p-1, 0x1.3e3c43918f8p-1, -0x1.27534c617cda4p-46},
    {0x1.13p-1, 0x1.3e3c43918f8p-1, -0x1.27534c617cda4p-46},
    {0x1.128p-1, 0x1.3f2acb27ed8p-1, -0x1.395472975abd3p-45},
    {0x1.12p-1, 0x1.4019c2125c8p-1, 0x1.498c367879c5ap-44},
    {0x1.12p-1, 0x1.4019c2125c8p-1, 0x1.498c367879c5ap-44},
    {0x1.118p-1, 0x1.410928b8f98p-1, -0x1.7845fc8d3a0b4p-44},
    {0x1.118p-1, 0x1.410928b8f98p-1, -0x1.7845fc8d3a0b4p-44},
    {0x1.11p-1, 0x1.41f8ff8472p-1, -0x1.4f7845166b2e1p-44},
    {0x1.11p-1, 0x1.41f8ff8472p-1, -0x1.4f7845166b2e1p-44},
    {0x1.108p-1, 0x1.42e946de08p-1, 0x1.7e040a2c943b9p-46},
    {0x1.1p-1, 0x1.43d9ff2f92p-1, 0x1.e267b0b7efae1p-44},
    {0x1.1p-1, 0x1.43d9ff2f92p-1, 0x1.e267b0b7efae1p-44},
    {0x1.0f8p-1, 0x1.44cb28e37cp-1, 0x1.f6ecefc1502dbp-44},
    {0x1.0f8p-1, 0x1.44cb28e37cp-1, 0x1.f6ecefc1502dbp-44},
    {0x1.0fp-1, 0x1.45bcc464c88p-1, 0x1.3a145b00234d8p-45},
    {0x1.0fp-1, 0x1.45bcc464c88p-1, 0x1.3a145b00234d8p-45},
    {0x1.0e8p-1, 0x1.46aed21f118p-1, -0x1.cba837c0e2c18p-52},
    {0x1.0e8p-1, 0x1.46aed21f118p-1, -0x1.cba837c0e2c18p-52},
    {0x1.0ep-1, 0x1.47a1527e8ap-1, 0x1.69a4a83594fabp-44},
    {0x1.0d8p-1, 0x1.489445fp-1, -0x1.9a0cf95dc2343p-44},
    {0x1.0d8p-1, 0x1.489445fp-1, -0x1.9a0cf95dc2343p-44},
    {0x1.0dp-1, 0x1.4987ace0da8p-1, 0x1.d83ed15c6b2f4p-44},
    {0x1.0dp-1, 0x1.4987ace0da8p-1, 0x1.d83ed15c6b2f4p-44},
    {0x1.0c8p-1, 0x1.4a7b87bf1f8p-1, 0x1.4123a4eb6653dp-44},
    {0x1.0c8p-1, 0x1.4a7b87bf1f8p-1, 0x1.4123a4eb6653dp-44},
    {0x1.0cp-1, 0x1.4b6fd6f971p-1, -0x1.f047750959d5fp-44},
    {0x1.0cp-1, 0x1.4b6fd6f971p-1, -0x1.f047750959d5fp-44},
    {0x1.0b8p-1, 0x1.4c649aff0fp-1, -0x1.ea4e6e935367dp-45},
    {0x1.0bp-1, 0x1.4d59d43fda8p-1, 0x1.d0f65949c0a34p-44},
    {0x1.0bp-1, 0x1.4d59d43fda8p-1, 0x1.d0f65949c0a34p-44},
    {0x1.0a8p-1, 0x1.4e4f832c56p-1, 0x1.badbddcaf29d2p-46},
    {0x1.0a8p-1, 0x1.4e4f832c56p-1, 0x1.badbddcaf29d2p-46},
    {0x1.0ap-1, 0x1.4f45a835a5p-1, -0x1.e6c516d93b8fbp-45},
    {0x1.0ap-1, 0x1.4f45a835a5p-1, -0x1.e6c516d93b8fbp-45},
    {0x1.098p-1, 0x1.503c43cd8e8p-1, 0x1.b401f872c6597p-44},
    {0x1.098p-1, 0x1.503c43cd8e8p-1, 0x1.b401f872c6597p-44},
    {0x1.09p-1, 0x1.513356668p-1, -0x1.d46359b33c2adp-44},
    {0x1.09p-1, 0x1.513356668p-1, -0x1.d46359b33c2adp-44},
    {0x1.088p-1, 0x1.522ae0738ap-1, 0x1.ebe708164c759p-44},
    {0x1.088p-1, 0x1.522ae0738ap-1, 0x1.ebe708164c759p-44},
    {0x1.08p-1, 0x1.5322e268678p-1, 0x1.5ccc45d257531p-47},
    {0x1.078p-1, 0x1.541b5cb9798p-1, 0x1.22cc5c74d72bfp-50},
    {0x1.078p-1, 0x1.541b5cb9798p-1, 0x1.22cc5c74d72bfp-50},
    {0x1.07p-1, 0x1.55144fdbccp-1, -0x1.4ec532b35ba3ep-44},
    {0x1.07p-1, 0x1.55144fdbccp-1, -0x1.4ec532b35ba3ep-44},
    {0x1.068p-1, 0x1.560dbc4515p-1, 0x1.e3498894795ap-44},
    {0x1.068p-1, 0x1.560dbc4515p-1, 0x1.e3498894795ap-44},
    {0x1.06p-1, 0x1.5707a26bb9p-1, -0x1.cccfe80199f84p-44},
    {0x1.06p-1, 0x1.5707a26bb9p-1, -0x1.cccfe80199f84p-44},
    {0x1.058p-1, 0x1.580202c6c7p-1, 0x1.a9786da9a7784p-44},
    {0x1.058p-1, 0x1.580202c6c7p-1, 0x1.a9786da9a7784p-44},
    {0x1.05p-1, 0x1.58fcddce008p-1, -0x1.9e3900345a85dp-44},
    {0x1.05p-1, 0x1.58fcddce008p-1, -0x1.9e3900345a85dp-44},
    {0x1.048p-1, 0x1.59f833f9d4p-1, 0x1.47ffa6ae2e581p-44},
    {0x1.048p-1, 0x1.59f833f9d4p-1, 0x1.47ffa6ae2e581p-44},
    {0x1.04p-1, 0x1.5af405c3648p-1, 0x1.dfa63ac10c9fbp-45},
    {0x1.04p-1, 0x1.5af405c3648p-1, 0x1.dfa63ac10c9fbp-45},
    {0x1.038p-1, 0x1.5bf053a4868p-1, 0x1.0e06747e89b78p-45},
    {0x1.038p-1, 0x1.5bf053a4868p-1, 0x1.0e06747e89b78p-45},
    {0x1.03p-1, 0x1.5ced1e17c38p-1, -0x1.1d52fdabeaa73p-44},
    {0x1.03p-1, 0x1.5ced1e17c38p-1, -0x1.1d52fdabeaa73p-44},
    {0x1.028p-1, 0x1.5dea65985ap-1, 0x1.a7e8cc9788422p-44},
    {0x1.028p-1, 0x1.5dea65985ap-1, 0x1.a7e8cc9788422p-44},
    {0x1.02p-1, 0x1.5ee82aa2418p-1, 0x1.202380cda46bep-45},
    {0x1.02p-1, 0x1.5ee82aa2418p-1, 0x1.202380cda46bep-45},
    {0x1.018p-1, 0x1.5fe66db2288p-1, 0x1.920e2a312d8aep-45},
    {0x1.018p-1, 0x1.5fe66db2288p-1, 0x1.920e2a312d8aep-45},
    {0x1.01p-1, 0x1.60e52f45788p-1, 0x1.c6ea5e681638dp-46},
    {0x1.01p-1, 0x1.60e52f45788p-1, 0x1.c6ea5e681638dp-46},
    {0x1.008p-1, 0x1.61e46fda568p-1, -0x1.cc9ee18ba867dp-44},
    {0x1.008p-1, 0x1.61e46fda568p-1, -0x1.cc9ee18ba867dp-44},
    {0x1p-1, 0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45},
};

// A zero that the compiler cannot see, so that the pole and the domain
// error raise their flags when the routine runs.
double run_time_zero()
{
    static volatile const double zero = 0.0;
    return zero;
}

// The operand's exponent and fraction bits, 2^e (1 + fraction 2^-52), for a
// finite x > 0; false for any other x.
inline bool positive_finite(u64 bits, int& e, u64& fraction)
{
    // Normal: one unsigned comparison (the subtraction wraps below the
    // smallest normal, and the sign bit puts negative operands above).
    if (bits - smallest_normal_bits < infinity_bits - smallest_normal_bits) [[likely]] {
        e = int(bits >> 52) - 1023;
        fraction = bits & fraction_mask;
        return true;
    }
    if (bits == 0 || bits >= smallest_normal_bits)
        return false;
    // Subnormal: shift the leading 1 into the hidden bit's place.
    const int shift = std::countl_zero(bits) - 11;
    fraction = (bits << shift) & fraction_mask;
    e = -1022 - shift;
    return true;
}

// The result for every x that positive_finite refuses.
double special(double x)
{
    if (x != x)
        return x + x;
    if (x == 0)
        return -1.0 / run_time_zero();
    if (x < 0)
        return run_time_zero() / run_time_zero();
    return x;  // +inf
}

// hi + lo approximates log(2^e (1 + fraction 2^-52)), |lo| <= 2^-30 |hi|;
// scale is |v_hi|, of which the error is at most 2^-67 (see the comment at
// the top).
inline void log_fast_step(int e, u64 fraction, double& hi, double& lo, double& scale)
{
    const unsigned j = unsigned((fraction + (u64(1) << 42)) >> 43);
    const Entry& t = table[j];

    // r = m c - 1, exactly: m's head of 43 bits times the 10-bit c is exact
    // and within [1/2, 2], and its tail of 10 bits times c is exact.
    const u64 m_bits = fraction | one_bits;
    const double m = std::bit_cast<double>(m_bits);
    const double m_head = std::bit_cast<double>(m_bits & ~u64(0x3ff));
    const double m_tail = m - m_head;
    const double r = (m_head * t.c - 1.0) + m_tail * t.c;

    // r^2 = s_hi + s_lo (within 2^-76 r^2): r's head of 26 bits squares
    // exactly, and its difference from s_hi is exact.
    const double s_hi = r * r;
    const double r_head = std::bit_cast<double>(std::bit_cast<u64>(r) & 0xfffffffff8000000);
    const double r_tail = r - r_head;
    const double s_lo = (r_head * r_head - s_hi) + r_tail * (r + r_head);

    // r - s_hi/2 = u_hi + u_lo exactly (Fast2Sum, |r| >= s_hi/2).
    const double half_s = 0.5 * s_hi;
    const double u_hi = r - half_s;
    const double u_lo = (r - u_hi) - half_s;

    // e log 2 - log c = a_hi + a_lo; a_hi exact.
    const double e_double = double(e);
    const double a_hi = e_double * ln2_hi + t.t_hi;
    const double a_lo = e_double * ln2_lo + t.t_lo;

    // a_hi + u_hi = v_hi + v_lo exactly (Fast2Sum: a_hi is 0 or above u_hi).
    const double v_hi = a_hi + u_hi;
    const double v_lo = (a_hi - v_hi) + u_hi;

    // The cubic part r^3 (a3 + a4 r) + r^5 (a5 + a6 r + a7 r^2), the two
    // products side by side for a shorter chain.
    const double s_r = s_hi * r;
    const double low = a3 + a4 * r;
    const double high = (a5 + a6 * r) + a7 * s_hi;
    const double cubic = s_r * low + (s_r * s_hi) * high;

    // v_hi + cubic = hi + w_lo exactly (Fast2Sum: the cubic part is below
    // 2^-18 |v_hi|).
    hi = v_hi + cubic;
    const double w_lo = (v_hi - hi) + cubic;
    lo = w_lo + (((v_lo + u_lo) + a_lo) - 0.5 * s_lo);
    scale = __builtin_fabs(v_hi);
}

// (hi + lo) / ln 10 as p_hi + p_lo: Dekker's product of hi, cut by masking
// its bits into 26 and 27, with 1/ln 10's head and tail (26 and 25 bits),
// every partial product exact; then the cross terms.
inline void times_inv_ln10(double hi, double lo, double& p_hi, double& p_lo)
{
    const double hi_head = std::bit_cast<double>(std::bit_cast<u64>(hi) & 0xfffffffff8000000);
    const double hi_tail = hi - hi_head;
    p_hi = hi * inv_ln10_hi;
    const double product_lo = (((hi_head * inv_ln10_head - p_hi) + hi_head * inv_ln10_tail) +
                               hi_tail * inv_ln10_head) +
                              hi_tail * inv_ln10_tail;
    p_lo = product_lo + (hi * inv_ln10_lo + lo * inv_ln10_hi);
}

// The error bounds, as multiples of |v_hi|.
constexpr double log_error = 0x1p-67;
constexpr double log10_error = 0x1p-67 * 0x1.bdp-2;

// 10^n for n = 0 to 22, by binary exponent (3.32 n rounded down, at most
// 73): the bits of 10^n and n, or 0 where no power of ten has that exponent.
struct PowerOfTen {
    u64 bits;
    double n;
};
constexpr auto powers_of_ten = [] {
    struct {
        PowerOfTen at[74];
    } table{};
    double power = 1;
    for (int n = 0; n <= 22; ++n, power *= 10) {
        const u64 bits = std::bit_cast<u64>(power);
        table.at[(bits >> 52) - 1023] = {bits, double(n)};
    }
    return table;
}();

}  // namespace

bool fast_log(double x, double& hi, double& lo, double& bound)
{
    int e;
    u64 fraction;
    if (!positive_finite(std::bit_cast<u64>(x), e, fraction))
        return false;
    double scale;
    log_fast_step(e, fraction, hi, lo, scale);
    bound = log_error * scale;
    return true;
}

bool fast_log10(double x, double& hi, double& lo, double& bound)
{
    int e;
    u64 fraction;
    if (!positive_finite(std::bit_cast<u64>(x), e, fraction))
        return false;
    double log_hi, log_lo, scale;
    log_fast_step(e, fraction, log_hi, log_lo, scale);
    times_inv_ln10(log_hi, log_lo, hi, lo);
    bound = log10_error * scale;
    return true;
}

double log(double x)
{
    const u64 bits = std::bit_cast<u64>(x);
    int e;
    u64 fraction;
    if (!positive_finite(bits, e, fraction)) [[unlikely]]
        return special(x);
    if (bits == one_bits)
        return 0.0;
    if (fast_step_usable()) {
        double hi, lo, scale, result;
        log_fast_step(e, fraction, hi, lo, scale);
        if (decided(hi, lo, log_error * scale, result))
            return result;
    }
    return accurate_log(x);
}

double log10(double x)
{
    const u64 bits = std::bit_cast<u64>(x);
    int e;
    u64 fraction;
    if (!positive_finite(bits, e, fraction)) [[unlikely]]
        return special(x);
    if (unsigned(e) < 74 && powers_of_ten.at[e].bits == bits)
        return powers_of_ten.at[e].n;
    if (fast_step_usable()) {
        double log_hi, log_lo, scale, hi, lo, result;
        log_fast_step(e, fraction, log_hi, log_lo, scale);
        times_inv_ln10(log_hi, log_lo, hi, lo);
        if (decided(hi, lo, log10_error * scale, result))
            return result;
    }
    return accurate_log10(x);
}

}  // namespace quelbin::crmath
