// The cost of writing a real in the report's field of 6 with 2 decimals, for
// the values a report holds and for the far ends of the range: the report's
// writer of doubles, and the exact writer it is held to.
#include <benchmark/benchmark.h>

#include <limits>

#include "numbers/real_format.h"
#include "x87/extended.h"

namespace {

using x87::Extended;

void BM_FormatReal(benchmark::State& state, Extended value) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    const numbers::RealText text = numbers::FormatReal(value);
    benchmark::DoNotOptimize(text);
  }
}

// Report values are doubles widened to extended, as the report hands them over.
Extended Widened(double value) { return value; }

// Typical report values: angles, sides and areas.
BENCHMARK_CAPTURE(BM_FormatReal, angle_53_13, Widened(53.13));
BENCHMARK_CAPTURE(BM_FormatReal, side_3, Widened(3.0));
BENCHMARK_CAPTURE(BM_FormatReal, side_6, Widened(6.0));
BENCHMARK_CAPTURE(BM_FormatReal, area_86_60254, Widened(86.60254));
BENCHMARK_CAPTURE(BM_FormatReal, wide_1000_5, Widened(1000.5));
BENCHMARK_CAPTURE(BM_FormatReal, negative_0_001, Widened(-0.001));
BENCHMARK_CAPTURE(BM_FormatReal, zero, Widened(0.0));
// An angle as the report computes it, with all 64 bits of the significand set.
BENCHMARK_CAPTURE(BM_FormatReal, extended_angle, 0.9272952180016122324L / 3.14159265358979323846L * 180);
// Around 10^15, where the second rounding stops.
BENCHMARK_CAPTURE(BM_FormatReal, below_1e15, Widened(999999999999999.9));
BENCHMARK_CAPTURE(BM_FormatReal, at_1e15, Widened(1e15));
BENCHMARK_CAPTURE(BM_FormatReal, near_8e16, Widened(8.165e16));
BENCHMARK_CAPTURE(BM_FormatReal, below_2_120, Widened(1.3e36));
// The exponent form, up to the largest double.
BENCHMARK_CAPTURE(BM_FormatReal, exponent_1e37, Widened(1.25e37));
BENCHMARK_CAPTURE(BM_FormatReal, exponent_1e300, Widened(1e300));
BENCHMARK_CAPTURE(BM_FormatReal, exponent_max, Widened(std::numeric_limits<double>::max()));
// Tiny values: they all round to zero.
BENCHMARK_CAPTURE(BM_FormatReal, tiny_1e_5, Widened(1e-5));
BENCHMARK_CAPTURE(BM_FormatReal, tiny_1e_300, Widened(1e-300));
BENCHMARK_CAPTURE(BM_FormatReal, subnormal, Widened(std::numeric_limits<double>::denorm_min()));
// Infinity and NaN.
BENCHMARK_CAPTURE(BM_FormatReal, infinity, Widened(std::numeric_limits<double>::infinity()));
BENCHMARK_CAPTURE(BM_FormatReal, nan, Widened(std::numeric_limits<double>::quiet_NaN()));

// The report's writer, on the doubles the report hands it.
void BM_WriteReal(benchmark::State& state, double value) {
  char text[numbers::kRealTextRoom];
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(numbers::WriteReal(text, value));
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(BM_WriteReal, angle_53_13, 53.13);
BENCHMARK_CAPTURE(BM_WriteReal, side_3, 3.0);
BENCHMARK_CAPTURE(BM_WriteReal, area_86_60254, 86.60254);
BENCHMARK_CAPTURE(BM_WriteReal, wide_1000_5, 1000.5);
BENCHMARK_CAPTURE(BM_WriteReal, negative_0_001, -0.001);
BENCHMARK_CAPTURE(BM_WriteReal, near_a_tie_0_015, 0.015);  // just below the half: the scale is asked
BENCHMARK_CAPTURE(BM_WriteReal, below_1e14, 99999999999999.9);
BENCHMARK_CAPTURE(BM_WriteReal, exact_way_1e15, 1e15);
BENCHMARK_CAPTURE(BM_WriteReal, exact_way_1e300, 1e300);

}  // namespace
