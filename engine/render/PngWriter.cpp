#include "engine/render/PngWriter.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

namespace {

struct Output {
    std::FILE* file = nullptr;
    int error = 0;  // errno of the first failed write or flush
    char message[200] = {};
};

void OnError(png_structp png, png_const_charp message) {
    auto* out = static_cast<Output*>(png_get_error_ptr(png));
    if (!out->message[0]) std::snprintf(out->message, sizeof out->message, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, size, out->file) != size) {
        out->error = errno ? errno : EIO;
        png_error(png, "write failed");
    }
}

void OnFlush(png_structp png) {
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    if (std::fflush(out->file) != 0) {
        out->error = errno ? errno : EIO;
        png_error(png, "write failed");
    }
}

// Plain data only between setjmp and a longjmp back to it: nothing here needs a destructor run.
bool Encode(Output& out, png_bytep* rows, png_uint_32 width, png_uint_32 height, int compression) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(out.message, sizeof out.message, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, OnWrite, OnFlush);
    if (compression >= 0) png_set_compression_level(png, compression);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Writes the whole picture to `target`; on failure `error` says why and what is left there is the caller's
// to remove.
bool WriteFile(const std::filesystem::path& target, png_bytep* rows, png_uint_32 width, png_uint_32 height,
               int compression, std::string& error) {
    Output out;
    out.file = std::fopen(target.c_str(), "wb");
    if (!out.file) {
        error = std::strerror(errno);
        return false;
    }
    const bool encoded = Encode(out, rows, width, height, compression);
    // The close writes what the stream still holds: a full disk often shows only here.
    errno = 0;
    const bool closed = std::fclose(out.file) == 0;
    if (!closed && !out.error) out.error = errno ? errno : EIO;
    if (encoded && closed) return true;
    error = out.error ? std::string(std::strerror(out.error)) : std::string(out.message);
    return false;
}

}  // namespace

bool WritePng(const Texture& texture, const std::filesystem::path& file, std::string& error,
              int compression) {
    // Only into a folder that is there: a mistyped path must not leave folders behind.
    std::error_code ec;
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec)) {
        error = "cannot write " + file.string() + ": no such folder " + file.parent_path().string();
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
    std::vector<png_bytep> rows(static_cast<std::size_t>(texture.Height()));
    for (int y = 0; y < texture.Height(); ++y)
        rows[static_cast<std::size_t>(texture.Height() - 1 - y)] =
            const_cast<png_bytep>(texture.Data() + static_cast<std::size_t>(y) * rowBytes);
    const auto width = static_cast<png_uint_32>(texture.Width());
    const auto height = static_cast<png_uint_32>(texture.Height());

    // A device or the like is only written to; it cannot be replaced by a rename.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        if (WriteFile(file, rows.data(), width, height, compression, error)) return true;
        error = "cannot write " + file.string() + " (" + error + ")";
        return false;
    }
    // Beside the file, so the rename stays on one file system; named per process, so two writers of one
    // name do not share a half file.
    std::filesystem::path part = file;
    part += ".part-" + std::to_string(static_cast<long long>(::getpid()));
    std::string why;
    bool written = WriteFile(part, rows.data(), width, height, compression, why);
    if (written) {
        std::filesystem::rename(part, file, ec);
        if (ec) {
            why = ec.message();
            written = false;
        }
    }
    if (written) return true;
    error = "cannot write " + file.string() + " (" + why + ")";
    std::filesystem::remove(part, ec);
    return false;
}

}  // namespace engine
