/*
 * Lays out each channel's patterns as one long list of rows, then walks it with at most one note
 * open at a time. A row that is not a hold closes the open note, which fixes its gate and stores
 * it. Events therefore come out channel by channel, not sorted by time across the song.
 */
#include "Sequencer.h"

#include <optional>

#include "NoteName.h"

namespace soundgen {

namespace {

std::vector<Step> ChannelRows(const SongRecipe& song, const ChannelSpec& channel, int passes) {
  std::vector<Step> rows;
  for (int pass = 0; pass < passes; ++pass) {
    for (const std::string& name : song.order) {
      const PatternSpec& pattern = song.patterns.at(name);
      auto steps = pattern.steps.find(channel.name);
      if (steps == pattern.steps.end()) {
        // A channel the pattern leaves out gets as many rests as the pattern has rows, which keeps
        // later patterns aligned with the other channels and releases a note still sounding.
        Step rest;
        rest.kind = Step::Kind::Rest;
        rows.insert(rows.end(), pattern.rows, rest);
      } else {
        rows.insert(rows.end(), steps->second.begin(), steps->second.end());
      }
    }
  }
  return rows;
}

NoteEvent StartNote(const SongRecipe& song, const ChannelSpec& channel, std::size_t channelIndex, const Step& step,
                    std::size_t row) {
  NoteEvent event;
  const std::string& instrument = channel.IsKit() ? channel.kit.at(step.hit) : channel.instrument;
  // The event points into song.instruments, so the song must outlive the events and its
  // instruments must not be changed meanwhile.
  event.instrument = &song.instruments.at(instrument);
  event.start = RowStart(song, row);
  // A kit hit has no midiNotes, so its frequencies stay empty.
  for (int note : step.midiNotes) event.play.frequencies.push_back(MidiToFrequency(note));
  event.play.arpeggio = channel.arpeggio;
  event.play.gain = channel.volume;
  // Depends only on channel and row, so noise differs from note to note yet repeats exactly on the
  // next run.
  event.play.seed = static_cast<std::uint32_t>(channelIndex * 1000003u + row * 7919u + 17u);
  return event;
}

}  // namespace

double RowStart(const SongRecipe& song, std::size_t row) {
  // With rows of 0.25 s and a swing of 0.2, row 3 starts at 0.75 + 0.05 = 0.8 s.
  double late = row % 2 == 1 ? song.swing * song.RowSeconds() : 0.0;
  return static_cast<double>(row) * song.RowSeconds() + late;
}

std::vector<NoteEvent> SequenceSong(const SongRecipe& song, int passes) {
  std::vector<NoteEvent> events;
  for (std::size_t c = 0; c < song.channels.size(); ++c) {
    const ChannelSpec& channel = song.channels[c];
    std::vector<Step> rows = ChannelRows(song, channel, passes);
    std::optional<NoteEvent> sounding;
    auto close = [&](std::size_t row) {
      if (!sounding) return;
      sounding->play.gate = RowStart(song, row) - sounding->start;
      events.push_back(*sounding);
      sounding.reset();
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const Step& step = rows[row];
      if (step.kind == Step::Kind::Hold) continue;
      close(row);
      if (step.kind != Step::Kind::Rest) sounding = StartNote(song, channel, c, step, row);
    }
    // Ends a note still open at the end of the last row.
    close(rows.size());
  }
  return events;
}

}  // namespace soundgen
