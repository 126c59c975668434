// The diary record line: building it from an entry's field lines, and
// reading its fields by name in the current layout and the four older ones.
#include "model/Config.h"

#include "model/EntryFieldKeys.h"
#include "model/FieldMarks.h"
#include "model/FieldText.h"
#include "model/Simd.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace {

using EntryFieldKeys::FieldCount;
using EntryFieldKeys::Keys;
using FieldMarks::FieldEnd;
using FieldMarks::KeywordEnd;
using FieldMarks::LineBreak;

using EntryFieldKeys::LayoutFieldEnd;

// Every layout, "5" and the older ones, keeps the time as this field.
const int TimeField = 2;

// Where the older layouts keep each field, in the order of the entry's
// fields and then the layout's own (EntryFieldKeys::Field, LayoutField);
// columns are layouts "4", "3", "2" and "1". Negative entries are fixed
// answers.
const int NoField = -1;     // answered with an empty text
const int FalseField = -2;  // answered with "False"
const int OldFields[LayoutFieldEnd][4] = {
    {1, 1, 1, 1},                                      // id
    {TimeField, TimeField, TimeField, TimeField},      // time
    {3, 3, 3, 3},                                      // weather
    {NoField, NoField, NoField, NoField},              // theme
    {4, 4, 4, 4},                                      // diary
    {8, 8, 8, NoField},                                // key
    {5, 5, 5, 5},                                      // position
    {6, 6, 6, 6},                                      // image
    {11, 6, 6, 6},                                     // imageorg
    {9, 9, NoField, NoField},                          // hyperlink
    {0, 0, 0, 0},                                      // format
    {7, 7, 7, 7},                                      // title
    {10, FalseField, FalseField, FalseField},          // linkphoto
};

// The names of the layout's own fields, as the record line's names of the
// entry's fields stand in EntryFieldKeys::Keys. Wide literals: a wxString
// compares with those as they stand, but converts a narrow literal through
// the C library each time.
const std::wstring_view LayoutNames[LayoutFieldEnd - FieldCount] = {L"format", L"title", L"linkphoto"};

// The field read by `name`; LayoutFieldEnd for a name no layout has.
int FieldByName(std::wstring_view name)
{
    for (int i = 0; i < FieldCount; ++i)
        if (name == Keys[i].recordName)
            return i;
    for (int i = FieldCount; i < LayoutFieldEnd; ++i)
        if (name == LayoutNames[i - FieldCount])
            return i;
    return LayoutFieldEnd;
}

// Hands the value to `out` as a field: runs of its text as they stand
// (a std::wstring_view) and the marks put between them (a wchar_t). The
// diary keeps its line breaks as U+0008; every other field is one line.
// U+0007 would end the field early, so no field may hold it. The runs
// between those few characters go whole: an import builds a record for
// every entry.
template <class Out>
void PutFieldValue(std::wstring_view value, bool multiLine, Out& out)
{
    const auto special = [](wchar_t c) { return c == FieldEnd || c == '\r' || c == '\n'; };
    size_t i = 0;
    while (i < value.length()) {
        size_t run = i;
        while (run < value.length() && !special(value[run]))
            ++run;
        out(value.substr(i, run - i));
        if (run == value.length())
            break;
        const wchar_t c = value[run];
        if (c != FieldEnd && multiLine && !(c == '\r' && run + 1 < value.length() && value[run + 1] == '\n'))
            out(static_cast<wchar_t>(LineBreak));
        i = run + 1;
    }
}

// The record line of the values, handed to `out` as PutFieldValue does.
template <class Out>
void PutRecord(const std::wstring_view (&values)[FieldCount], Out& out)
{
    out(L'5');
    out(static_cast<wchar_t>(FieldEnd));
    for (int k = 0; k < FieldCount; ++k) {
        PutFieldValue(values[k], k == EntryFieldKeys::Diary, out);
        out(static_cast<wchar_t>(FieldEnd));
    }
    out(L'\n');
}

// For each field, the value of the last field line that gives it. A key
// counts only at the start of its line, so a diary text that quotes a key
// is stored as written. The lines are read in place.
void TakeFieldValues(const wxArrayString& entryFieldLines, std::wstring_view (&values)[FieldCount])
{
    for (const wxString& line : entryFieldLines) {
        const std::wstring_view text(line.wc_str(), line.length());
        for (int k = 0; k < FieldCount; ++k) {
            // The keys share their start: their last letter tells most apart.
            const std::wstring_view key = EntryFieldKeys::Keys[k].key;
            if (text.size() >= key.size() && text[key.size() - 2] == key[key.size() - 2] &&
                text.substr(0, key.size()) == key) {
                values[k] = text.substr(key.size());
                break;
            }
        }
    }
}

wxString RecordOf(const std::wstring_view (&values)[FieldCount])
{
    size_t length = 3;  // the layout, its separator and the line end
    for (const std::wstring_view value : values)
        length += value.length() + 1;
    wxString record;
    record.reserve(length);
    struct Append {
        wxString& record;
        void operator()(std::wstring_view run) { record.append(run.data(), run.size()); }
        void operator()(wchar_t mark) { record += mark; }
    } append{record};
    PutRecord(values, append);
    return record;
}

std::uint64_t RecordBytesOf(const std::wstring_view (&values)[FieldCount])
{
    struct Count {
        std::uint64_t bytes = 0;
        void operator()(std::wstring_view run) { bytes += TextCodec::Utf8Length(run); }
        void operator()(wchar_t) { ++bytes; }  // every mark is ASCII
    } count;
    PutRecord(values, count);
    return count.bytes;
}

}  // namespace

wxString Config::BuildRecordLine(const wxArrayString& entryFieldLines) const
{
    return BuildRecordLine(entryFieldLines, {});
}

wxString Config::BuildRecordLine(const wxArrayString& entryFieldLines, std::initializer_list<GivenField> later) const
{
    std::wstring_view values[FieldCount];
    TakeFieldValues(entryFieldLines, values);
    for (const GivenField& given : later)
        values[given.field] = std::wstring_view(given.value.wc_str(), given.value.length());
    return RecordOf(values);
}

std::uint64_t Config::RecordBytes(const wxArrayString& entryFieldLines, std::initializer_list<GivenField> later) const
{
    std::wstring_view values[FieldCount];
    TakeFieldValues(entryFieldLines, values);
    for (const GivenField& given : later)
        values[given.field] = std::wstring_view(given.value.wc_str(), given.value.length());
    return RecordBytesOf(values);
}

namespace {

// Where the field that starts at `from` ends: at its U+0007, or at `end`.
// The fields before the diary text are a few characters long, where a plain
// loop costs less than a library call; a longer field goes to wmemchr (or
// memchr). A line still in its UTF-8 bytes is looked through sixteen bytes
// at a time first: searches read the short fields of every entry.
template <class Char>
const Char* FieldEndFrom(const Char* from, const Char* end)
{
    const Char fieldEnd = static_cast<Char>(FieldEnd);
    const Char* const near = from + std::min<std::ptrdiff_t>(end - from, 32);
#if defined(QUENVAR_SSE2)
    if constexpr (sizeof(Char) == 1) {
        const __m128i mark = _mm_set1_epi8(static_cast<char>(FieldEnd));
        for (; near - from >= 16; from += 16) {
            const unsigned hits = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), mark)));
            if (hits != 0)
                return from + __builtin_ctz(hits);
        }
    }
#endif
    for (; from != near; ++from)
        if (*from == fieldEnd)
            return from;
    const Char* const found =
        from == end ? nullptr : std::char_traits<Char>::find(from, static_cast<size_t>(end - from), fieldEnd);
    return found ? found : end;
}

// Where field `index` of the line starts, as GetField cuts it; npos when
// the line has fewer fields.
template <class Char>
size_t FieldStart(std::basic_string_view<Char> line, int index)
{
    const Char* const text = line.data();
    const Char* const end = text + line.size();
    const Char* at = text;
    for (int field = 0; field < index; ++field) {
        at = FieldEndFrom(at, end);
        if (at == end)
            return line.npos;
        ++at;
    }
    return static_cast<size_t>(at - text);
}

// The length of the field that starts at `start`: up to its U+0007, or to
// the end of a line that lacks it.
template <class Char>
size_t FieldLength(std::basic_string_view<Char> line, size_t start)
{
    const Char* const text = line.data();
    return static_cast<size_t>(FieldEndFrom(text + start, text + line.size()) - (text + start));
}

// Which column of OldFields layout `format` ("4" to "1") uses; -1 for none.
template <class Char>
int OldColumn(std::basic_string_view<Char> format)
{
    if (format.size() != 1 || format[0] < '1' || format[0] > '4')
        return -1;
    return '4' - format[0];
}

}  // namespace

namespace {

template <class Char>
bool IsOne(std::basic_string_view<Char> text, Char c)
{
    return text.size() == 1 && text[0] == c;
}

// True with where field `wanted` (a Field or LayoutField; LayoutFieldEnd
// for none) starts in the line (npos when there is no such field); false
// with `computed` holding the answer when the layout answers with a fixed
// or rewritten text. This runs for every entry: the current layout goes
// straight to the field's place.
template <class Char, class Text>
bool FindRecordField(std::basic_string_view<Char> line, int wanted, size_t& start, Text& computed)
{
    start = line.npos;
    const std::basic_string_view<Char> format = line.substr(0, FieldLength(line, 0));
    if (IsOne(format, Char('5'))) {
        // The entry's fields follow the layout in field 0.
        if (wanted < FieldCount)
            start = FieldStart(line, wanted + 1);
        else if (wanted == EntryFieldKeys::Format)
            start = 0;
        else if (wanted != LayoutFieldEnd) {
            computed = wanted == EntryFieldKeys::Title ? "L" : "True";
            return false;
        }
        return true;
    }
    const int column = OldColumn(format);
    if (column < 0 || wanted == LayoutFieldEnd)
        return true;
    const int index = OldFields[wanted][column];
    if (index == FalseField) {
        computed = "False";
        return false;
    }
    if (index != NoField)
        start = FieldStart(line, index);
    // Older layouts may write the id as "ID:57": the id is what stands
    // between the first ":" and the next.
    if (wanted == EntryFieldKeys::Id && start != line.npos) {
        const std::basic_string_view<Char> id = line.substr(start, FieldLength(line, start));
        const Char prefix[] = {'I', 'D', ':'};
        if (id.find(std::basic_string_view<Char>(prefix, 3)) != id.npos) {
            const std::basic_string_view<Char> rest = id.substr(id.find(Char(':')) + 1);
            const std::basic_string_view<Char> value = rest.substr(0, rest.find(Char(':')));
            computed = Text(value.data(), value.size());
            return false;
        }
    }
    return true;
}

std::wstring_view ViewOf(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.length());
}

std::string_view ViewOf(const std::string& text)
{
    return text;
}

// The field as a view into the line, or into `computed`.
template <class Char, class Text>
std::basic_string_view<Char> ViewField(std::basic_string_view<Char> line, int field, Text& computed)
{
    size_t start = 0;
    if (!FindRecordField(line, field, start, computed))
        return ViewOf(computed);
    if (start == line.npos)
        return line.substr(0, 0);
    return line.substr(start, FieldLength(line, start));
}

}  // namespace

std::string_view Config::ViewRecordTime(std::string_view recordLine)
{
    const std::string_view format = recordLine.substr(0, FieldLength(recordLine, 0));
    if (format != "5" && OldColumn(format) < 0)
        return std::string_view();
    const size_t start = FieldStart(recordLine, TimeField);
    return start == recordLine.npos ? std::string_view() : recordLine.substr(start, FieldLength(recordLine, start));
}

std::wstring_view Config::ViewRecordField(const wxString& recordLine, const wxString& name, wxString& computed) const
{
    return ViewField(ViewOf(recordLine), FieldByName(ViewOf(name)), computed);
}

std::string_view Config::ViewRecordField(std::string_view recordLine, const wxString& name, std::string& computed)
{
    return ViewField(recordLine, FieldByName(ViewOf(name)), computed);
}

std::wstring_view Config::ViewRecordField(const wxString& recordLine, EntryFieldKeys::Field field,
                                          wxString& computed) const
{
    return ViewField(ViewOf(recordLine), field, computed);
}

std::string_view Config::ViewRecordField(std::string_view recordLine, EntryFieldKeys::Field field,
                                         std::string& computed)
{
    return ViewField(recordLine, field, computed);
}

namespace {

wxString CopyOfField(const wxString& recordLine, int field)
{
    wxString computed;
    const std::wstring_view value = ViewField(ViewOf(recordLine), field, computed);
    return wxString(value.data(), value.size());
}

// The keywords' U+000B as ",", the diary's U+0008 as "\n".
wxString ShownText(wxString value, int field)
{
    if (field == EntryFieldKeys::Diary)
        return FieldText::DecodeLineBreaks(value);
    if (field == EntryFieldKeys::Keyword)
        value.Replace(wxString(KeywordEnd), ",");
    return value;
}

}  // namespace

wxString Config::GetRecordField(const wxString& recordLine, const wxString& name) const
{
    return CopyOfField(recordLine, FieldByName(ViewOf(name)));
}

wxString Config::GetRecordField(const wxString& recordLine, EntryFieldKeys::Field field) const
{
    return CopyOfField(recordLine, field);
}

wxString Config::GetRecordField(const wxString& recordLine, EntryFieldKeys::LayoutField field) const
{
    return CopyOfField(recordLine, field);
}

wxString Config::GetRecordFieldText(const wxString& recordLine, const wxString& name) const
{
    const int field = FieldByName(ViewOf(name));
    return ShownText(CopyOfField(recordLine, field), field);
}

wxString Config::GetRecordFieldText(const wxString& recordLine, EntryFieldKeys::Field field) const
{
    return ShownText(CopyOfField(recordLine, field), field);
}

void Config::ViewRecordFields(const wxString& recordLine, std::wstring_view (&fields)[FieldCount],
                              wxString (&computed)[FieldCount]) const
{
    const std::wstring_view line = ViewOf(recordLine);
    size_t end = FieldLength(line, 0);
    if (!IsOne(line.substr(0, end), L'5')) {
        for (int field = 0; field < FieldCount; ++field)
            fields[field] = ViewField(line, field, computed[field]);
        return;
    }
    // The current layout: one pass over its fields, which stand in order
    // after the layout's own. A line cut short lacks the fields after its
    // last U+0007.
    for (std::wstring_view& field : fields) {
        if (end == line.size()) {
            field = line.substr(end);
            continue;
        }
        const size_t start = end + 1;
        end = start + FieldLength(line, start);
        field = line.substr(start, end - start);
    }
}
