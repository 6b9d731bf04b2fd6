#pragma once
// An ADSR amplitude envelope. Times in seconds, sustain a level in 0..1. The gate is how long the
// note is held: attack and decay run from the start, the sustain level holds until the gate
// closes, and the release fades from wherever the level was at that moment.

namespace soundgen {

struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 1.0;
  double release = 0.05;

  // Level at time t (seconds since the note started) for a note held for gate seconds.
  double LevelAt(double t, double gate) const;
  // How long the note sounds in all: the gate plus the release.
  double Length(double gate) const { return gate + ReleaseTime(); }

 private:
  double HeldLevel(double t) const;
  double ReleaseTime() const;
};

}  // namespace soundgen
