/*
 * Turns the file's lines into a grid of month texts by year and folds an edited grid back into the
 * lines. Cells and Merge both place a line through ColumnOf and LineMonth, so with the same first
 * year and period Merge replaces exactly the cells that Cells can fill. No state is kept between
 * calls: lines outside the grid survive a save only because the caller hands Merge the full array
 * from Read and passes its result to Write.
 */
#include "model/AlmanacFile.h"

#include "model/FieldMarks.h"
#include "model/Function.h"
#include "model/LoadSave.h"

#include <algorithm>

namespace {

const wxString LineBreakTag = "<br>";
const wxString CommaTag = "<comma>";

// Field `index` of `text` cut at `separator`; empty when there is none.
wxString Field(const wxString& text, wxUniChar separator, int index)
{
    // For "2024/03" cut at '/', index 1 moves start to 5 and, with no further separator, returns
    // the rest, "03".
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = text.find(separator, start);
        if (start == wxString::npos)
            return wxString();
        ++start;
    }
    const size_t end = text.find(separator, start);
    return text.substr(start, end == wxString::npos ? wxString::npos : end - start);
}

// The position after the second comma of a kind "2" line, or npos.
size_t TextStart(const wxString& line)
{
    const size_t first = line.find(',');
    if (first == wxString::npos)
        return wxString::npos;
    const size_t second = line.find(',', first + 1);
    return second == wxString::npos ? wxString::npos : second + 1;
}

bool IsShownMonth(long month)
{
    return month >= 1 && month <= AlmanacFile::MonthCount;
}

// The column of the line's year among `period` years from `firstYear`; -1
// when it is not shown. A year read from the file may be any long, so it is
// compared before anything is counted from it.
long ColumnOf(const wxString& line, int firstYear, long period)
{
    const long year = AlmanacFile::LineYear(line);
    return year >= firstYear && year < firstYear + period ? year - firstYear : -1;
}

}  // namespace

namespace AlmanacFile {

wxString LineKey(const wxString& line)
{
    if (line.StartsWith("1"))
        return Field(line, FieldMarks::FieldEnd, 1);
    if (line.StartsWith("2"))
        return Field(line, ',', 1);
    return wxString();
}

wxString LineText(const wxString& line)
{
    if (line.StartsWith("1")) {
        wxString text = Field(line, FieldMarks::FieldEnd, 2);
        text.Replace(wxString(FieldMarks::LineBreak), "\n");
        return text;
    }
    if (!line.StartsWith("2"))
        return wxString();
    const size_t start = TextStart(line);
    if (start == wxString::npos)
        return wxString();
    const size_t end = line.rfind(',');
    // With only two commas, as in "2,2024/03,plum", the last comma is the second one: end is 9 and
    // start 10, so the text runs to the end of the line.
    wxString text = line.substr(start, end >= start ? end - start : wxString::npos);
    text.Replace(LineBreakTag, "\n");
    text.Replace(CommaTag, ",");
    return text;
}

long LineYear(const wxString& line)
{
    return Function::ReadNumber(Field(LineKey(line), '/', 0));
}

long LineMonth(const wxString& line)
{
    return Function::ReadNumber(Field(LineKey(line), '/', 1));
}

wxString MakeLine(int year, int month, const wxString& text)
{
    wxString escaped(text);
    escaped.Replace("\n", LineBreakTag);
    escaped.Replace(",", CommaTag);
    // The padded month makes character order month order: "2024/02" sorts before "2024/10". The
    // closing comma is where LineText ends the text.
    return wxString::Format("2,%d/%02d,", year, month) + escaped + ",";
}

std::vector<YearColumn> Cells(const wxArrayString& lines, int firstYear, int period)
{
    // A negative period gives no columns, and ColumnOf then answers -1 for every line.
    std::vector<YearColumn> columns(std::max(period, 0));
    for (const wxString& line : lines) {
        const long column = ColumnOf(line, firstYear, period);
        const long month = LineMonth(line);
        if (column >= 0 && IsShownMonth(month))
            columns[column][month - 1] = LineText(line);
    }
    return columns;
}

wxArrayString Merge(const wxArrayString& lines, int firstYear, const std::vector<YearColumn>& shown)
{
    const long period = static_cast<long>(shown.size());
    wxArrayString merged;
    for (const wxString& line : lines) {
        // Lines of shown cells are dropped here and written anew below, so a cleared cell vanishes
        // and duplicates shrink to one line.
        if (ColumnOf(line, firstYear, period) < 0 || !IsShownMonth(LineMonth(line)))
            merged.Add(line);
    }
    for (long column = 0; column < period; ++column)
        for (int month = 1; month <= MonthCount; ++month) {
            const wxString& text = shown[column][month - 1];
            if (text.find_first_not_of("\n") != wxString::npos)
                merged.Add(MakeLine(firstYear + column, month, text));
        }
    // Kind "1" lines sort before kind "2", so Cells, where the later line wins, prefers the newer
    // kind.
    std::sort(merged.begin(), merged.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    return merged;
}

wxString Compose(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text << line << '\n';
    return text;
}

bool Read(const wxString& path, wxArrayString& lines)
{
    const LoadSave files;
    wxArrayString all;
    const LoadSave::FileState state = files.ReadLines(path, "UTF8", all);
    lines.clear();
    for (const wxString& line : all)
        if (!line.empty())
            lines.Add(line);
    // The result of this write is not looked at: a missing file counts as read, with no lines.
    if (state == LoadSave::FileState::Missing)
        files.WriteTextFile(path, wxString());
    return state == LoadSave::FileState::Missing || state == LoadSave::FileState::Ok;
}

bool Write(const wxString& path, const wxArrayString& lines)
{
    wxArrayString present;
    // The lines read are discarded; only the answer matters, since a failed Read stops the write
    // before it can replace a file that could not be decoded.
    return Read(path, present) && LoadSave().WriteTextFile(path, Compose(lines));
}

}  // namespace AlmanacFile
