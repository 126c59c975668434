#ifndef QUENVAR_MODEL_DESCRYPT_H
#define QUENVAR_MODEL_DESCRYPT_H

#include <string>

// The traditional DES-based crypt(3) password hash: the first eight bytes of
// `key` (up to a NUL), seven bits of each, perturbed by the two `salt`
// characters. Gives the 13-character hash, or an empty text when the system
// refuses (for example a salt outside the crypt alphabet), so that a failure
// token can never be stored or matched as a hash.
std::string DesCrypt(const std::string& key, const char salt[2]);

#endif
