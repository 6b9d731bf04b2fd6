#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace modelgen {

// Evaluates the arithmetic of recipe values such as "=height * 0.5 + 0.1": numbers, names,
// + - * /, parentheses, unary minus and the functions sin, cos (degrees), sqrt, abs, min, max.
// Throws std::invalid_argument with a short description on any syntax or lookup problem.
class ExpressionParser {
 public:
  using NameLookup = std::function<std::optional<double>(const std::string&)>;

  ExpressionParser(std::string_view text, NameLookup lookup);

  double Evaluate();

 private:
  double ParseSum();
  double ParseProduct();
  double ParseUnary();
  double ParsePrimary();
  double ParseCall(const std::string& name);
  std::string ParseName();
  double ParseNumber();
  void SkipSpaces();
  bool Accept(char c);
  [[noreturn]] void Fail(const std::string& problem) const;

  std::string_view text_;
  std::size_t at_ = 0;
  NameLookup lookup_;
};

}  // namespace modelgen
