#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace tessivar {

// An Ogg Vorbis file, decoded while it plays and looped without a gap.
class MusicStream {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    // Throws std::runtime_error unless the file is Vorbis at the rate and with the channels above.
    explicit MusicStream(const std::string& path);

    // Adds the next samples to `output`, gliding from the last call's volume so that a change cannot click.
    void MixInto(std::span<std::int16_t> output, float volume);

private:
    struct Close {
        void operator()(OggVorbis_File* opened) const;
    };

    std::unique_ptr<OggVorbis_File, Close> file;
    float gain = 0.f;
};

} // namespace tessivar
