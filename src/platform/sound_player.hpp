// Plays a sound file in the background, as the start sound does.
#pragma once

#include <QString>

#include <memory>

class QSoundEffect;

namespace velorin::platform {

class SoundPlayer {
  public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts playing a WAV file and returns at once; a sound still playing stops. Returns
    // false, and plays nothing, when the file or an audio output is missing.
    bool play(const QString& path);

  private:
    // Lives as long as the player, so a started sound plays to its end.
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace velorin::platform
