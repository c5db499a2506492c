#include "TextForms.h"
#include "PlatformError.h"
#include "Separators.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

Separators withDate(const QString& date)
{
    Separators s;
    s.date = date;
    return s;
}

TEST(DateText, DayMonthYearWithTheDateSeparator)
{
    const struct
    {
        const char* name;
        QDate date;
        QString separator;
        QString expected;
    } cases[] = {
        {"Slash", QDate(2014, 3, 5), "/", "05/03/2014"},
        {"FullStop", QDate(2014, 3, 5), ".", "05.03.2014"},
        {"Hyphen", QDate(1999, 12, 31), "-", "31-12-1999"},
        {"ShortYearZeroFilled", QDate(800, 1, 1), "/", "01/01/0800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = dateText(c.date, withDate(c.separator));
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(text.size(), 10);
    }
}

TEST(CountText, AtLeastTwoDigits)
{
    const std::pair<int, const char*> cases[] = {
        {0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {99, "99"}, {125, "125"},
    };
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(countText(count), QString(expected));
    }
}

TEST(Separators, FromLocale)
{
    const struct
    {
        const char* name;
        QLocale locale;
        QString decimal;
        QString thousands;
        QString date;
    } cases[] = {
        {"German", QLocale(QLocale::German, QLocale::Germany), ",", ".", "."},
        {"AmericanEnglish", QLocale(QLocale::English, QLocale::UnitedStates), ".", ",", "/"},
        {"Swedish", QLocale(QLocale::Swedish, QLocale::Sweden), ",", "\u00A0", "-"},
        // "d MMM yyyy": a blank between the parts is no date separator.
        {"C", QLocale::c(), ".", ",", "/"},
        // "d\u200F/M\u200F/yyyy": the right-to-left mark before each "/" is no separator.
        {"EgyptianArabic", QLocale(QLocale::Arabic, QLocale::Egypt), "\u066B", "\u066C", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Separators s = Separators::fromLocale(c.locale);
        EXPECT_EQ(s.decimal, c.decimal);
        EXPECT_EQ(s.thousands, c.thousands);
        EXPECT_EQ(s.date, c.date);
    }
}

TEST(Separators, DateSeparatorSkipsInvisibleFormatCharacters)
{
    const struct
    {
        const char* name;
        QString format;
        QString date;
    } cases[] = {
        {"RightToLeftMarks", "d\u200F/M\u200F/yyyy", "/"},
        {"ArabicLetterMarks", "dd\u061C-MM\u061C-yyyy", "-"},
        {"OnlyFormatCharacters", "dd\u200EMM\u200Eyyyy", "/"},
        {"ZeroWidthJoinerBeforeAFullStop", "dd\u200D.MM.yyyy", "."},
        {"FormatCharacterOutsideTheFirstPlane", "dd\U000E0001.MM.yyyy", "."},
        {"QuotedLettersAndBlanks", "dd 'de' MM-yyyy", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Separators::dateSeparatorOf(c.format), c.date);
    }
}

TEST(ErrorBoxText, FullStopOnlyAfterACharacterSortingAfterIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot open file qorv.zkj", "Cannot open file qorv.zkj."},
        {"Stream write error", "Stream write error."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Invalid input value.  Use escape key to abandon changes",
         "Invalid input value.  Use escape key to abandon changes."},
        {"Ends with a digit 7", "Ends with a digit 7."},
        {"Ends with a slash/", "Ends with a slash/."},
        {"Already ends.", "Already ends."},
        {"Exclaims!", "Exclaims!"},
        {"Ends with a hyphen-", "Ends with a hyphen-"},
        {"Ends with a blank ", "Ends with a blank "},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(errorBoxText(message), QString(shown));
    }
    EXPECT_EQ(errorBoxText(u"Caf\u00E9"_qs), u"Caf\u00E9."_qs);
}

} // namespace
