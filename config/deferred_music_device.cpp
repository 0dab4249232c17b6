/*
 * Makes the real device on the first Open and passes every call to it after that. Until then, or
 * when making it failed, calls do nothing and Stopped answers false.
 */
#include "config/deferred_music_device.h"

namespace zem {

bool DeferredMusicDevice::Open(const std::filesystem::path& file) {
    if (make_) {
        device_ = make_();
        // make_ is cleared even when it gave back nothing, so a failed maker is not called again.
        make_ = nullptr;
    }
    return device_ != nullptr && device_->Open(file);
}

void DeferredMusicDevice::Play() {
    if (device_)
        device_->Play();
}

void DeferredMusicDevice::Stop() {
    if (device_)
        device_->Stop();
}

void DeferredMusicDevice::Close() {
    if (device_)
        device_->Close();
}

void DeferredMusicDevice::PlayFromStart() {
    if (device_)
        device_->PlayFromStart();
}

bool DeferredMusicDevice::Stopped() const {
    return device_ != nullptr && device_->Stopped();
}

}  // namespace zem
