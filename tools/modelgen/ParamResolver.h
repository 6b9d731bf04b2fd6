#pragma once
#include <nlohmann/json.hpp>
#include <map>
#include <string>

namespace modelgen {

// Replaces parameter references in a merged recipe and expands template uses, so that the model
// builder sees plain numbers, vectors and shapes.
//   "$name"      the value of parameter name (any JSON value)
//   "=a * 2 + b" an arithmetic expression over number parameters (see ExpressionParser)
//   {"type": "template", "name": T, "with": {...}}  a group of template T's shapes, evaluated with
//                the template's own "params" as defaults, overridden by "with"
// Throws RecipeError naming the file the faulty entry came from and its path inside the recipe.
class ParamResolver {
 public:
  static nlohmann::ordered_json Resolve(const nlohmann::ordered_json& merged);

 private:
  class Scope;

  ParamResolver(const nlohmann::ordered_json& templates, std::string file)
      : templates_(templates), file_(std::move(file)) {}

  nlohmann::ordered_json ResolveValue(const nlohmann::ordered_json& value, const Scope& scope,
                                      const std::string& path, int depth);
  nlohmann::ordered_json ResolveString(const std::string& text, const Scope& scope,
                                       const std::string& path, int depth);
  nlohmann::ordered_json ExpandTemplate(const nlohmann::ordered_json& use, const Scope& scope,
                                        const std::string& path, int depth);
  [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;

  const nlohmann::ordered_json& templates_;
  std::string file_;
};

}  // namespace modelgen
