/*
 * Walks the materials, parts and animations of a merged recipe recursively and returns a copy with
 * its references, expressions and template uses replaced by plain JSON. ResolveValue dispatches on
 * the kind of value; ResolveString and ExpandTemplate call back into it for whatever they look up.
 * Scopes are linked by pointer, so a template sees its own values first and then those of the
 * place that used it. The depth passed through these calls ends circular references, and the
 * growing path tells an error message where it happened.
 */
#include "ParamResolver.h"

#include "ExpressionParser.h"
#include "RecipeError.h"

#include <cctype>
#include <memory>
#include <stdexcept>

namespace modelgen {
namespace {

using Json = nlohmann::ordered_json;

// Deep enough for templates within templates and parameters built from parameters; a recipe
// that goes deeper is almost surely referring to itself.
constexpr int kMaxDepth = 32;

// Accepts letters, digits and underscores with no leading digit: "arm_2" passes, "2arm" and "a-b"
// do not.
bool IsName(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

}  // namespace

// Parameters visible at one point of a recipe: the model's parameters, or a template's defaults
// and arguments in front of the scope that used the template.
class ParamResolver::Scope {
 public:
  // Keeps a reference and a pointer, not copies, so the values and the outer scope must outlive
  // this object.
  Scope(const Json& values, const Scope* outer) : values_(values), outer_(outer) {}

  // Searches from the innermost scope outward, so an argument hides a model parameter of the same
  // name. The owner is handed back because the value found must be resolved where it was defined,
  // not where it was used.
  const Json* Find(const std::string& name, const Scope** owner) const {
    for (const Scope* scope = this; scope; scope = scope->outer_) {
      auto found = scope->values_.find(name);
      if (found != scope->values_.end()) {
        *owner = scope;
        return &*found;
      }
    }
    return nullptr;
  }

 private:
  const Json& values_;
  const Scope* outer_;
};

// Needs "params" and "templates" to be present, because operator[] on a const object cannot add a
// missing key.
Json ParamResolver::Resolve(const Json& merged) {
  Json resolved = merged;
  const Scope globals(merged["params"], nullptr);
  for (const char* section : {"materials", "parts", "animations"}) {
    for (auto& [name, entry] : resolved[section].items()) {
      // Each entry gets its own resolver so that errors carry the file named by that entry's
      // "_from".
      ParamResolver resolver(merged["templates"], entry.value("_from", std::string()));
      entry = resolver.ResolveValue(entry, globals, std::string(section) + "." + name, 0);
    }
  }
  resolved.erase("templates");
  resolved.erase("params");
  return resolved;
}

// Rebuilds containers item by item. Depth stays the same inside arrays and objects and grows only
// through lookups and templates, so large but plain nesting never reaches the limit.
Json ParamResolver::ResolveValue(const Json& value, const Scope& scope, const std::string& path,
                                 int depth) {
  if (depth > kMaxDepth) Fail(path, "parameters or templates nest too deeply (a loop?)");
  if (value.is_string()) return ResolveString(value.get<std::string>(), scope, path, depth);
  if (value.is_array()) {
    Json out = Json::array();
    for (std::size_t i = 0; i < value.size(); ++i)
      out.push_back(ResolveValue(value[i], scope, path + "[" + std::to_string(i) + "]", depth));
    return out;
  }
  if (!value.is_object()) return value;
  if (value.value("type", Json()) == "template") return ExpandTemplate(value, scope, path, depth);
  Json out = Json::object();
  // "_from" is bookkeeping for error messages and is copied verbatim.
  for (const auto& [key, item] : value.items())
    out[key] = key == "_from" ? item : ResolveValue(item, scope, path + "." + key, depth);
  return out;
}

// A lone "$" or "=" is ordinary text, as the size checks require at least one character after the
// sign.
Json ParamResolver::ResolveString(const std::string& text, const Scope& scope,
                                  const std::string& path, int depth) {
  if (text.size() > 1 && text[0] == '$') {
    const std::string name = text.substr(1);
    if (!IsName(name)) Fail(path, "\"" + text + "\" is not a valid parameter reference");
    const Scope* owner = nullptr;
    const Json* found = scope.Find(name, &owner);
    if (!found) Fail(path, "unknown parameter '" + name + "'");
    // Resolving in the owner's scope keeps a template's local names from leaking into a model
    // parameter that happens to refer to the same name.
    return ResolveValue(*found, *owner, path + " ($" + name + ")", depth + 1);
  }
  if (text.size() > 1 && text[0] == '=') {
    auto lookup = [&](const std::string& name) -> std::optional<double> {
      const Scope* owner = nullptr;
      const Json* found = scope.Find(name, &owner);
      if (!found) return std::nullopt;
      // The parameter is resolved before the number check, so it may be an expression itself: with
      // a = 3 and b = "=a * 2", b enters the arithmetic as 6.
      Json value = ResolveValue(*found, *owner, path + " ($" + name + ")", depth + 1);
      if (!value.is_number())
        Fail(path, "parameter '" + name + "' is used in arithmetic but is " + value.dump());
      return value.get<double>();
    };
    try {
      return ExpressionParser(std::string_view(text).substr(1), lookup).Evaluate();
    } catch (const std::invalid_argument& error) {
      Fail(path, error.what());
    }
  }
  return text;
}

Json ParamResolver::ExpandTemplate(const Json& use, const Scope& scope, const std::string& path,
                                   int depth) {
  // The name may itself be a parameter, so a base recipe can leave the choice of shape to a skin.
  const Json name = ResolveValue(use.value("name", Json()), scope, path + ".name", depth + 1);
  if (!name.is_string()) Fail(path, "a template use needs \"name\": the template's name");
  auto found = templates_.find(name.get<std::string>());
  if (found == templates_.end())
    Fail(path, "unknown template '" + name.get<std::string>() + "'");
  const Json& body = *found;
  Json arguments = Json::object();
  if (use.contains("with")) {
    if (!use["with"].is_object()) Fail(path + ".with", "\"with\" must be an object of values");
    // Arguments are resolved in the caller's scope. Thus "size": "$size" passes the caller's size
    // on; resolved inside the template it would refer to itself.
    for (const auto& [key, item] : use["with"].items())
      arguments[key] = ResolveValue(item, scope, path + ".with." + key, depth + 1);
  }
  // Arguments are already plain values; defaults are evaluated inside the template's scope, so a
  // default may be computed from an argument.
  Json bound = body.value("params", Json::object());
  for (const auto& [key, item] : arguments.items()) bound[key] = item;
  const Scope templateScope(bound, &scope);
  if (!body.contains("shapes") || !body["shapes"].is_array())
    Fail(path, "template '" + name.get<std::string>() + "' has no \"shapes\" list");
  Json group = {{"type", "group"}};
  // Other keys of the use, such as a position, move to the group and are resolved in the caller's
  // scope.
  for (const auto& [key, item] : use.items())
    if (key != "type" && key != "name" && key != "with")
      group[key] = ResolveValue(item, scope, path + "." + key, depth + 1);
  // Assigned last, so the template's shapes replace a "shapes" key written on the use.
  group["shapes"] = ResolveValue(body["shapes"], templateScope,
                                 path + " (template " + name.get<std::string>() + ")", depth + 1);
  return group;
}

void ParamResolver::Fail(const std::string& path, const std::string& problem) const {
  throw RecipeError(file_, path + ": " + problem);
}

}  // namespace modelgen
