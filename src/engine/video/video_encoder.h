#pragma once

#include <functional>
#include <string>

#include "engine/image/image.h"

namespace Engine {

struct VideoFormat {
    Int2 size{1280, 720};
    int frameRate = 30;
    int quality = 44;  ///< From 0 to 63.
};

/// An Ogg Theora file of the pictures that `paint` gives for each frame in turn. Empty if the format is impossible.
std::string EncodeVideo(const VideoFormat& format, int frameCount, const std::function<Image(int frame)>& paint);

}  // namespace Engine
