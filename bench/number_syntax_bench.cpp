// The cost of reading a typed answer: the menu number and the reals typed for
// sides and angles, the usual answers where they lie and any token in full, on
// the tokens a user types and on the longest ones the readers take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numbers/number_syntax.h"

namespace {

void BM_ParseWholeNumber(benchmark::State& state, std::string_view token) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(token);
    auto choice = numbers::ParseWholeNumber(token);
    benchmark::DoNotOptimize(choice);
  }
}

// Typical menu answers.
BENCHMARK_CAPTURE(BM_ParseWholeNumber, digit, std::string_view("3"));
BENCHMARK_CAPTURE(BM_ParseWholeNumber, hexadecimal, std::string_view("$FFFFFFFF"));
BENCHMARK_CAPTURE(BM_ParseWholeNumber, lowest, std::string_view("-2147483648"));
// The longest token: 32 bytes, all of them digits.
BENCHMARK_CAPTURE(BM_ParseWholeNumber, long_zeros, std::string_view("00000000000000000000000000000006"));
// Refused tokens: a letter after the digit, and a value out of range found
// at the last digit of a long token.
BENCHMARK_CAPTURE(BM_ParseWholeNumber, invalid_letter, std::string_view("3a"));
BENCHMARK_CAPTURE(BM_ParseWholeNumber, out_of_range, std::string_view("00000000000000000000002147483648"));

// The usual answers as the dialogue reads them first, where they lie in the
// input buffer with their line's end and the next line behind them.
void BM_ParsePlainReal(benchmark::State& state, std::string_view bytes) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(bytes);
    auto plain = numbers::ParsePlainReal(bytes);
    benchmark::DoNotOptimize(plain);
  }
}

BENCHMARK_CAPTURE(BM_ParsePlainReal, integer, std::string_view("3\r\n4\r\n5\r\n"));
BENCHMARK_CAPTURE(BM_ParsePlainReal, decimals, std::string_view("53.13\r\n4\r\n"));
BENCHMARK_CAPTURE(BM_ParsePlainReal, negative, std::string_view("-0.001\r\n4\r\n"));
// Near the buffer's end the word does not fit: a byte at a time.
BENCHMARK_CAPTURE(BM_ParsePlainReal, at_the_end, std::string_view("53.13\r\n"));
// Longer than the word: a byte at a time.
BENCHMARK_CAPTURE(BM_ParsePlainReal, long_digits, std::string_view("1234.56789\r\n"));

// Each real is also read as many times by the C library's strtod, just after
// the timed loop, and the two are set side by side: strtod_ns is strtod's time
// per read, x_strtod how many times that ParseReal takes (both in wall time,
// measured here around each loop).
void BM_ParseReal(benchmark::State& state, std::string_view token) {
  using Clock = std::chrono::steady_clock;
  const std::string text(token);  // strtod needs the NUL at its end
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(token);
    auto value = numbers::ParseReal(token);
    benchmark::DoNotOptimize(value);
  }
  const Clock::time_point middle = Clock::now();
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
    const char* bytes = text.c_str();
    benchmark::DoNotOptimize(bytes);
    double value = std::strtod(bytes, nullptr);
    benchmark::DoNotOptimize(value);
  }
  const Clock::time_point end = Clock::now();
  const std::chrono::duration<double, std::nano> ours = middle - start;
  const std::chrono::duration<double, std::nano> strtod = end - middle;
  state.counters["strtod_ns"] = strtod.count() / static_cast<double>(state.iterations());
  state.counters["x_strtod"] = strtod.count() > 0 ? ours.count() / strtod.count() : 0;
}

// Typical sides and angles.
BENCHMARK_CAPTURE(BM_ParseReal, integer, std::string_view("3"));
BENCHMARK_CAPTURE(BM_ParseReal, decimals, std::string_view("53.13"));
BENCHMARK_CAPTURE(BM_ParseReal, negative, std::string_view("-0.001"));
BENCHMARK_CAPTURE(BM_ParseReal, exponent, std::string_view("1.5e10"));
BENCHMARK_CAPTURE(BM_ParseReal, huge, std::string_view("1e300"));
BENCHMARK_CAPTURE(BM_ParseReal, tiny_subnormal, std::string_view("4.9e-324"));
// Short digits with the extreme exponents, the slowest tokens of the exact
// conversion: its whole numbers grow with the power of ten, not the digits.
BENCHMARK_CAPTURE(BM_ParseReal, tiny, std::string_view("1e-300"));
BENCHMARK_CAPTURE(BM_ParseReal, least_subnormal, std::string_view("5e-324"));
BENCHMARK_CAPTURE(BM_ParseReal, near_largest, std::string_view("1e308"));
BENCHMARK_CAPTURE(BM_ParseReal, least_normal, std::string_view("2.2250738585072014e-308"));
// The longest token: 64 bytes of digits, every one of which takes part.
BENCHMARK_CAPTURE(BM_ParseReal, long_digits,
                  std::string_view("3.14159265358979323846264338327950288419716939937510582097494459"));
// A halfway case between two doubles that only the last of many digits decides.
BENCHMARK_CAPTURE(BM_ParseReal, long_halfway,
                  std::string_view("9007199254740993.0000000000000000000000000000000000000000000001"));
// Tokens that never reach the conversion: beyond the exponent limit, and refused.
BENCHMARK_CAPTURE(BM_ParseReal, beyond_limit, std::string_view("1e99999"));
BENCHMARK_CAPTURE(BM_ParseReal, invalid_comma, std::string_view("1,5"));
// Beyond the double range: the value comes back for the store to fault.
BENCHMARK_CAPTURE(BM_ParseReal, overflow, std::string_view("1e309"));

}  // namespace
