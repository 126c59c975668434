#include "services/ImportReader.h"

#include "services/ExportFormat.h"
#include "services/ImportTime.h"
#include "model/SafeFile.h"
#include "model/TextCodec.h"
#include "services/Index.h"
#include "services/WeatherTable.h"

#include <wx/intl.h>

#include <wx/filename.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The part of a template line that names what the file holds there.
bool Holds(const wxString& templatePart, ExportFormat::Placeholder placeholder)
{
    return templatePart.Contains(ExportFormat::PlaceholderText(placeholder));
}

wxString TooLarge(const wxString& path, size_t largestBytes)
{
    // TRANSLATORS: %s is the path of the file to import, %d the largest size in megabytes.
    return wxString::Format(_("%s is too large to import (more than %d MB). Split it into smaller files."), path,
                            static_cast<int>(largestBytes >> 20));
}

// Plain UTF-8 from `from` on split into lines as TextCodec::DecodeLines
// splits them. The line ends are taken out in place and the lines keep the
// file's own buffer, so a large file is held once.
void SplitPlainLines(std::string& bytes, size_t from, RecordLines& lines)
{
    std::vector<size_t> ends;
    ends.reserve(static_cast<size_t>(std::count(bytes.begin() + from, bytes.end(), '\n')) + 1);
    char* const data = bytes.data();
    size_t kept = 0;
    for (size_t start = from;;) {
        const void* lineFeed = std::memchr(data + start, '\n', bytes.size() - start);
        size_t end = lineFeed ? static_cast<const char*>(lineFeed) - data : bytes.size();
        if (const void* carriageReturn = std::memchr(data + start, '\r', end - start))
            end = static_cast<const char*>(carriageReturn) - data;
        std::memmove(data + kept, data + start, end - start);
        kept += end - start;
        ends.push_back(kept);
        if (end == bytes.size())
            break;
        start = end + (data[end] == '\r' && end + 1 < bytes.size() && data[end + 1] == '\n' ? 2 : 1);
    }
    bytes.resize(kept);
    lines.Adopt(std::move(bytes), std::move(ends));
}

}  // namespace

ImportReader::ImportReader(const RecordLines& lines, const wxString& format) : lines_(lines)
{
    // Files of either language read back: the weather names are a closed
    // set, which is how a list line finds a name that holds its separator.
    const Index index;
    weathers_ = WeatherTable::NamesOfBothLanguages(index.localeFolder + index.separatorText + "en");
    for (const WeatherTable::Name& name : weathers_)
        weatherNames_.Add(name.text);
    if (format == ExportFormat::RecordFormat) {
        kind_ = Kind::Record;
        return;
    }
    if (format == ExportFormat::Xml || format == ExportFormat::Html || !ExportFormat::IsKnown(format))
        return;
    // The layout of each format is read from the template the export fills.
    const wxString templateText = ExportFormat::TemplateOf(format);
    separator_ = ExportFormat::ListSeparator(format);
    wxArrayString parts;
    if (!separator_.empty()) {
        kind_ = Kind::List;
        parts = wxSplit(templateText.BeforeFirst('\n'), separator_[0], 0);
        parts.RemoveAt(parts.size() - 1);  // what follows the closing separator
    } else {
        kind_ = ExportFormat::IsSimple(format) ? Kind::Plain : Kind::Keyed;
        parts = wxSplit(templateText, '\n', 0);
        parts.RemoveAt(parts.size() - 1);  // what follows the last line end
    }
    for (const wxString& part : parts) {
        namespace F = ExportFormat;
        Role role = Skip;
        if (Holds(part, F::Date))
            role = Holds(part, F::Weather) ? DateWeather : Date;
        else if (Holds(part, F::Weather))
            role = Weather;
        else if (Holds(part, F::Diary))
            role = Diary;
        else if (Holds(part, F::OrgImage))
            role = Image;
        else if (Holds(part, F::Key))
            role = Keywords;
        roles_.push_back(role);
        keys_.Add(part.BeforeFirst('$'));
    }
}

wxArrayString ImportReader::Formats()
{
    wxArrayString formats = ExportFormat::Names();
    formats.Remove(ExportFormat::Html);
    formats.Remove(ExportFormat::Xml);
    return formats;
}

wxString ImportReader::TemplateOf(const wxString& format)
{
    wxString layout = ExportFormat::TemplateOf(format);
    if (format != ExportFormat::RecordFormat)
        layout.Replace(ExportFormat::PlaceholderText(ExportFormat::OrgImage),
                       ExportFormat::PlaceholderText(ExportFormat::Image));
    return layout;
}

wxString ImportReader::Preview(const RecordLines& lines, size_t characters)
{
    wxString shown;
    for (const wxString& line : lines) {
        if (shown.length() + line.length() > characters) {
            shown << line.Left(characters - std::min(characters, shown.length())) << "\n\n"
                  << _("(Only the beginning of the file is shown here; all of it is read.)");
            return shown;
        }
        shown << line << "\n";
    }
    return shown;
}

bool ImportReader::ReadFile(const wxString& path, const wxString& encoding, RecordLines& lines, wxString& message,
                            size_t largestBytes)
{
    lines.Clear();
    std::string bytes;
    const wxULongLong size = wxFileName::GetSize(path);
    if (size != wxInvalidSize && size.GetValue() > largestBytes) {
        message = TooLarge(path, largestBytes);
        return false;
    }
    if (!SafeFile::ReadAll(path, bytes)) {
        // TRANSLATORS: %s is the path of the file to import.
        message = wxString::Format(_("%s could not be read."), path);
        return false;
    }
    if (bytes.size() > largestBytes) {  // it grew after its size was asked
        message = TooLarge(path, largestBytes);
        return false;
    }
    const TextCodec::Encoding codec = TextCodec::FromName(encoding);
    const std::string_view mark("\xEF\xBB\xBF");
    const size_t from = codec == TextCodec::Encoding::Utf8 && std::string_view(bytes).substr(0, mark.size()) == mark
                            ? mark.size()
                            : 0;
    if (codec == TextCodec::Encoding::Utf8 && TextCodec::IsPlain(std::string_view(bytes).substr(from))) {
        SplitPlainLines(bytes, from, lines);
        return true;
    }
    const size_t largestDecoded = largestBytes / 16 * 3;
    if (bytes.size() > largestDecoded) {
        message = TooLarge(path, largestDecoded);
        return false;
    }
    TextCodec::DecodedLines decoded = TextCodec::DecodeLines(bytes, codec);
    if (!decoded.clean) {
        // TRANSLATORS: %d is a line number, %s the path of the file to import.
        message = wxString::Format(_("Line %d of %s cannot be read in the chosen encoding."),
                                   static_cast<int>(decoded.firstBadLine), path);
        return false;
    }
    lines = RecordLines(decoded.lines);
    return true;
}

bool ImportReader::AtEnd() const
{
    for (size_t i = next_; i < lines_.size(); ++i)
        if (!lines_.Bytes(i).empty())
            return false;
    return true;
}

bool ImportReader::Next(ImportedEntry& entry)
{
    if (kind_ == Kind::Unknown || AtEnd())
        return false;
    entry = ImportedEntry();
    entry.firstLine = next_ + 1;
    bool read = false;
    switch (kind_) {
    case Kind::Plain:
        read = ReadPlain(entry);
        break;
    case Kind::List:
        read = ReadList(entry);
        break;
    case Kind::Keyed:
        read = ReadKeyed(entry);
        break;
    case Kind::Record:
        entry.recordLine = lines_[next_++];
        read = !entry.recordLine.empty();
        break;
    case Kind::Unknown:
        break;
    }
    if (!read)
        failedLine_ = entry.firstLine;
    return read;
}

void ImportReader::Seek(size_t firstLine)
{
    next_ = firstLine > 0 ? firstLine - 1 : 0;
    failedLine_ = 0;
}

void ImportReader::Assign(Role role, const wxString& value, ImportedEntry& entry) const
{
    switch (role) {
    case Date:
        entry.date = value;
        break;
    case DateWeather:
        ImportTime::SplitDateWeather(value, weatherNames_, entry.date, entry.weather);
        entry.weather = WeatherCode(entry.weather);
        break;
    case Weather:
        entry.weather = WeatherCode(value);
        break;
    case Diary:
        entry.diary = value;
        break;
    case Image:
        entry.imageorg = value;
        break;
    case Keywords:
        entry.keywords = value;
        break;
    case Skip:
        break;
    }
}

bool ImportReader::ReadPlain(ImportedEntry& entry)
{
    // The last entry of a file may lack its closing empty line.
    for (size_t i = 0; i < roles_.size(); ++i)
        Assign(roles_[i], Line(next_ + i), entry);
    const bool hasDate = !lines_.Bytes(next_).empty();
    next_ += roles_.size();
    return hasDate;
}

bool ImportReader::ReadList(ImportedEntry& entry)
{
    const wxString line = lines_[next_++];
    if (line.empty())
        return false;
    // The diary, the last field, is everything after the separators that
    // end the fields before it, so a diary holding the separator is kept
    // whole; only the closing separator is dropped.
    size_t start = 0;
    for (size_t i = 0; i + 1 < roles_.size(); ++i) {
        const size_t end = roles_[i] == Weather    ? WeatherFieldEnd(line, start)
                           : roles_[i] == Keywords ? ExportFormat::KeywordFieldEnd(line, start, separator_)
                                                   : line.find(separator_, start);
        if (end == wxString::npos)
            return false;
        Assign(roles_[i], line.substr(start, end - start), entry);
        start = end + separator_.length();
    }
    wxString last = line.substr(start);
    if (last.EndsWith(separator_))
        last.RemoveLast(separator_.length());
    Assign(roles_.back(), last, entry);
    return true;
}

wxString ImportReader::WeatherCode(const wxString& name) const
{
    for (const WeatherTable::Name& weather : weathers_)
        if (weather.text == name)
            return WeatherTable::CodeAt(weather.index);
    return wxString();
}

size_t ImportReader::WeatherFieldEnd(const wxString& line, size_t start) const
{
    // The longest name followed by the separator; "Sunny, sometimes
    // cloudy" holds the separator of "List-comma".
    size_t end = wxString::npos;
    for (const wxString& name : weatherNames_) {
        const size_t after = start + name.length();
        if ((end == wxString::npos || after > end) && line.compare(start, name.length(), name) == 0 &&
            line.compare(after, separator_.length(), separator_) == 0)
            end = after;
    }
    return end != wxString::npos ? end : line.find(separator_, start);
}

bool ImportReader::ReadKeyed(ImportedEntry& entry)
{
    // Keys count at the start of a line only, so a diary that quotes
    // "date=" stays the diary. The entry ends with its diary line.
    while (next_ < lines_.size()) {
        const wxString line = lines_[next_++];
        for (size_t i = 0; i < keys_.size(); ++i) {
            if (!keys_[i].empty() && line.StartsWith(keys_[i])) {
                Assign(roles_[i], line.substr(keys_[i].length()), entry);
                if (roles_[i] == Diary)
                    return !entry.date.empty();
                break;
            }
        }
    }
    return false;
}
