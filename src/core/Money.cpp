#include "Money.h"

#include "PlatformError.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// strtold() follows the process locale, which the application object sets from the
// environment; a stored cost always has "." for its point.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

class RoundToNearest
{
public:
    RoundToNearest() : m_previous(std::fegetround())
    {
        if (m_previous != FE_TONEAREST)
            std::fesetround(FE_TONEAREST);
    }
    ~RoundToNearest()
    {
        if (m_previous != FE_TONEAREST)
            std::fesetround(m_previous);
    }
    RoundToNearest(const RoundToNearest&) = delete;
    RoundToNearest& operator=(const RoundToNearest&) = delete;

private:
    int m_previous;
};

QString grouped(quint64 value, int minDigits, const QString& separator)
{
    QString digits = QString::number(value);
    if (digits.size() < minDigits)
        digits.prepend(QString(minDigits - digits.size(), u'0'));
    if (separator.isEmpty())
        return digits;
    QString out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

} // namespace

namespace Money {

long double readCost(const QString& text)
{
    const auto invalid = [&text] {
        return PlatformError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    };

    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && text[i] == u' ')
        ++i;
    while (end > i && text[end - 1] == u' ')
        --end;

    std::string number;
    number.reserve(end - i);
    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        number += char(text[i++].unicode());
    }
    int digits = 0;
    int points = 0;
    for (; i < end; ++i) {
        if (isDigit(text[i]))
            ++digits;
        else if (text[i] == u'.' && points == 0)
            ++points;
        else
            break;
        number += char(text[i].unicode());
    }
    if (digits == 0 && points == 0)
        throw invalid();
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        number += 'e';
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            number += char(text[i++].unicode());
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i, ++exponentDigits)
            number += char(text[i].unicode());
        if (exponentDigits == 0)
            throw invalid();
    }
    if (i != end)
        throw invalid();

    // A point with no digit is zero whatever exponent follows.
    if (digits == 0)
        return negative ? -0.0L : 0.0L;

    const long double value = strtold_l(number.c_str(), nullptr, cLocale());
    if (std::isinf(value))
        throw invalid();
    return value;
}

Amount accumulate(Amount total, long double cost)
{
    long double sum;
    {
        const RoundToNearest mode;
        sum = std::nearbyintl(static_cast<long double>(total) + cost * 10000.0L);
    }
    // Both bounds are powers of two, so exact in long double; a NaN fails both comparisons.
    constexpr long double low = -9223372036854775808.0L;
    constexpr long double high = 9223372036854775808.0L;
    if (!(sum >= low && sum < high))
        throw PlatformError(QStringLiteral("Invalid floating point operation"));
    return static_cast<Amount>(sum);
}

QString format(Amount total, Format format, const Separators& separators)
{
    // The magnitude as unsigned, so the most negative total needs no special case.
    const quint64 magnitude = total < 0 ? 0 - static_cast<quint64>(total) : quint64(total);
    const quint64 cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);

    QString text;
    if (total < 0 && cents != 0)
        text += u'-';
    text += grouped(cents / 100, format == Format::FourDigits ? 4 : 1, separators.thousands);
    text += separators.decimal;
    const auto decimals = static_cast<int>(cents % 100);
    text += QChar(u'0' + decimals / 10);
    text += QChar(u'0' + decimals % 10);
    return text;
}

} // namespace Money
