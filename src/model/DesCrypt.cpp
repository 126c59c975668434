#include "model/DesCrypt.h"

#include <crypt.h>

#include <memory>

std::string DesCrypt(const std::string& key, const char salt[2])
{
    const char setting[3] = {salt[0], salt[1] != '\0' ? salt[1] : salt[0], '\0'};
    // crypt_r keeps its state in the caller's buffer, not a static one.
    auto data = std::make_unique<crypt_data>();
    // Only the first eight bytes count, and crypt_r refuses a key of 512
    // bytes or more: it is handed no more than those eight.
    const std::string counted = key.substr(0, 8);
    const char* hash = crypt_r(counted.c_str(), setting, data.get());
    if (hash == nullptr || hash[0] == '*')
        return std::string();
    const std::string result = hash;
    return result.size() == 13 ? result : std::string();
}
