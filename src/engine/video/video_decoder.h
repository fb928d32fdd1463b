#pragma once

#include <memory>
#include <string_view>

#include "engine/image/image.h"

namespace Engine {

/// The pictures of an Ogg Theora file with 4:2:0 colour.
class VideoDecoder {
public:
    explicit VideoDecoder(std::string_view bytes);
    ~VideoDecoder();

    /// 0 if the bytes are no such file.
    int FrameCount() const;
    float FrameRate() const;
    /// Decodes on to that frame and paints it, unless it is there already. There is no way back.
    bool Advance(int frame, Image& picture);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Engine
