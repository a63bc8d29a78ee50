#pragma once
#include "exact/rational.h"
#include <optional>

// A number c·√q with c a fraction and q a whole number free of squares (1 for a fraction alone):
// the form in which a length, an area or a cosine of a solid with rational sizes is written.
class Radical {
public:
    Radical(Rational c = 0, Whole q = 1) : c_(c), q_(c.isZero() ? 1 : q) {}

    const Rational& coefficient() const { return c_; }
    Whole radicand() const { return q_; }
    bool isRational() const { return q_ == 1; }
    double toDouble() const;
    // c²q.
    Rational square() const { return c_ * c_ * Rational(q_); }

    friend Radical operator*(const Radical& a, const Radical& b);
    friend Radical operator/(const Radical& a, const Radical& b);
    bool operator==(const Radical&) const = default;

private:
    Rational c_;
    Whole q_ = 1;
};

// The non-negative root of x ≥ 0, with the square taken out: √(18/4) = 3√2/2.
Radical SqrtOf(const Rational& x);

// a + b where both are multiples of the same root (a textbook's 3√2 + √2 = 4√2), else none.
std::optional<Radical> SumOf(const Radical& a, const Radical& b);

// "3√29", "12√29/29", "√2/4", "-1/2", as a textbook writes the number.
QString RadicalText(const Radical& r);
