// Draws the last frame's screen into a PNG picture (libpng).
#include "screen_png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// Writes the RGB buffer through libpng's simplified API. A row stride of 0 lets libpng take width
// times 3.
bool WritePng(const ScreenPicture& picture, const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    std::string problem;
    if (!png_image_write_to_stdio(&image, file, 0, picture.rgb.data(), 0, nullptr)) problem = image.message;
    // The write, flush and close each run in turn, but only the first problem is kept for the
    // message.
    if (std::fflush(file) != 0 && problem.empty()) problem = std::strerror(errno);
    if (std::fclose(file) != 0 && problem.empty()) problem = std::strerror(errno);
    // This frees libpng's internal state whether or not the write succeeded.
    png_image_free(&image);
    if (problem.empty()) return true;

    error = "cannot write " + path + ": " + problem;
    // A failed write can leave a partial file, so it is deleted.
    std::remove(path.c_str());
    return false;
}

bool WriteScreenPng(const sim::Game& game, const std::string& path, std::string& error) {
    ScreenPicture picture;
    // The && short-circuits, so no file is opened when drawing fails; error then holds
    // RenderScreen's text.
    return RenderScreen(game, kScreenFontPath, picture, error) && WritePng(picture, path, error);
}
