#pragma once
#include <stdexcept>
#include <string>

// Bad content: names the file and the field, so whoever authored it can find the fault.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(file + (field.empty() ? "" : ": " + field) + ": " + problem) {}
};
