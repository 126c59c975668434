#ifndef QUENVAR_TESTS_SCOPEDENVIRONMENT_H
#define QUENVAR_TESTS_SCOPEDENVIRONMENT_H

#include <optional>
#include <string>

// Sets (or, without a value, removes) one environment variable for the life
// of the object and puts the old state back afterwards, also when a failed
// assertion ends the test early.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Changes the value again; the destructor still restores the original.
    void Set(const std::optional<std::string>& value) const;

private:
    std::string name_;
    std::optional<std::string> original_;
};

#endif
