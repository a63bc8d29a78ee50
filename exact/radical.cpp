#include "exact/radical.h"
#include <cmath>
#include <cstdint>

namespace {

uint64_t wholeRoot(uint64_t n)
{
    uint64_t r = uint64_t(std::sqrt(double(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// n = s²·q with q free of squares. Trial division runs only up to the cube root of what is left:
// beyond it the rest has at most two prime factors, so it is a square exactly when it is a
// prime squared. Numbers too large for that to stay quick have no exact form here.
std::pair<Whole, Whole> takeSquareOut(Whole n)
{
    if (n >= Whole(1) << 62)
        throw NoExactForm();
    uint64_t rest = uint64_t(n), s = 1, q = 1;
    for (uint64_t p = 2; p * p * p <= rest; p += p == 2 ? 1 : 2) {
        while (rest % (p * p) == 0) {
            rest /= p * p;
            s *= p;
        }
        if (rest % p == 0) {
            rest /= p;
            q *= p;
        }
    }
    const uint64_t root = wholeRoot(rest);
    if (root * root == rest)
        s *= root;
    else
        q *= rest;
    return {s, q};
}

}

double Radical::toDouble() const
{
    return c_.toDouble() * std::sqrt(double(q_));
}

Radical SqrtOf(const Rational& x)
{
    if (x.sign() < 0)
        throw std::domain_error("root of a negative number");
    // √(n/d) = s1√r1 / (s2√r2) = s1√(r1·r2) / (s2·r2), taken apart separately so that each number
    // factored stays small; r1 and r2 share no factor, as n and d do not.
    const auto [s1, r1] = takeSquareOut(x.num());
    const auto [s2, r2] = takeSquareOut(x.den());
    return Radical(Rational(s1, CheckedMul(s2, r2)), CheckedMul(r1, r2));
}

Radical operator*(const Radical& a, const Radical& b)
{
    // √q1·√q2 = g·√(q1/g · q2/g), and the two quotients share no factor.
    const Whole g = Gcd(a.q_, b.q_);
    return Radical(a.c_ * b.c_ * Rational(g), CheckedMul(a.q_ / g, b.q_ / g));
}

Radical operator/(const Radical& a, const Radical& b)
{
    // 1/(c√q) = √q/(c·q).
    return a * Radical(Rational(1) / (b.c_ * Rational(b.q_)), b.q_);
}

std::optional<Radical> SumOf(const Radical& a, const Radical& b)
{
    if (a.coefficient().isZero())
        return b;
    if (b.coefficient().isZero() || a.radicand() == b.radicand())
        return Radical(a.coefficient() + b.coefficient(), a.radicand());
    return std::nullopt;
}

QString RadicalText(const Radical& r)
{
    const Rational& c = r.coefficient();
    if (r.isRational())
        return FractionText(c);
    const Whole n = c.num() < 0 ? -c.num() : c.num();
    QString text = c.sign() < 0 ? "-" : "";
    if (n != 1)
        text += WholeText(n);
    text += QString::fromUtf8("\u221a") + WholeText(r.radicand());
    if (c.den() != 1)
        text += "/" + WholeText(c.den());
    return text;
}
