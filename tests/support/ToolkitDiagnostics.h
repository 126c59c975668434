#ifndef QUENVAR_TESTS_TOOLKITDIAGNOSTICS_H
#define QUENVAR_TESTS_TOOLKITDIAGNOSTICS_H

#include <string>
#include <vector>

// Catches what GTK and GLib print while it lives. Their warnings and
// criticals go to stderr and nowhere else (no wx log, no assertion), so
// stderr goes to a file of its own meanwhile; all of it is passed on to
// the real stderr when the catch ends.
class ToolkitDiagnostics {
public:
    ToolkitDiagnostics();
    ~ToolkitDiagnostics();
    ToolkitDiagnostics(const ToolkitDiagnostics&) = delete;
    ToolkitDiagnostics& operator=(const ToolkitDiagnostics&) = delete;

    // The warning and critical lines printed so far.
    std::vector<std::string> Warnings() const;

private:
    int savedStderr_ = -1;
    int capture_ = -1;
};

#endif
