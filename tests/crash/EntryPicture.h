#ifndef QUENVAR_TESTS_CRASH_ENTRYPICTURE_H
#define QUENVAR_TESTS_CRASH_ENTRYPICTURE_H

#include "../support/PictureHeaders.h"

#include <string>

// The bytes of the picture that the crash test's saver gives version
// `version` of entry `id`: a small picture, then bytes that name
// the save that wrote them, so a record that names a picture of another
// save is seen.
inline std::string EntryPictureBytes(long id, int version)
{
    return PngPicture(16, 16) + "picture of entry " + std::to_string(id) + " version " + std::to_string(version);
}

#endif
