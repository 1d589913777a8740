// Writes the game's manual page at build time from its authored text and the option table, so the page
// lists exactly the options the program takes: quillory_manpage <page template> <output>.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/platform/ManPage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <page template> <output>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream page;
    page << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "quillory_manpage: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string error;
    const std::string text = quillory::ManPage(page.str(), error);
    if (text.empty()) {
        std::fprintf(stderr, "quillory_manpage: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "quillory_manpage: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
