#ifndef QUENVAR_MODEL_COMMITFILENAMES_H
#define QUENVAR_MODEL_COMMITFILENAMES_H

#include <string>

// The files a diary's commit leaves in the diary while it runs: its record
// in the diary folder and its temporary files beside their targets. Only a
// commit of this diary makes them, so nothing brings such a file in from
// elsewhere (a restore leaves them out of the archive's copy).
namespace CommitFileNames {

inline constexpr char Record[] = ".quenvar-commit";

// Whether a file's name (without its folder) is the record's or has a
// commit temporary's form: "." + the target's name + ".commit" + six
// letters or digits.
bool IsCommitFile(const std::string& name);

}  // namespace CommitFileNames

#endif
