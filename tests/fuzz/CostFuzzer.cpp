// The cost reader and the summing step: a text reads as a cost exactly when it has the form of a
// number, with the value that text names, and costs typed in the cost box add up exactly.
#include "FuzzCheck.h"
#include "LineStore.h"
#include "Money.h"
#include "PlatformError.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

// Blanks around; an optional sign; digits with at most one point, at least a digit or the
// point; an optional exponent of E or e, an optional sign and digits; nothing else.
bool isNumber(const QString& text)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral(" *[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]*)(?:[eE][+-]?[0-9]+)? *")));
    return number.match(text).hasMatch();
}

// The number's value by another reader; false when it lies beyond extended precision.
bool referenceValue(const QString& number, long double& value)
{
    std::string text = number.trimmed().toStdString();
    const bool negative = text[0] == '-';
    if (text[0] == '+' || text[0] == '-')
        text.erase(0, 1);
    // A point with no digit is zero whatever exponent follows.
    if (text.substr(0, text.find_first_of("eE")).find_first_of("0123456789") == text.npos) {
        value = 0;
        return true;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        return false;
    check(ec == std::errc() && end == text.data() + text.size(), "the reference reads a number");
    if (negative)
        value = -value;
    return true;
}

// Reads `text` as a cost and, when it reads, adds it to `total`.
void checkCost(const QString& text, Amount total)
{
    const bool number = isNumber(text);
    long double expected = 0;
    const bool inRange = number && referenceValue(text, expected);
    long double value;
    try {
        value = Money::readCost(text);
    } catch (const PlatformError& error) {
        checkEqual(error.message(),
                   QStringLiteral("'%1' is not a valid floating point value").arg(text),
                   "a text that does not read names itself in the message");
        check(!inRange, "every number within extended precision reads as a cost");
        return;
    }
    check(number, "only a number reads as a cost");
    if (inRange)
        check(value == expected, "a cost has the value its text names");
    else
        check(std::isfinite(value) && std::fabs(value) < 1,
              "a number too small for extended precision reads as nearly 0");

    // Any cost that reads adds to any total, or fails with the one message when the sum does
    // not fit 64 bits; well inside them it never fails.
    const bool fits =
        std::fabs(value) < 1e14L && total > -(Amount(1) << 62) && total < (Amount(1) << 62);
    try {
        Money::accumulate(total, value);
    } catch (const PlatformError& error) {
        check(error.message() == QStringLiteral("Invalid floating point operation") && !fits,
              "only a sum past 64 bits fails");
    }
}

// The sum over list lines reads the costs it can without floating point (those of the cost
// box's form above all); it adds what the accumulation step adds, or fails as that fails.
void checkLineCost(const QString& line, Amount total)
{
    QString expectedFailure;
    Amount expected = 0;
    try {
        expected = Money::accumulate(total, Money::readCost(line.left(7)));
    } catch (const PlatformError& error) {
        expectedFailure = error.message();
    }
    QStringList forms = {line};
    if (line.size() >= 7) // a line kept as a string, its cost the same
        forms << line + QChar(0x20AC);
    for (const QString& form : forms) {
        QString failure;
        Amount sum = 0;
        try {
            sum = Money::addLineCost(total, LineStore::fromList({form}).line(0));
        } catch (const PlatformError& error) {
            failure = error.message();
        }
        checkEqual(failure, expectedFailure, "a line's cost fails as the accumulation step does");
        if (failure.isEmpty())
            check(sum == expected, "a line's cost adds what the accumulation step adds");
    }
}

// One cost as the cost box holds it: four places, the point, two places, each place a digit or
// a blank where the user left it empty.
struct BoxCost
{
    QString text;
    bool complete = true; // no blank between two filled places
    std::int64_t cents = 0;
};

BoxCost boxCost(FuzzedDataProvider& input)
{
    BoxCost cost;
    int place[7];
    for (int i = 0; i < 7; ++i) {
        place[i] = i == 4 ? -2 : input.ConsumeIntegralInRange(-1, 9); // -1 blank, -2 the point
        cost.text += place[i] == -2 ? QChar(u'.')
                     : place[i] < 0 ? QChar(u' ')
                                    : QChar(u'0' + place[i]);
    }
    // Blanks only before the first filled place and after the last one.
    int first = 0;
    int last = 6;
    while (place[first] == -1)
        ++first;
    while (place[last] == -1)
        --last;
    for (int i = first; i <= last; ++i)
        cost.complete = cost.complete && place[i] != -1;
    for (int i = 0; i < 4; ++i)
        cost.cents = cost.cents * 10 + std::max(place[i], 0);
    cost.cents = cost.cents * 100 + std::max(place[5], 0) * 10 + std::max(place[6], 0);
    return cost;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);

    Amount total = input.ConsumeIntegral<Amount>();
    // Each character one byte, so every code below 256 is tried; then any UTF-8.
    const QString latin1 = QString::fromLatin1(input.ConsumeRandomLengthString(40));
    const QString utf8 = QString::fromUtf8(input.ConsumeRandomLengthString(40));
    for (const QString& text : {latin1, utf8}) {
        checkCost(text, total);
        checkLineCost(text, total);
    }

    // A run of cost-box costs from that total: each step adds exactly cents * 100, or fails
    // once the total no longer fits.
    while (input.remaining_bytes() > 0) {
        const BoxCost cost = boxCost(input);
        check(isNumber(cost.text) == cost.complete, "a cost box's text reads when complete");
        if (!cost.complete)
            continue;
        checkCost(cost.text, total);
        checkLineCost(cost.text + QStringLiteral(" 05/03/2014  BOOKCASE"), total);
        Amount expected;
        const bool overflows = __builtin_add_overflow(total, cost.cents * 100, &expected);
        try {
            const Amount sum = Money::accumulate(total, Money::readCost(cost.text));
            check(!overflows, "a total past 64 bits fails");
            check(sum == expected, "a cost of the cost box is added exactly");
            total = sum;
        } catch (const PlatformError& error) {
            check(overflows &&
                      error.message() == QStringLiteral("Invalid floating point operation"),
                  "only a total past 64 bits fails");
            total = 0;
        }
    }
    return 0;
}
