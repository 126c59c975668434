/*
 * Recognises a commit's files by name alone, measuring a temporary's mark and tail from the end.
 */
#include "model/CommitFileNames.h"

#include <algorithm>
#include <cctype>

namespace CommitFileNames {

bool IsCommitFile(const std::string& name)
{
    if (name == Record)
        return true;
    const std::string mark = ".commit";
    const size_t unique = 6;
    // The shortest temporary has 15 characters, as ".a.commitAb12Cd"; this also keeps the
    // subtraction below from wrapping.
    if (name.size() < 2 + mark.size() + unique || name[0] != '.')
        return false;
    const size_t at = name.size() - unique - mark.size();
    return name.compare(at, mark.size(), mark) == 0 &&
           std::all_of(name.end() - unique, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace CommitFileNames
