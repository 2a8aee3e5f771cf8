#pragma once
// Errors carry the text that the default error box shows.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::u16string message);
    const std::u16string& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    std::u16string FMessage;
    std::string FUtf8;
};

// A cancellation that is never shown to the user.
class EAbort : public Exception {
public:
    EAbort();
};

// A text that cannot be converted or formatted as asked.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Raises the silent cancellation.
[[noreturn]] void Abort();
