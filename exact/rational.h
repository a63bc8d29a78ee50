#pragma once
#include <QString>
#include <optional>
#include <stdexcept>

// A fraction of whole numbers in lowest terms, its denominator positive. The terms are 128-bit;
// a result that would not fit throws NoExactForm, and whoever asked for an exact answer then
// gives the decimal alone.
struct NoExactForm : std::runtime_error {
    NoExactForm() : std::runtime_error("no exact form") {}
};

using Whole = __int128;

class Rational {
public:
    Rational(Whole whole = 0) : num_(whole) {}
    Rational(Whole num, Whole den);

    Whole num() const { return num_; }
    Whole den() const { return den_; }
    double toDouble() const { return double(num_) / double(den_); }
    bool isZero() const { return num_ == 0; }
    int sign() const { return num_ > 0 ? 1 : num_ < 0 ? -1 : 0; }

    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    friend Rational operator/(const Rational& a, const Rational& b);
    Rational operator-() const { return Rational(-num_, den_); }
    Rational& operator+=(const Rational& b) { return *this = *this + b; }
    Rational& operator-=(const Rational& b) { return *this = *this - b; }
    bool operator==(const Rational&) const = default;
    friend bool operator<(const Rational& a, const Rational& b) { return (a - b).num_ < 0; }

private:
    Whole num_ = 0;
    Whole den_ = 1;
};

Rational abs(const Rational& r);

// 3, -1/2, as a textbook writes a fraction.
QString FractionText(const Rational& r);
QString WholeText(Whole w);

// The fraction with denominator up to maxDen nearest to x, if it lies within tolerance of x
// (relative to |x| where that is above 1). Drawn tables and rotated vertices carry rounding far
// below the tolerance; an irrational number is that close to a fraction of small terms only by
// a rare chance, and the frame that uses these checks the whole solid against what it read.
std::optional<Rational> RecogniseRational(double x, Whole maxDen, double tolerance);

// Overflow-checked whole-number arithmetic.
Whole CheckedAdd(Whole a, Whole b);
Whole CheckedMul(Whole a, Whole b);
Whole Gcd(Whole a, Whole b);
