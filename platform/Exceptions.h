#pragma once
// The error classes of the game. Every failure is an exception carrying the text
// that the top-level handler shows to the player.

#include <stdexcept>
#include <string>

// Base of every error the game raises on purpose.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A file that cannot be opened ("Cannot open file %s").
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// Could not create or write a file.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// A picture file that is not a valid bitmap ("Bitmap image is not valid").
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// An object asked to copy from something of the wrong kind.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Assign from an object of another class.
class EAssignError : public Exception {
public:
    using Exception::Exception;
};

// An operation on an object that cannot take it (a wrong owner, say).
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A truncated, oversized or garbled stream.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};

// The card table's own failures: card sets that cannot be found or loaded.
class ECardTableError : public Exception {
public:
    using Exception::Exception;
};

// Formats a message with one %s or %d the way the texts of the game are written.
std::string FormatMessage(const std::string& pattern, const std::string& argument);
