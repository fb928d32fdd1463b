#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/image/image.h"

struct _TTF_Font;

namespace Bake {

using namespace Engine;

/// An open font file. The library behind it is not made for threads, so a second one waits until the first is gone.
class Typeface {
public:
    /// The pixels in an em of what it draws and measures.
    static constexpr int kEm = 256;

    struct Drawing {
        Image image;  ///< Its opacity is the letter's.
        Int2 pen;     ///< On the baseline.
    };

    /// The bytes must outlast it.
    explicit Typeface(const std::string& bytes);
    ~Typeface();

    bool IsOpen() const { return font != nullptr; }
    bool Has(char16_t code) const;
    Drawing Draw(char16_t code) const;
    /// How far the pen moves over the text, with kerning.
    int Advance(const std::u16string& text) const;

private:
    int WidthBetweenBars(const std::u16string& text) const;

    static inline std::mutex library;

    std::lock_guard<std::mutex> turn{library};
    _TTF_Font* font = nullptr;
};

}  // namespace Bake
