/*
 * Evaluates an arithmetic expression while reading it, by recursive descent and without a syntax
 * tree. Control falls from sums through products and signs to numbers, names, calls and
 * parentheses, so the deeper levels bind tighter. The methods share one read position that only
 * moves forward, so a parser evaluates its text once. Problems leave as std::invalid_argument
 * quoting the whole text.
 */
#include "ExpressionParser.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace modelgen {

ExpressionParser::ExpressionParser(std::string_view text, NameLookup lookup)
    : text_(text), lookup_(std::move(lookup)) {}

double ExpressionParser::Evaluate() {
  double value = ParseSum();
  SkipSpaces();
  // Text such as "2 3" stops the grammar early; without this test the result would be 2.
  if (at_ != text_.size()) Fail("unexpected '" + std::string(1, text_[at_]) + "'");
  if (!std::isfinite(value)) Fail("the result is not a finite number");
  return value;
}

// Looping instead of recursing groups from the left: 10 - 4 - 3 is 3, not 9.
double ExpressionParser::ParseSum() {
  double value = ParseProduct();
  for (;;) {
    if (Accept('+')) value += ParseProduct();
    else if (Accept('-')) value -= ParseProduct();
    else return value;
  }
}

double ExpressionParser::ParseProduct() {
  double value = ParseUnary();
  for (;;) {
    if (Accept('*')) {
      value *= ParseUnary();
    } else if (Accept('/')) {
      double divisor = ParseUnary();
      if (divisor == 0.0) Fail("division by zero");
      value /= divisor;
    } else {
      return value;
    }
  }
}

double ExpressionParser::ParseUnary() {
  // The recursion allows stacked signs, so 2 * --3 is 6.
  if (Accept('-')) return -ParseUnary();
  if (Accept('+')) return ParseUnary();
  return ParsePrimary();
}

double ExpressionParser::ParsePrimary() {
  SkipSpaces();
  if (Accept('(')) {
    double value = ParseSum();
    if (!Accept(')')) Fail("missing ')'");
    return value;
  }
  if (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.'))
    return ParseNumber();
  if (at_ < text_.size() && (std::isalpha(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) {
    std::string name = ParseName();
    // The parenthesis decides between function and parameter, so a parameter may share a
    // function's name.
    if (Accept('(')) return ParseCall(name);
    std::optional<double> value = lookup_(name);
    if (!value) Fail("unknown number parameter '" + name + "'");
    return *value;
  }
  Fail(at_ < text_.size() ? "unexpected '" + std::string(1, text_[at_]) + "'" : "unexpected end");
}

double ExpressionParser::ParseCall(const std::string& name) {
  std::vector<double> args;
  if (!Accept(')')) {
    do args.push_back(ParseSum());
    while (Accept(','));
    if (!Accept(')')) Fail("missing ')' after the arguments of " + name);
  }
  auto expect = [&](std::size_t count) {
    if (args.size() != count) Fail(name + " takes " + std::to_string(count) + " argument(s)");
  };
  constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
  // The comma operator runs the count check before args[0] is read, so a missing argument fails
  // instead of reading past the end. Angles are in degrees: sin(30) is 0.5.
  if (name == "sin") return expect(1), std::sin(args[0] * kRadiansPerDegree);
  if (name == "cos") return expect(1), std::cos(args[0] * kRadiansPerDegree);
  if (name == "sqrt") {
    expect(1);
    if (args[0] < 0.0) Fail("sqrt of a negative number");
    return std::sqrt(args[0]);
  }
  if (name == "abs") return expect(1), std::abs(args[0]);
  if (name == "min") return expect(2), std::min(args[0], args[1]);
  if (name == "max") return expect(2), std::max(args[0], args[1]);
  Fail("unknown function '" + name + "'");
}

std::string ExpressionParser::ParseName() {
  std::size_t start = at_;
  while (at_ < text_.size() &&
         (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
    ++at_;
  return std::string(text_.substr(start, at_ - start));
}

double ExpressionParser::ParseNumber() {
  std::string digits;
  while (at_ < text_.size() &&
         (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.'))
    digits += text_[at_++];
  try {
    std::size_t used = 0;
    // stod stops at the first character it cannot use: "1.2.3" uses 3 of 5, which the length test
    // catches.
    double value = std::stod(digits, &used);
    if (used != digits.size()) Fail("malformed number '" + digits + "'");
    return value;
  } catch (const std::logic_error&) {
    // Fail's own exception is a logic_error too, so the one thrown above is caught here and raised
    // again with the same message.
    Fail("malformed number '" + digits + "'");
  }
}

void ExpressionParser::SkipSpaces() {
  while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
}

// A mismatch consumes only spaces, so callers can try one character after another.
bool ExpressionParser::Accept(char c) {
  SkipSpaces();
  if (at_ < text_.size() && text_[at_] == c) {
    ++at_;
    return true;
  }
  return false;
}

void ExpressionParser::Fail(const std::string& problem) const {
  throw std::invalid_argument(problem + " in \"" + std::string(text_) + "\"");
}

}  // namespace modelgen
