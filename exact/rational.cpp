/*
 * Fraction arithmetic on 128-bit whole numbers, where any overflow throws NoExactForm instead of
 * wrapping. The operators build each result through the two-argument constructor, which puts the
 * sign on the numerator and reduces to lowest terms. The file also prints fractions as text and
 * recovers a fraction from a double by continued fractions.
 */
#include "exact/rational.h"
#include <cmath>
#include <utility>

Whole CheckedAdd(Whole a, Whole b)
{
    Whole r;
    if (__builtin_add_overflow(a, b, &r))
        throw NoExactForm();
    return r;
}

Whole CheckedMul(Whole a, Whole b)
{
    Whole r;
    if (__builtin_mul_overflow(a, b, &r))
        throw NoExactForm();
    return r;
}

Whole Gcd(Whole a, Whole b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

Rational::Rational(Whole num, Whole den)
{
    if (den == 0)
        throw std::domain_error("zero denominator");
    // The sign moves to the numerator before reducing: (3, -6) becomes (-3, 6), then g = 3 gives
    // -1/2.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Whole g = Gcd(num, den);
    num_ = g > 1 ? num / g : num;
    den_ = g > 1 ? den / g : den;
}

Rational operator+(const Rational& a, const Rational& b)
{
    // Over the least common denominator, so that sums of many terms keep small numbers.
    const Whole g = Gcd(a.den_, b.den_);
    // Example: 1/6 + 1/4 gives g = 2 and bd = 2, so the numerator is 1·2 + 1·3 = 5 over 6·2 = 12,
    // giving 5/12.
    const Whole bd = b.den_ / g;
    return Rational(CheckedAdd(CheckedMul(a.num_, bd), CheckedMul(b.num_, a.den_ / g)), CheckedMul(a.den_, bd));
}

Rational operator-(const Rational& a, const Rational& b)
{
    return a + -b;
}

Rational operator*(const Rational& a, const Rational& b)
{
    // Cancelled crosswise first, so that a product that fits is never refused.
    const Whole g1 = Gcd(a.num_, b.den_), g2 = Gcd(b.num_, a.den_);
    // Example: 4/9 · 3/8 gives g1 = 4 and g2 = 3, so this is 1·1 over 3·2, giving 1/6.
    const Whole n1 = g1 > 1 ? a.num_ / g1 : a.num_, d2 = g1 > 1 ? b.den_ / g1 : b.den_;
    const Whole n2 = g2 > 1 ? b.num_ / g2 : b.num_, d1 = g2 > 1 ? a.den_ / g2 : a.den_;
    return Rational(CheckedMul(n1, n2), CheckedMul(d1, d2));
}

Rational operator/(const Rational& a, const Rational& b)
{
    // Dividing by zero throws NoExactForm, so callers treat it like any other missing exact
    // answer.
    if (b.num_ == 0)
        throw NoExactForm();
    return a * Rational(b.den_, b.num_);
}

Rational abs(const Rational& r)
{
    return r.sign() < 0 ? -r : r;
}

QString WholeText(Whole w)
{
    if (w < 0)
        return "-" + WholeText(-w);
    QString digits;
    do {
        digits.prepend(QChar('0' + int(w % 10)));
        w /= 10;
    } while (w != 0);
    return digits;
}

QString FractionText(const Rational& r)
{
    return r.den() == 1 ? WholeText(r.num()) : WholeText(r.num()) + "/" + WholeText(r.den());
}

std::optional<Rational> RecogniseRational(double x, Whole maxDen, double tolerance)
{
    if (!std::isfinite(x) || std::abs(x) > 1e12)
        return std::nullopt;
    // The convergents of x's continued fraction are its best approximations.
    Whole p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    double rest = x;
    for (int step = 0; step < 64; ++step) {
        const double whole = std::floor(rest);
        const Whole a = Whole(whole);
        const Whole p2 = a * p1 + p0, q2 = a * q1 + q0;
        // Example: 2.5 gives 2/1 first, then 1/0.5 = 2 gives 5/2, which matches.
        if (q2 > maxDen)
            break;
        p0 = std::exchange(p1, p2);
        q0 = std::exchange(q1, q2);
        if (std::abs(double(p1) / double(q1) - x) <= tolerance * std::max(1.0, std::abs(x)))
            return Rational(p1, q1);
        if (rest - whole == 0)
            break;
        rest = 1 / (rest - whole);
    }
    return std::nullopt;
}
