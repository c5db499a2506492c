#include "Money.h"
#include "PlatformError.h"

#include "Failure.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

struct CostCase
{
    const char* name;
    const char16_t* text;
    long double value;
};

void PrintTo(const CostCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadCost : public testing::TestWithParam<CostCase>
{
};

TEST_P(ReadCost, ReadsTheNumber)
{
    const long double value = Money::readCost(QString::fromUtf16(GetParam().text));
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

const CostCase validCosts[] = {
    {"CostBox", u"0047.50", 47.5L},
    {"ChartRangeWithBlankAfter", u"0047.50 ", 47.5L},
    {"EmptyLeadingPlaces", u"  47.50", 47.5L},
    {"BlanksBothSides", u"   1.25   ", 1.25L},
    {"ExtendedPrecision", u"0.1", 0.1L},
    {"Integer", u"12", 12.0L},
    {"Negative", u"-0012.25", -12.25L},
    {"PlusSign", u"+3", 3.0L},
    {"NoIntegerDigits", u".5", 0.5L},
    {"NoDecimals", u"5.", 5.0L},
    {"LonePoint", u".", 0.0L},
    {"LonePointNegative", u"-.", -0.0L},
    {"LonePointWithExponent", u".e5", 0.0L},
    {"Zeros", u"0000.00", 0.0L},
    {"Exponent", u"1e3", 1000.0L},
    {"ExponentCapitalNegative", u"1.5E-2", 0.015L},
    {"ExponentPlus", u"2.5e+2", 250.0L},
    {"Underflow", u"1e-99999", 0.0L},
    {"ManyDigits", u"000000000000000000000000012.5000000000000000000000", 12.5L},
};
INSTANTIATE_TEST_SUITE_P(Valid, ReadCost, testing::ValuesIn(validCosts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadCost, ExtendedPrecisionIsNotDouble)
{
    EXPECT_NE(Money::readCost("0.1"), static_cast<long double>(0.1));
}

TEST(ReadCost, OtherTextFailsNamingTheTextAsGiven)
{
    const char16_t* const texts[] = {
        u"",      u" ",   u"       ", u"12  .  ", u"1,5",    u"0047,50", u"47.50a",
        u"1.2.3", u"e5",  u"1e",      u"1e+",     u"1e5.0",  u"+",       u"-",
        u"--1",   u"+-1", u"1 000",   u"\t5",     u"5\t",    u"\u00A05", u"0x10",
        u"inf",   u"nan", u"1e99999", u"\u0663",  u"\uFF11",
    };
    for (const char16_t* t : texts) {
        const QString text = QString::fromUtf16(t);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(failureOf([&] { Money::readCost(text); }),
                  QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

TEST(ReadCost, IgnoresTheProcessLocale)
{
    QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    const QByteArray command = "localedef -i de_DE -f UTF-8 " +
                               QFile::encodeName(locales.filePath("de_DE.UTF-8")) +
                               " >/dev/null 2>&1";
    if (std::system(command.constData()) != 0)
        GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
    ::setenv("LOCPATH", QFile::encodeName(locales.path()).constData(), 1);
    const char* const set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    const bool german = set != nullptr && std::strtold("1.5", nullptr) == 1.0L;

    const long double value = Money::readCost("0047.50");
    const QString failure = failureOf([] { Money::readCost("0047,50"); });
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");

    ASSERT_TRUE(german) << "the built locale did not take effect";
    EXPECT_EQ(value, 47.5L);
    EXPECT_EQ(failure, QStringLiteral("'0047,50' is not a valid floating point value"));
}

struct StepCase
{
    const char* name;
    Amount total;
    long double cost;
    Amount expected;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class Accumulate : public testing::TestWithParam<StepCase>
{
};

TEST_P(Accumulate, AddsTheNearestTenThousandths)
{
    EXPECT_EQ(Money::accumulate(GetParam().total, GetParam().cost), GetParam().expected);
}

constexpr Amount maxTotal = std::numeric_limits<Amount>::max();
constexpr Amount minTotal = std::numeric_limits<Amount>::min();

// 0.00005 and its odd multiples read as values whose product with 10000 is an exact half.
const StepCase steps[] = {
    {"CostBoxCost", 0, 47.5L, 475000},
    {"OntoTotal", 475000, 12.25L, 597500},
    {"NegativeCost", 100, -0.0125L, -25},
    {"MoreThanFourDecimals", 0, 0.12346L, 1235},
    {"HalfToEvenDown", 0, 0.00005L, 0},
    {"HalfToEvenUp", 0, 0.00015L, 2},
    {"HalfToEvenStays", 0, 0.00025L, 2},
    {"HalfOntoOddTotal", 3, 0.00005L, 4},
    {"HalfOntoEvenTotal", 2, 0.00005L, 2},
    {"NegativeHalf", 0, -0.00005L, 0},
    {"LargestTotal", maxTotal, 0.0L, maxTotal},
    {"SmallestTotal", minTotal, 0.0L, minTotal},
    {"DownToSmallestTotal", minTotal + 10000, -1.0L, minTotal},
};
INSTANTIATE_TEST_SUITE_P(Steps, Accumulate, testing::ValuesIn(steps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Accumulate, CostBoxCostsAddExactly)
{
    Amount total = 0;
    for (int i = 0; i < 1000; ++i)
        total = Money::accumulate(total, Money::readCost("0000.10"));
    EXPECT_EQ(total, 1000000);
}

TEST(Accumulate, ResultsOutsideSixtyFourBitsFail)
{
    const struct
    {
        const char* name;
        Amount total;
        long double cost;
    } cases[] = {
        {"PastLargest", maxTotal, 0.0001L},
        {"PastSmallest", minTotal, -0.0001L},
        {"HugeCost", 0, 1e15L},
        {"HugeNegativeCost", 0, -1e15L},
        {"Infinity", 0, std::numeric_limits<long double>::infinity()},
        {"NaN", 0, std::numeric_limits<long double>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf([&] { Money::accumulate(c.total, c.cost); }),
                  QStringLiteral("Invalid floating point operation"));
    }
}

struct FormatCase
{
    const char* name;
    Amount total;
    const char16_t* fourDigits;
    const char16_t* shortForm;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormatAmount : public testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatAmount, BothFormats)
{
    const Separators separators; // "," thousands, "." decimal
    EXPECT_EQ(Money::format(GetParam().total, Money::Format::FourDigits, separators),
              QString::fromUtf16(GetParam().fourDigits));
    EXPECT_EQ(Money::format(GetParam().total, Money::Format::Short, separators),
              QString::fromUtf16(GetParam().shortForm));
}

const FormatCase amounts[] = {
    {"Zero", 0, u"0,000.00", u"0.00"},
    {"FortySevenFifty", 475000, u"0,047.50", u"47.50"},
    {"ThirdDecimalHalfUp", 1250, u"0,000.13", u"0.13"},
    {"ThirdDecimalHalfAwayNotEven", 250, u"0,000.03", u"0.03"},
    {"BelowHalfCent", 49, u"0,000.00", u"0.00"},
    {"HalfCent", 50, u"0,000.01", u"0.01"},
    {"FourIntegerDigits", 47967500, u"4,796.75", u"4,796.75"},
    {"ThreeIntegerDigits", 9990000, u"0,999.00", u"999.00"},
    {"RoundingCarriesIntoAGroup", 9999950, u"1,000.00", u"1,000.00"},
    {"FiveIntegerDigits", 123456000, u"12,345.60", u"12,345.60"},
    {"Millions", 12345678000, u"1,234,567.80", u"1,234,567.80"},
    {"MillionsRoundedDown", 12345678910, u"1,234,567.89", u"1,234,567.89"},
    {"Negative", -475000, u"-0,047.50", u"-47.50"},
    {"NegativeHalfAway", -250, u"-0,000.03", u"-0.03"},
    {"NegativeRoundingToZeroHasNoSign", -49, u"0,000.00", u"0.00"},
    {"Largest", maxTotal, u"922,337,203,685,477.58", u"922,337,203,685,477.58"},
    {"Smallest", minTotal, u"-922,337,203,685,477.58", u"-922,337,203,685,477.58"},
};
INSTANTIATE_TEST_SUITE_P(Amounts, FormatAmount, testing::ValuesIn(amounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatAmount, UsesTheGivenSeparators)
{
    const struct
    {
        const char* name;
        const char16_t* thousands;
        const char16_t* decimal;
        Amount total;
        const char16_t* fourDigits;
        const char16_t* shortForm;
    } cases[] = {
        {"German", u".", u",", 12345678910, u"1.234.567,89", u"1.234.567,89"},
        {"GermanSmall", u".", u",", 475000, u"0.047,50", u"47,50"},
        {"NoBreakSpace", u"\u00A0", u",", 12345678910, u"1\u00A0234\u00A0567,89",
         u"1\u00A0234\u00A0567,89"},
        {"NoThousandsSeparator", u"", u".", 12345678910, u"1234567.89", u"1234567.89"},
        {"NoThousandsSeparatorSmall", u"", u".", 475000, u"0047.50", u"47.50"},
        {"TwoCharacterSeparators", u"''", u"::", -12345678910, u"-1''234''567::89",
         u"-1''234''567::89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Separators separators;
        separators.thousands = QString::fromUtf16(c.thousands);
        separators.decimal = QString::fromUtf16(c.decimal);
        EXPECT_EQ(Money::format(c.total, Money::Format::FourDigits, separators),
                  QString::fromUtf16(c.fourDigits));
        EXPECT_EQ(Money::format(c.total, Money::Format::Short, separators),
                  QString::fromUtf16(c.shortForm));
    }
}

} // namespace
