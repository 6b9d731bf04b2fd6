#pragma once
// The music and sound on/off settings. The saved "Music" and "Sound" hold 0 for on (also when
// absent) and 1 for off, and a setting lives in its source's volume: exactly 0 muted, exactly 1
// on. So music restarted while muted plays silently and no caller of PlayMusic checks anything.
namespace game {

class AudioSettings {
 public:
  // When a scene's controller starts: mutes the sources whose setting is off; the others keep
  // the volume the scene gave them.
  static void ApplySavedMutes();
  static bool IsMusicOn();
  static bool IsSoundOn();
  // A settings toggle changed: the click sound first (at the old volume), then the saved value
  // and the source's volume.
  static void SetMusicOn(bool on);
  static void SetSoundOn(bool on);
};

}  // namespace game
