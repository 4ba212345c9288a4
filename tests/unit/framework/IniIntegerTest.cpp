// The profile integer rule on its own: decimal with a sign, or hexadecimal after "$" or "0x".
#include "framework/IniFile.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// -777 differs from every accepted value in the table, so a refused case cannot pass by
// coincidence.
constexpr int kDefault = -777;

struct IntegerCase {
    const char* text;
    int expected;
};

// Decimal takes one optional sign and must fit in int, so 2147483648 is refused. Hexadecimal needs
// "$", "0x" or "0X", takes digits in either case and reads 32 bits into an int: $FFFFFFFF gives -1
// and 0x80000000 gives INT_MIN. Unlike a value read through the file, blanks are refused here ("
// 7", "7 "). "1E" is refused because hex needs its prefix.
const IntegerCase kIntegerCases[] = {
    {"0", 0},
    {"42", 42},
    {"-5", -5},
    {"+5", 5},
    {"007", 7},
    {"0x1E", 30},
    {"0X1e", 30},
    {"$1E", 30},
    {"$1e", 30},
    {"$0", 0},
    {"0x0", 0},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"$7FFFFFFF", INT_MAX},
    {"$FFFFFFFF", -1},
    {"0x80000000", INT_MIN},
    // Refused: the default comes back.
    {"", kDefault},
    {"abc", kDefault},
    {"12abc", kDefault},
    {"0x", kDefault},
    {"0X", kDefault},
    {"$", kDefault},
    {"-", kDefault},
    {"+", kDefault},
    {"$G", kDefault},
    {"0x1G", kDefault},
    {"1E", kDefault},
    {"0x-1", kDefault},
    {" 7", kDefault},
    {"7 ", kDefault},
    {"1.5", kDefault},
    {"--5", kDefault},
    {"2147483648", kDefault},
    {"-2147483649", kDefault},
    {"$100000000", kDefault},
    {"99999999999999999999", kDefault},
    {"$FFFFFFFFFFFFFFFFFFFF", kDefault},
};

class IniInteger : public testing::TestWithParam<IntegerCase> {};

// The test runs once per table row, and the failure message names the text.
TEST_P(IniInteger, FollowsTheRule) {
    EXPECT_EQ(orvo::parseIniInteger(GetParam().text, kDefault), GetParam().expected)
        << "text \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, IniInteger, testing::ValuesIn(kIntegerCases));

} // namespace
