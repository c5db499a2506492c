#include "Money.h"

#include "PlatformError.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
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

// A plain cost (blanks, digits, at most one point with at most four digits after it, blanks)
// in ten-thousandths. For such a text the accumulation step in extended precision gives exactly
// the total plus this integer (its rounding error is far below one half), so the sum needs no
// floating point; anything else goes the platform's way.
std::optional<Amount> plainCost(const char* text, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    Amount whole = 0;
    int digits = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        whole = whole * 10 + (text[i] - '0');
    Amount fraction = 0;
    int decimals = 0;
    if (i < n && text[i] == '.') {
        for (++i; i < n && text[i] >= '0' && text[i] <= '9'; ++i, ++decimals) {
            if (decimals == 4)
                return std::nullopt;
            fraction = fraction * 10 + (text[i] - '0');
        }
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Seven characters hold at most seven digits, so nothing here overflows.
    if (i != n || digits + decimals == 0)
        return std::nullopt;
    static constexpr Amount scale[] = {10000, 1000, 100, 10, 1};
    return whole * 10000 + fraction * scale[decimals];
}

} // namespace

namespace Money {

Amount addLineCost(Amount total, const LineStore::Line& line)
{
    constexpr qsizetype costLength = 7;
    const qsizetype n = std::min(line.size(), costLength);
    char copy[costLength];
    const char* text = copy;
    if (line.wide) {
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = line.chars[i].unicode();
            copy[i] = c < 0x80 ? char(c) : '\x80'; // past ASCII: no plain cost
        }
    } else {
        text = line.narrow.data();
    }
    std::optional<Amount> cost;
    // The cost box's own form, four digits, the point and two digits, comes first.
    const auto digit = [text](int i) { return unsigned(uchar(text[i]) - '0'); };
    if (n == costLength && text[4] == '.' && digit(0) < 10 && digit(1) < 10 && digit(2) < 10 &&
        digit(3) < 10 && digit(5) < 10 && digit(6) < 10) {
        cost = Amount(((digit(0) * 10 + digit(1)) * 10 + digit(2)) * 10 + digit(3)) * 10000 +
               Amount(digit(5) * 10 + digit(6)) * 100;
    } else {
        cost = plainCost(text, n);
    }
    Amount sum;
    if (cost && !__builtin_add_overflow(total, *cost, &sum))
        return sum;
    return accumulate(total, readCost(line.toString().left(costLength)));
}

CostSum addCosts(const LineStore& lines, Amount total)
{
    CostSum sum;
    sum.total = total;
    try {
        for (const qsizetype n = lines.size(); sum.lines < n; ++sum.lines)
            sum.total = addLineCost(sum.total, lines.line(sum.lines));
    } catch (const PlatformError& e) {
        sum.failure = e;
    }
    return sum;
}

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
