/*
 * Loads badge pictures on demand, with one slot and one flag per colour. Until SetFolder has given
 * a folder, requests return null; calling it again forgets the loaded pictures and the failures.
 */
#include "content/ColorSymbolCollection.h"

#include <string>

#include "content/loader/ImageFile.h"

void ColorSymbolCollection::SetFolder(const std::filesystem::path& folder_, engine::Log* log_) {
    folder = folder_;
    log = log_;
    symbols = {};
    tried = {};
}

engine::TexturePtr ColorSymbolCollection::GetSymbol(PenColor color) {
    const int index = static_cast<int>(color);
    if (index <= 0 || index >= PenColorCount || folder.empty()) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    if (!tried[i]) {
        // Set before loading, so a failed file is not read again.
        tried[i] = true;
        const std::filesystem::path file = folder / (PenColorName(color) + ".png");
        std::string error;
        symbols[i] = LoadPng(file, &error);
        if (!symbols[i] && log) log->Error(file.string() + ": " + error + " (no symbol for this colour)");
    }
    return symbols[i];
}
