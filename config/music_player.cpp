#include "config/music_player.h"

#include "config/stored_path.h"

namespace zem {

MusicPlayer::MusicPlayer(std::unique_ptr<MusicDevice> device, std::filesystem::path programFolder)
    : device_(std::move(device)), programFolder_(std::move(programFolder)) {}

void MusicPlayer::PlayScene(int scene) {
    // Whatever plays stops, also when it is this scene's piece: asking again starts it afresh.
    device_->Stop();
    device_->Close();
    if (scene < 0 || scene >= kMusicTableSize)
        return;
    const std::string& file = files_[static_cast<std::size_t>(scene)];
    if (!file.empty() && device_->Open(ResolveStoredPath(programFolder_, file)))
        device_->Play();
}

void MusicPlayer::CheckLoop() {
    if (device_->Stopped())
        device_->PlayFromStart();
}

}  // namespace zem
