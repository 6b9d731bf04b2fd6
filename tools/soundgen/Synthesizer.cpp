#include "Synthesizer.h"

#include <cmath>

#include "Mastering.h"
#include "Sequencer.h"
#include "SongReader.h"
#include "VoiceRenderer.h"

namespace soundgen {

namespace {

std::size_t ToSamples(double seconds, int sampleRate) {
  return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

std::vector<float> RenderEffect(const EffectRecipe& effect, int sampleRate) {
  VoiceRenderer renderer(sampleRate);
  std::vector<float> mix;
  std::uint32_t layerNumber = 1;
  for (const LayerSpec& layer : effect.layers) {
    NotePlay play;
    play.gate = layer.length;
    play.seed = layerNumber++;
    renderer.Render(layer.voice, play, ToSamples(layer.start, sampleRate), mix);
  }
  return mix;
}

std::vector<float> RenderNotes(const SongRecipe& song, int passes, int sampleRate) {
  VoiceRenderer renderer(sampleRate);
  std::vector<float> mix;
  for (const NoteEvent& event : SequenceSong(song, passes)) {
    for (const VoiceSpec& voice : event.instrument->voices) {
      renderer.Render(voice, event.play, ToSamples(event.start, sampleRate), mix);
    }
  }
  return mix;
}

// A loop is heard over and over, so what plays at its start is the end of the loop before:
// release tails and echoes of the last bars. Rendering the song twice and keeping the second
// play gives exactly that, and the two ends join without a seam.
std::vector<float> RenderLoop(const Recipe& recipe, const SongRecipe& song) {
  std::vector<float> twice = RenderNotes(song, 2, recipe.sampleRate);
  std::size_t loopLength = ToSamples(SongSeconds(song), recipe.sampleRate);
  twice.resize(2 * loopLength, 0.0f);
  ApplyEcho(recipe.echo, recipe.sampleRate, twice);
  RemoveDc(recipe.sampleRate, twice);
  return std::vector<float>(twice.begin() + static_cast<std::ptrdiff_t>(loopLength), twice.end());
}

std::vector<float> RenderOneShot(const Recipe& recipe, std::vector<float> dry) {
  dry.resize(dry.size() + ToSamples(recipe.echo.TailSeconds(), recipe.sampleRate), 0.0f);
  ApplyEcho(recipe.echo, recipe.sampleRate, dry);
  RemoveDc(recipe.sampleRate, dry);
  return dry;
}

}  // namespace

std::vector<float> Synthesize(const Recipe& recipe) {
  std::vector<float> samples;
  const auto* song = std::get_if<SongRecipe>(&recipe.body);
  if (song && song->loop) {
    samples = RenderLoop(recipe, *song);
    ApplyLevel(recipe.level, samples);
    return samples;
  }
  samples = song ? RenderOneShot(recipe, RenderNotes(*song, 1, recipe.sampleRate))
                 : RenderOneShot(recipe, RenderEffect(std::get<EffectRecipe>(recipe.body), recipe.sampleRate));
  ApplyLevel(recipe.level, samples);
  TrimTail(recipe.sampleRate, samples);
  return samples;
}

}  // namespace soundgen
