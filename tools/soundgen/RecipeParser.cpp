/*
 * Loads a recipe in stages: file to text, text to JSON, JSON to Recipe. The readers throw errors
 * that carry only a field path, and ParseRecipeText adds the source name in one place. The body is
 * read before the echo, because an echo given in beats needs the song's tempo. Limits on total
 * duration are checked here, on top of the ranges given for single fields.
 */
#include "RecipeParser.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "JsonFields.h"
#include "RecipeError.h"
#include "SongReader.h"
#include "VoiceReader.h"

namespace soundgen {

namespace {

// Long enough for any tune we loop; a typo such as a length of 1000 fails here instead of
// filling memory.
constexpr double kLongestSound = 120.0;

LevelSpec ReadLevel(const nlohmann::json& value, const std::string& path) {
  JsonFields fields(value, path);
  LevelSpec level;
  // Vorbis can overshoot the peak it is given by a few percent; 0.9 keeps decoded audio clear of
  // full scale.
  level.peak = fields.Number("peak", 0.01, 0.9);
  level.rms = fields.Number("rms", 0.0, 0.5, 0.0);
  fields.RejectUnknown();
  return level;
}

// song is null for an effect, which has no tempo to convert beats with.
EchoSpec ReadEcho(const nlohmann::json& value, const std::string& path, const SongRecipe* song) {
  JsonFields fields(value, path);
  EchoSpec echo;
  if (fields.Has("beats")) {
    if (!song) throw RecipeError(fields.PathOf("beats"), "only songs have beats; give \"delay\" in seconds");
    if (fields.Has("delay")) throw RecipeError(path, "give either \"delay\" or \"beats\", not both");
    // One beat lasts 60 / tempo seconds, so 0.75 beats at tempo 120 is a delay of 0.375 s.
    echo.delay = fields.Number("beats", 0.01, 8.0) * 60.0 / song->tempo;
  } else {
    echo.delay = fields.Number("delay", 0.001, 4.0);
  }
  echo.feedback = fields.Number("feedback", 0.0, 0.9);
  echo.mix = fields.Number("mix", 0.0, 1.0);
  fields.RejectUnknown();
  return echo;
}

EffectRecipe ReadEffect(JsonFields& fields) {
  EffectRecipe effect;
  const nlohmann::json& layers = fields.Array("layers");
  if (layers.empty()) throw RecipeError(fields.PathOf("layers"), "needs at least one layer");
  for (std::size_t i = 0; i < layers.size(); ++i) {
    JsonFields layerFields(layers[i], fmt::format("layers[{}]", i));
    LayerSpec layer;
    layer.voice = ReadVoice(layerFields);
    // Nothing else gives an effect layer its pitch, whereas an instrument's voice can take it from
    // the note played. Noise can do without one.
    if (!layer.voice.pitch && layer.voice.wave != Waveform::Noise) {
      throw RecipeError(layerFields.Path(), "an effect layer needs a \"frequency\" or a \"pitch\"");
    }
    layer.start = layerFields.Number("start", 0.0, kLongestSound, 0.0);
    layer.length = layerFields.Number("length", 0.0, kLongestSound);
    layerFields.RejectUnknown();
    // start and length are each within range by now, but their sum need not be, so the end of the
    // layer is checked separately.
    if (layer.start + layer.voice.envelope.Length(layer.length) > kLongestSound) {
      throw RecipeError(layerFields.Path(), fmt::format("ends after {} s, longer than a sound may be", kLongestSound));
    }
    effect.layers.push_back(std::move(layer));
  }
  return effect;
}

SongRecipe ReadSongBody(JsonFields& fields) {
  SongRecipe song = ReadSong(fields);
  // Counts a single pass through the order.
  if (SongSeconds(song) > kLongestSound) {
    throw RecipeError(fields.PathOf("order"),
                      fmt::format("the song lasts {:.1f} s, longer than the {} s a sound may be", SongSeconds(song), kLongestSound));
  }
  return song;
}

Recipe ReadRecipe(const nlohmann::json& document) {
  JsonFields fields(document, "");
  Recipe recipe;
  // The value is dropped; the field is read so that RejectUnknown below accepts a description.
  fields.String("description", "");
  std::string kind = fields.String("kind");
  // This range only bounds the number before the cast; the next check narrows it to the two rates
  // in use.
  recipe.sampleRate = static_cast<int>(fields.Number("sampleRate", 8000, 48000, recipe.sampleRate));
  if (recipe.sampleRate != 22050 && recipe.sampleRate != 44100) {
    throw RecipeError("sampleRate", "use 22050 or 44100");
  }
  recipe.quality = fields.Number("quality", -0.1, 1.0, recipe.quality);
  if (fields.Has("level")) recipe.level = ReadLevel(fields.Object("level"), "level");
  if (kind == "effect") {
    recipe.body = ReadEffect(fields);
  } else if (kind == "song") {
    recipe.body = ReadSongBody(fields);
  } else {
    throw RecipeError("kind", "unknown kind \"" + kind + "\" (use \"effect\" or \"song\")");
  }
  if (fields.Has("echo")) {
    // get_if yields null when the body is an effect, and that is how ReadEcho knows to refuse
    // "beats".
    recipe.echo = ReadEcho(fields.Object("echo"), "echo", std::get_if<SongRecipe>(&recipe.body));
  }
  // Comes last, once the body and echo readers have asked for their fields.
  fields.RejectUnknown();
  return recipe;
}

// nlohmann's messages begin with an error id in brackets that means nothing to a recipe author.
std::string WithoutErrorId(const std::string& message) {
  // "[json.exception.parse_error.101] parse error at ..." becomes "parse error at ..."; a message
  // without that prefix is returned unchanged.
  std::size_t close = message.find("] ");
  return message.starts_with("[json.exception") && close != std::string::npos ? message.substr(close + 2) : message;
}

}  // namespace

Recipe ParseRecipeText(std::string_view text, const std::string& sourceName) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw RecipeError(sourceName, "not valid JSON: " + WithoutErrorId(error.what()));
  }
  try {
    Recipe recipe = ReadRecipe(document);
    recipe.source = sourceName;
    return recipe;
  } catch (const RecipeError& error) {
    // The field path is already part of error.what(), so the new message reads source name, path,
    // problem. Where() on the new error gives the source name.
    throw RecipeError(sourceName, error.what());
  }
}

Recipe ParseRecipeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw RecipeError(path, "cannot open the recipe file");
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw RecipeError(path, "cannot read the recipe file");
  return ParseRecipeText(text.str(), path);
}

}  // namespace soundgen
