/*
 * Turns a parsed controller document into an AnimatorController whose transitions and conditions
 * refer to states and parameters by index, not by name. Each helper reads one kind of JSON object
 * and reports a problem through the cursor that stands on the offending value. Such a failure
 * unwinds the whole read as a JsonError, so a half-filled controller never reaches the caller.
 * Read turns that exception into an error string, and ReadFile puts the file name in front.
 * Parameters and states must be in place before the transitions are read, because names are looked
 * up in those lists.
 */
#include "engine/anim/AnimatorControllerReader.h"

#include "engine/anim/JsonClipReader.h"
#include "engine/base/JsonCursor.h"
#include "engine/data/JsonValue.h"

namespace engine {
namespace {

// Reserved word: ReadState refuses it as a state name, so as a transition's "from" it has one
// meaning, and as "to" or "entry" it fails as an unknown state.
constexpr const char* kAnyState = "any";

// For "bool" only the default is stored; the type stays what a new AnimatorParameter starts with,
// so that initial value matters here.
AnimatorParameter ReadParameter(const JsonCursor& at) {
  at.ExpectKeys({"name", "type", "default"});
  AnimatorParameter parameter;
  parameter.name = at.At("name").String();
  std::string type = at.At("type").String();
  if (type == "trigger") {
    parameter.type = AnimatorParameterType::Trigger;
    if (at.Has("default")) at.At("default").Fail("a trigger has no default");
  } else if (type == "bool") {
    if (auto d = at.Find("default")) parameter.defaultValue = d->Bool();
  } else {
    at.At("type").Fail("expected \"bool\" or \"trigger\"");
  }
  return parameter;
}

AnimationEvent ReadEvent(const JsonCursor& at) {
  at.ExpectKeys({"time", "function"});
  AnimationEvent event{static_cast<float>(at.At("time").Number()), at.At("function").String()};
  if (event.time < 0) at.At("time").Fail("an event time cannot be negative");
  if (event.function.empty()) at.At("function").Fail("an event needs a function name");
  return event;
}

// Absent optional keys leave the AnimatorState's own initial values in place. The clip name is not
// checked against any clips here, since the clip source is read last and may be only a path.
AnimatorState ReadState(const JsonCursor& at) {
  at.ExpectKeys({"name", "clip", "loop", "speed", "events"});
  AnimatorState state;
  state.name = at.At("name").String();
  if (state.name == kAnyState) at.At("name").Fail("\"any\" stands for every state and cannot name one");
  if (auto clip = at.Find("clip")) state.clip = clip->String();
  if (auto loop = at.Find("loop")) state.loop = loop->Bool();
  if (auto speed = at.Find("speed")) {
    state.speed = speed->Number();
    if (state.speed < 0) speed->Fail("a speed cannot be negative");
  }
  if (auto events = at.Find("events"))
    for (const JsonCursor& e : events->Items()) state.events.push_back(ReadEvent(e));
  return state;
}

// The index stays valid because the state list is complete before the first lookup and is not
// reordered afterwards.
int StateNamed(const AnimatorController& controller, const JsonCursor& at) {
  int index = controller.FindState(at.String());
  if (index < 0) at.Fail("no state \"" + at.String() + "\"");
  return index;
}

AnimatorCondition ReadCondition(const AnimatorController& controller, const JsonCursor& at) {
  at.ExpectKeys({"parameter", "equals"});
  JsonCursor name = at.At("parameter");
  int index = controller.FindParameter(name.String());
  if (index < 0) name.Fail("no parameter \"" + name.String() + "\"");
  // True is what a trigger condition keeps, as it may carry no "equals"; a bool condition must
  // overwrite it or fail below.
  AnimatorCondition condition{index, true};
  bool isTrigger = controller.parameters[index].type == AnimatorParameterType::Trigger;
  if (auto equals = at.Find("equals")) {
    if (isTrigger) equals->Fail("a trigger condition holds when the trigger is set; it takes no value");
    condition.equals = equals->Bool();
  } else if (!isTrigger) {
    at.Fail("a bool condition needs \"equals\"");
  }
  return condition;
}

AnimatorTransition ReadTransition(const AnimatorController& controller, const JsonCursor& at) {
  at.ExpectKeys({"from", "to", "conditions", "exitTime", "duration"});
  AnimatorTransition transition;
  JsonCursor from = at.At("from");
  // The reserved word is tested before the lookup, which would otherwise reject it as a missing
  // state.
  transition.from = from.String() == kAnyState ? AnimatorTransition::kAnyState : StateNamed(controller, from);
  transition.to = StateNamed(controller, at.At("to"));
  if (auto conditions = at.Find("conditions"))
    for (const JsonCursor& c : conditions->Items()) transition.conditions.push_back(ReadCondition(controller, c));
  if (auto exit = at.Find("exitTime")) {
    transition.exitTime = exit->Number();
    if (*transition.exitTime < 0) exit->Fail("an exit time cannot be negative");
  }
  if (auto duration = at.Find("duration")) {
    transition.duration = duration->Number();
    if (transition.duration < 0) duration->Fail("a duration cannot be negative");
  }
  if (transition.conditions.empty() && !transition.exitTime)
    at.Fail("a transition needs conditions or an exit time, or it would be taken at once, every time");
  return transition;
}

// Requires items[i] to have been read from element i of list, so that the error can point at the
// right element. The later of two equal names is blamed: for a, b, a the failure lands on element
// 2.
template <class T>
void RejectDuplicates(const std::vector<T>& items, const JsonCursor& list, const char* what) {
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (items[i].name == items[j].name) list.Items()[i].Fail(std::string("a second ") + what + " named \"" + items[i].name + "\"");
}

// A string is only stored as a path and nothing is loaded here, while an array is read at once, so
// mistakes in inline clips fail the controller itself.
void ReadClipSource(AnimatorController& controller, const JsonCursor& at) {
  if (at.IsString())
    controller.clipsPath = at.String();
  else if (at.IsArray())
    controller.ownClips = JsonClipReader::ReadClips(at);
  else
    at.Fail("expected the resource path of a clip source, or an array of clips");
}

std::shared_ptr<AnimatorController> ReadController(const JsonCursor& root) {
  root.ExpectKeys({"parameters", "clips", "entry", "states", "transitions"});
  auto controller = std::make_shared<AnimatorController>();
  if (auto parameters = root.Find("parameters")) {
    for (const JsonCursor& p : parameters->Items()) controller->parameters.push_back(ReadParameter(p));
    RejectDuplicates(controller->parameters, *parameters, "parameter");
  }
  JsonCursor states = root.At("states");
  for (const JsonCursor& s : states.Items()) controller->states.push_back(ReadState(s));
  if (controller->states.empty()) states.Fail("a controller needs at least one state");
  RejectDuplicates(controller->states, states, "state");
  if (auto entry = root.Find("entry")) controller->entry = StateNamed(*controller, *entry);
  if (auto transitions = root.Find("transitions"))
    for (const JsonCursor& t : transitions->Items()) controller->transitions.push_back(ReadTransition(*controller, t));
  if (auto clips = root.Find("clips")) ReadClipSource(*controller, *clips);
  return controller;
}

}  // namespace

// Only JsonError is caught, and error is left untouched on success, so callers should test the
// returned pointer rather than the string.
std::shared_ptr<AnimatorController> AnimatorControllerReader::Read(const nlohmann::json& document, std::string& error) {
  try {
    return ReadController(JsonCursor(document, ""));
  } catch (const JsonError& e) {
    error = e.what();
    return nullptr;
  }
}

std::shared_ptr<AnimatorController> AnimatorControllerReader::ReadFile(const AssetFile& file, std::string& error) {
  auto document = json_value::ParseFile<nlohmann::json>(file, error);
  if (!document) return nullptr;
  auto controller = Read(*document, error);
  // Read knows only the place inside the document, so the file name is added here; a failure from
  // ParseFile returns earlier with its message as it is.
  if (!controller) error = file.file + ": " + error;
  return controller;
}

}  // namespace engine
