/*
 * Reads the variable's state before the first Set, so that the destructor can pass it, unset
 * included, through the same Set that makes every change.
 */
#include "support/ScopedEnvironment.h"

#include <cstdlib>

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name))
{
    if (const char* old = std::getenv(name_.c_str()))
        original_ = old;
    Set(value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    Set(original_);
}

void ScopedEnvironment::Set(const std::optional<std::string>& value) const
{
    if (value)
        ::setenv(name_.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}
