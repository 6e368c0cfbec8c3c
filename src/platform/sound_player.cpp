/*
 * Plays a file through one QSoundEffect, created on first use and kept by the player, after
 * checking that the file exists and that an audio output is present.
 */
#include "platform/sound_player.hpp"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace velorin::platform {

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::play(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) return false;
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    // Stopping first lets the new source replace a sound still playing.
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    // Loads in the background and starts once loaded.
    effect_->play();
    return true;
}

} // namespace velorin::platform
