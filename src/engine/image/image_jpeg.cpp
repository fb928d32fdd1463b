/*
 * Converts between JPEG bytes and images through libjpeg, whose errors jump back into `Attempt`
 * and come out as an empty result. Objects with destructors and the cleanup stay outside the
 * attempted steps, so they are released on success and failure alike. Both directions go row by
 * row and flip the picture, since JPEG starts at the top.
 */
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "engine/base/finally.h"
#include "engine/image/image.h"

namespace Engine {
namespace {

/// Turns libjpeg's errors, which by default end the program, into a failed attempt. So too its warnings: it would
/// paint the missing part of a file that is cut short grey.
class JpegErrors : public jpeg_error_mgr {
public:
    // The standard handlers are filled in first, as that call would overwrite the two replaced
    // here.
    JpegErrors() {
        jpeg_std_error(this);
        // libjpeg expects this handler never to return. The jump lands in `Attempt`, so library
        // calls that can fail belong inside one.
        error_exit = [](j_common_ptr jpeg) { std::longjmp(static_cast<JpegErrors*>(jpeg->err)->escape, 1); };
        emit_message = [](j_common_ptr jpeg, int level) {
            // Negative levels are warnings about damaged data; the others are mere trace messages.
            if (level < 0) jpeg->err->error_exit(jpeg);
        };
    }

    /// `steps` may be left by a jump, so it must hold nothing that has a destructor.
    template <class Steps>
    bool Attempt(const Steps& steps) {
        // `setjmp` gives 0 when it is first called and 1 after a jump.
        if (setjmp(escape)) return false;
        steps();
        return true;
    }

private:
    std::jmp_buf escape;
};

// In an image 4 high, row 0 from the top is stored row 3. The cast only satisfies libjpeg's type;
// the encoder just reads through it.
JSAMPROW RowFromTop(const Image& image, JDIMENSION row) {
    const Pixel& first = image.Pixels()[(image.Height() - 1 - row) * image.Width()];
    return const_cast<JSAMPROW>(&first.r);
}

}  // namespace

std::optional<Image> Image::DecodeJpeg(std::string_view bytes, int maxSide) {
    JpegErrors errors;
    // The remaining fields start at zero, so destroying the struct works even if creating it
    // failed.
    jpeg_decompress_struct jpeg{.err = &errors};
    const Finally release([&] { jpeg_destroy_decompress(&jpeg); });
    const bool hasHeader = errors.Attempt([&] {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg, TRUE);
    });
    // The size is checked before memory is set aside for the pixels. The image is then made
    // between the two attempts, as a jump must not skip its destructor.
    if (!hasHeader || std::max(jpeg.image_width, jpeg.image_height) > static_cast<JDIMENSION>(maxSide)) return {};

    Image image(static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height));
    const bool whole = errors.Attempt([&] {
        // Reading the header sets a default here, so this has to come after it. The format matches
        // `Pixel` byte for byte.
        jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        while (jpeg.output_scanline < jpeg.output_height) {
            JSAMPROW row = RowFromTop(image, jpeg.output_scanline);
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
    });
    return whole ? std::optional(std::move(image)) : std::nullopt;
}

std::string Image::EncodeJpeg(int quality) const {
    JpegErrors errors;
    jpeg_compress_struct jpeg{.err = &errors};
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    const Finally release([&] {
        jpeg_destroy_compress(&jpeg);
        std::free(bytes);
    });
    const bool whole = errors.Attempt([&] {
        jpeg_create_compress(&jpeg);
        // libjpeg allocates the buffer and may replace it as it grows, so it gets the addresses of
        // both variables; `release` frees the result.
        jpeg_mem_dest(&jpeg, &bytes, &length);
        jpeg.image_width = size.x;
        jpeg.image_height = size.y;
        jpeg.input_components = sizeof(Pixel);
        jpeg.in_color_space = JCS_EXT_RGBA;
        // The defaults depend on the input colour space, and would undo a quality set earlier.
        jpeg_set_defaults(&jpeg);
        jpeg_set_quality(&jpeg, quality, TRUE);
        jpeg_start_compress(&jpeg, TRUE);
        while (jpeg.next_scanline < jpeg.image_height) {
            JSAMPROW row = RowFromTop(*this, jpeg.next_scanline);
            jpeg_write_scanlines(&jpeg, &row, 1);
        }
        // This writes out the last data and sets the final `bytes` and `length`.
        jpeg_finish_compress(&jpeg);
    });
    return whole ? std::string(reinterpret_cast<const char*>(bytes), length) : std::string();
}

}  // namespace Engine
