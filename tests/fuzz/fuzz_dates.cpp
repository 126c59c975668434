// Date and time texts as the editor, the record time field and the search
// dialogs hand them to the parsers, then formatted back.
#include "FuzzDiary.h"

#include "model/Function.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = FuzzDiary::TextOf(std::string(reinterpret_cast<const char*>(data), size));
    const Function function;

    function.GetDatePart(text);
    function.CountFields(text, "/");
    for (int index = -1; index < 5; ++index)
        function.GetField(text, " ", index);

    wxDateTime date;
    if (function.ParseDate(text, date)) {
        FUZZ_CHECK(date.IsValid());
        long number = 0;
        FUZZ_CHECK(function.ParseDateNumber(text, number));
        FUZZ_CHECK(number >= 15000101 && number <= 30001231);
    }

    wxDateTime parsed;
    const bool ok = function.TryParseDateTime(text, parsed);
    FUZZ_CHECK(function.ToDateTime(text).IsValid() == ok);
    if (ok) {
        for (const char* language : {"ja_JP", "en_GB", "en_US", ""}) {
            FUZZ_CHECK(!function.FormatLocalDate(parsed, language).empty());
            FUZZ_CHECK(!function.FormatLocalDateTime(parsed, language).empty());
        }
    }

    // What the editor stores must read back as the same moment and stay as
    // it is when normalised again.
    const wxString stored = function.NormaliseRecordTime(text);
    FUZZ_CHECK(stored.empty() != ok);
    if (!stored.empty()) {
        wxDateTime again;
        FUZZ_CHECK(function.ParseDateTime(stored, again));
        FUZZ_CHECK(again == parsed);
        FUZZ_CHECK(function.NormaliseRecordTime(stored) == stored);
        FUZZ_CHECK(!function.GetDatePart(stored).empty());
    }

    function.GetWeekdayName(text);
    function.GetMonthName(text);
    return 0;
}
