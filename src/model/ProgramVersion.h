#ifndef QUENVAR_MODEL_PROGRAMVERSION_H
#define QUENVAR_MODEL_PROGRAMVERSION_H

// The program's version, handed in by the build (project VERSION in
// CMakeLists.txt), its one home.
namespace ProgramVersion {

// As the About page shows it, e.g. "4.1.0".
constexpr const char* Text = QUENVAR_VERSION;
// As the settings file keeps it (GEN_VERSION), e.g. "4.001.000".
constexpr const char* SettingsText = QUENVAR_SETTINGS_VERSION;

}  // namespace ProgramVersion

#endif
