/*
 * Replaces one placeholder: the first %s, or the first %d when no %s exists. Without either, the
 * pattern returns unchanged.
 */
#include "platform/Exceptions.h"

std::string FormatMessage(const std::string& pattern, const std::string& argument) {
    for (const char* placeholder : {"%s", "%d"}) {
        const auto at = pattern.find(placeholder);
        if (at != std::string::npos) {
            std::string result = pattern;
            result.replace(at, 2, argument);
            return result;
        }
    }
    return pattern;
}
