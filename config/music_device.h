#pragma once

#include <filesystem>

namespace zem {

// What the music player needs of a sound back end: one piece open at a time. Failures are the back
// end's to report; a piece that could not be opened simply gives silence.
class MusicDevice {
  public:
    virtual ~MusicDevice() = default;
    // Opens `file` in place of nothing; false when it cannot be played.
    virtual bool Open(const std::filesystem::path& file) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Forgets the open piece, if any.
    virtual void Close() = 0;
    virtual void PlayFromStart() = 0;
    // Whether a piece is open and not playing (it came to its end, or was stopped).
    virtual bool Stopped() const = 0;
};

}  // namespace zem
