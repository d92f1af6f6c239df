#pragma once
// The rules by which the program reads numbers typed by the user and turns numbers into text.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace dov {

// The leading numeric part of a text: optional blanks, an optional sign, digits with at most one decimal
// point and an optional exponent ("1.5e3"). Whatever follows is ignored; a text without a leading number
// gives 0 ("12abc" gives 12, "abc" and "" give 0). A number too large for a double gives an infinity.
double Val(QStringView text);

// The nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
// Values beyond the 64-bit range saturate; NaN gives 0.
int64_t RoundHalfEven(double value);

// RoundHalfEven, then clamped into the 16-bit range -32768..32767.
int16_t RoundToInt16(double value);

// A number as plain decimal text: no leading blank, "-" when negative, "." as decimal point, at most
// 15 significant digits, fractions with their leading zero ("0.5"), exponent form beyond that
// ("1E+20"). Negative zero shows as "0".
QString PlainNumber(double value);

// PlainNumber with one leading blank when the number is not negative (30720 gives " 30720",
// -2048 gives "-2048").
QString SignedBlankNumber(double value);

} // namespace dov
