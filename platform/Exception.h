// The base of every error the program raises.
#pragma once

#include <stdexcept>
#include <string>

// Message() is what the error display shows, kept whole even where the text holds a NUL character.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), FMessage(message) {}
    const std::string& Message() const { return FMessage; }

private:
    std::string FMessage;
};
