#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/mixer.h"

namespace Engine {

/// The machine's sound output, which pulls from a mixer on a thread of its own, so a slow frame leaves no gap.
///
///     SoundDevice device;
///     Sound().Connect(device.Output());
class SoundDevice {
public:
    /// Warns if the machine has none; the game then plays on in silence.
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Null without a device.
    const std::shared_ptr<Mixer>& Output() const { return mixer; }

private:
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    bool hasDriver = false;
    uint32_t device = 0;
};

}  // namespace Engine
