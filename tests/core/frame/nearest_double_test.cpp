#include "core/frame/nearest_double.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace quorina {
namespace {

struct Decimal {
  std::string digits;
  std::int64_t exponent;
};

std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Both readers, bit for bit, and the value expected where one is given.
void ExpectBothRead(const Decimal& d) {
  const double byStrtod = NearestDoubleByStrtod(d.digits, d.exponent);
  EXPECT_EQ(Bits(NearestDouble(d.digits, d.exponent)), Bits(byStrtod))
      << d.digits.substr(0, 40) << "e" << d.exponent;
}

TEST(NearestDouble, RoundsToTheNearestDoubleAtTheEdgesAndAtTies) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
  const struct {
    Decimal decimal;
    double value;
  } cases[] = {
      {{"7", 0}, 7},
      {{"25", -1}, 2.5},
      {{"1", -1}, 0.1},
      {{"17976931348623157", 292}, kMax},
      {{"17976931348623159", 292}, std::numeric_limits<double>::infinity()},
      {{"1", 309}, std::numeric_limits<double>::infinity()},
      {{"49406564584124654", -340}, kDenormMin},
      {{"3", -324}, kDenormMin},
      {{"2", -324}, 0},  // nearer to 0 than to the smallest double
      {{"1", -330}, 0},
      {{"22250738585072014", -324}, std::numeric_limits<double>::min()},
      {{"9007199254740993", 0}, 9007199254740992.0},  // a tie: to even
      {{"9007199254740995", 0}, 9007199254740996.0},
      {{"1" + std::string(400, '0'), -400}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestDoubleByStrtod(c.decimal.digits, c.decimal.exponent), c.value)
        << c.decimal.digits.substr(0, 40) << "e" << c.decimal.exponent;
    EXPECT_EQ(NearestDouble(c.decimal.digits, c.decimal.exponent), c.value)
        << c.decimal.digits.substr(0, 40) << "e" << c.decimal.exponent;
  }
}

// Where the standard library has from_chars for double, the strtod fallback
// must read every decimal the same; where it has not, both are the fallback.
TEST(NearestDouble, TheFallbackReadsAsFromCharsDoes) {
  // The engine's own outputs, not a distribution: the same digits everywhere.
  std::mt19937_64 engine(20261218);
  for (int i = 0; i < 20000; ++i) {
    const std::size_t length = 1 + engine() % 40;
    std::string digits;
    for (std::size_t k = 0; k < length; ++k) digits += static_cast<char>('0' + engine() % 10);
    if (digits[0] == '0') digits[0] = '1';
    const std::int64_t exponent = static_cast<std::int64_t>(engine() % 700) - 370;
    ExpectBothRead({digits, exponent});
  }
  // Halfway cases between neighbouring doubles, spelt out in full.
  ExpectBothRead({"9007199254740993" + std::string(30, '0') + "1", -30});
  ExpectBothRead(
      {"24703282292062327208828439643411068618252990130716238221279284125033775364"
       "51",
       -399});
}

}  // namespace
}  // namespace quorina
