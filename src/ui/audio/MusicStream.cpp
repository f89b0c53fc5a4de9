/*
 * Decodes Vorbis as floats and adds it to 16-bit samples that may already hold other sound. The
 * constructor checks the format once, so mixing needs no resampling; the read position and the
 * gain carry over from call to call.
 */
#include "ui/audio/MusicStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace tessivar {
namespace {

constexpr float FullScale = 32767.f;

} // namespace

// The struct starts zeroed, because Close passes it to ov_clear even when the constructor throws.
MusicStream::MusicStream(const std::string& path) : file(new OggVorbis_File{}) {
    if (ov_fopen(path.c_str(), file.get()) != 0) throw std::runtime_error("not an Ogg Vorbis file");
    // A chained file may change its format from link to link, so each is checked.
    for (int link = 0; link < ov_streams(file.get()); ++link) {
        const auto* format = ov_info(file.get(), link);
        if (format->rate != Rate || format->channels != Channels)
            throw std::runtime_error("not 44.1 kHz stereo");
    }
}

void MusicStream::Close::operator()(OggVorbis_File* opened) const {
    ov_clear(opened);
    delete opened;
}

void MusicStream::MixInto(std::span<std::int16_t> output, float volume) {
    auto framesLeft = static_cast<int>(output.size() / Channels);
    const float step = (volume - gain) / static_cast<float>(std::max(framesLeft, 1));
    auto sample = output.begin();
    while (framesLeft > 0) {
        float** decoded = nullptr;
        // May return fewer frames than asked for, hence the outer loop. Zero means the end, where
        // the stream rewinds and reads on within the same buffer.
        auto frames = ov_read_float(file.get(), &decoded, framesLeft, nullptr);
        if (frames == 0 && ov_pcm_seek(file.get(), 0) == 0)
            frames = ov_read_float(file.get(), &decoded, framesLeft, nullptr);
        // An error, or nothing to read even after rewinding; leaving here prevents an endless
        // loop.
        if (frames <= 0) break;

        for (long frame = 0; frame < frames; ++frame, --framesLeft, gain += step)
            for (int channel = 0; channel < Channels; ++channel, ++sample) {
                const float sum = *sample + decoded[channel][frame] * gain * FullScale;
                *sample = static_cast<std::int16_t>(std::clamp(sum, -FullScale, FullScale));
            }
    }
    // Removes the rounding error of the added steps, and completes the glide if the loop ended
    // early.
    gain = volume;
}

} // namespace tessivar
