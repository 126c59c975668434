#ifndef QUENVAR_TESTS_TOOLKITLOCALE_H
#define QUENVAR_TESTS_TOOLKITLOCALE_H

#include <clocale>
#include <libintl.h>
#include <string>

// Puts the C library's locale back after a test that changes it, as the
// other tests of the program expect it.
class KeptLocale {
public:
    KeptLocale() : ctype_(Now(LC_CTYPE)), messages_(Now(LC_MESSAGES)), time_(Now(LC_TIME)) {}
    ~KeptLocale()
    {
        std::setlocale(LC_CTYPE, ctype_.c_str());
        std::setlocale(LC_MESSAGES, messages_.c_str());
        std::setlocale(LC_TIME, time_.c_str());
    }
    KeptLocale(const KeptLocale&) = delete;
    KeptLocale& operator=(const KeptLocale&) = delete;

private:
    static std::string Now(int category) { return std::setlocale(category, nullptr); }

    std::string ctype_;
    std::string messages_;
    std::string time_;
};

// A text of GTK's own catalog, as its dialogs look it up.
inline std::string ToolkitText(const char* text)
{
    bind_textdomain_codeset("gtk30", "UTF-8");
    return dgettext("gtk30", text);
}

#endif
