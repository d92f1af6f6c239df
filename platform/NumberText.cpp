#include "NumberText.h"

#include <cmath>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace dov {
namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Appends the digits at text[pos...] to out and returns the position after them.
qsizetype TakeDigits(QStringView text, qsizetype pos, std::string& out) {
    while (pos < text.size() && IsDigit(text[pos]))
        out += static_cast<char>(text[pos++].unicode());
    return pos;
}

// Converts a validated ASCII number independently of the user's locale (whose decimal point may differ).
double ConvertAscii(const std::string& number) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(number.c_str(), nullptr, cLocale);
}

} // namespace

double Val(QStringView text) {
    qsizetype pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    std::string number;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        if (text[pos] == u'-')
            number += '-';
        ++pos;
    }
    pos = TakeDigits(text, pos, number);
    if (pos < text.size() && text[pos] == u'.') {
        number += '.';
        pos = TakeDigits(text, pos + 1, number);
    }
    if (number.find_first_of("0123456789") == std::string::npos)
        return 0.0;
    // An exponent counts only when at least one digit follows the letter and its sign.
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        std::string exponent = "e";
        qsizetype at = pos + 1;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            exponent += static_cast<char>(text[at++].unicode());
        if (at < text.size() && IsDigit(text[at])) {
            TakeDigits(text, at, exponent);
            number += exponent;
        }
    }
    return ConvertAscii(number);
}

int64_t RoundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    // 2^63 as a double; anything at or beyond it cannot be held.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (value < -kLimit)
        return std::numeric_limits<int64_t>::min();
    const double below = std::floor(value);
    const double fraction = value - below; // exact for doubles of this range
    double result = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        result = below + 1.0;
    if (result >= kLimit)
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(result);
}

int16_t RoundToInt16(double value) {
    const int64_t whole = RoundHalfEven(value);
    if (whole > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (whole < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(whole);
}

QString PlainNumber(double value) {
    if (value == 0.0)
        return QStringLiteral("0");
    // Whole numbers below 10^15 fit in 15 digits and print without exponent or decimals.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'G', 15);
}

QString SignedBlankNumber(double value) {
    const QString plain = PlainNumber(value);
    return plain.startsWith(u'-') ? plain : u' ' + plain;
}

} // namespace dov
