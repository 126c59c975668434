#include "designio/ImportPass.h"

#include "designio/ExportFormat.h"
#include "designio/ImportReader.h"
#include "designio/ImportTime.h"
#include "model/FieldMarks.h"
#include "model/FieldText.h"
#include "model/KeywordField.h"
#include "model/MonthFileName.h"
#include "services/Index.h"

#include <wx/intl.h>

namespace {

const long SameTimeStepSeconds = 10;

// Picture names come from the file: only a bare name may reach a path.
bool IsBareFileName(const wxString& name)
{
    return !name.StartsWith(".") && !name.Contains("/") && !name.Contains("\\") && !name.Contains("..");
}

}  // namespace

ImportPass::ImportPass(const wxArrayString& lines, const ImportOptions& options) : lines_(lines), options_(options)
{
}

ImportPass::Result ImportPass::Check()
{
    return Run(false);
}

ImportPass::Result ImportPass::Save()
{
    return Run(true);
}

wxArrayString ImportPass::MergeKeywords(const wxArrayString& first, const wxString& then)
{
    wxArrayString all;
    auto add = [&all](const wxString& text) {
        wxString words = text;
        for (const wxChar mark : {wxChar(FieldMarks::KeywordEnd), wxChar(','), wxChar(';'), wxChar('\n')})
            words.Replace(wxString(mark), " ");
        for (const wxString& word : wxSplit(words, ' ', 0))
            if (!word.empty())
                all.Add(word);
    };
    for (const wxString& keyword : first)
        add(keyword);
    add(then);
    wxArrayString merged;
    for (size_t i = 0; i < all.size(); ++i) {
        bool again = false;
        for (size_t j = i + 1; j < all.size() && !again; ++j)
            again = all[j] == all[i];
        if (!again)
            merged.Add(all[i]);
    }
    return merged;
}

ImportPass::Result ImportPass::Run(bool save)
{
    Result result;
    ImportReader reader(lines_, options_.format);
    previous_ = wxDateTime();
    offsetSeconds_ = 0;
    if (!reader.IsKnownFormat()) {
        result.message = _("This format cannot be imported.");
        return result;
    }
    long id = 0;
    if (save && !model_.ReadSettingValue("GEN_DATA_LAST_ID").ToLong(&id))
        id = 0;
    int number = 0;
    ImportedEntry raw;
    wxString problem;
    bool stopped = false;
    while (reader.Next(raw)) {
        ++number;
        Entry entry;
        if (!Prepare(raw, entry, problem)) {
            stopped = true;
            break;
        }
        if (!save) {
            result.analysis += AnalysisOf(entry);
            ++result.entries;
        } else if (HoldsAlready(entry)) {
            ++result.skipped;
        } else if (Store(entry, id + 1, problem)) {
            ++id;
            ++result.entries;
        } else {
            stopped = true;
            break;
        }
    }
    if (stopped)
        problem = wxString::Format(_("Entry %d (line %d): %s"), number, static_cast<int>(raw.firstLine), problem);
    if (save && result.entries > 0 && !model_.WriteDataLastId(id) && !stopped) {
        stopped = true;
        problem = _("The last identifier could not be written to the settings.");
    }
    if (!stopped && reader.FailedLine() > 0) {
        stopped = true;
        problem = wxString::Format(_("Line %d does not begin an entry of this format."), static_cast<int>(reader.FailedLine()));
    }
    if (stopped) {
        result.message = save ? wxString::Format(_("%d of the entries were imported; stopped at entry %d.\n%s"),
                                                 result.entries, number, problem)
                              : problem;
        return result;
    }
    if (number == 0) {
        result.message = _("The file holds no entry.");
        return result;
    }
    result.ok = true;
    return result;
}

bool ImportPass::Prepare(const ImportedEntry& raw, Entry& entry, wxString& problem)
{
    wxString date = raw.date;
    if (!raw.recordLine.empty()) {
        date = model_.GetRecordField(raw.recordLine, L"time");
        entry.weather = model_.GetRecordField(raw.recordLine, L"weather");
        entry.theme = model_.GetRecordField(raw.recordLine, L"theme");
        entry.diary = model_.GetRecordField(raw.recordLine, L"diary");
        entry.keywords = model_.GetRecordField(raw.recordLine, L"key");
        entry.position = model_.GetRecordField(raw.recordLine, L"position");
        entry.image = model_.GetRecordField(raw.recordLine, L"image");
        entry.imageorg = model_.GetRecordField(raw.recordLine, L"imageorg");
        entry.hyperlink = model_.GetRecordField(raw.recordLine, L"hyperlink");
    } else {
        entry.weather = model_.GetWeatherCode(raw.weather);
        entry.diary = FieldText::EncodeLineBreaks(raw.diary);
        if (options_.returnAsText && !options_.returnText.empty())
            entry.diary.Replace(options_.returnText, wxString(FieldMarks::LineBreak));
        entry.keywords = raw.keywords;
        entry.position = options_.position;
        entry.imageorg = raw.imageorg;
    }
    entry.keywords =
        KeywordField::Join(MergeKeywords(options_.addKeywords ? options_.selectedKeywords : wxArrayString(),
                                         entry.keywords));

    wxDateTime moment;
    if (!ImportTime::Parse(date, options_.hour, moment)) {
        problem = wxString::Format(_("\"%s\" is not a date and time."), date);
        return false;
    }
    // Entries of the same moment are spread ten seconds apart.
    if (previous_.IsValid() && moment + wxTimeSpan::Seconds(offsetSeconds_) == previous_)
        offsetSeconds_ += SameTimeStepSeconds;
    else
        offsetSeconds_ = 0;
    moment += wxTimeSpan::Seconds(offsetSeconds_);
    previous_ = moment;
    entry.time = model_.FormatRecordTime(moment);
    return true;
}

wxString ImportPass::AnalysisOf(const Entry& entry) const
{
    wxString block;
    block << "$date=" << entry.time << "\n";
    block << "$weather=" << model_.GetWeatherName(entry.weather) << "\n";
    if (!entry.imageorg.empty() || !entry.image.empty())
        block << "$image=" << (entry.imageorg.empty() ? entry.image : entry.imageorg) << "\n";
    if (!entry.keywords.empty())
        block << "$key=" << wxJoin(KeywordField::Split(entry.keywords), ' ', 0) << "\n";
    block << "$diary=" << FieldText::DecodeLineBreaks(entry.diary) << "\n\n";
    return block;
}

bool ImportPass::HoldsAlready(const Entry& entry) const
{
    // Importing the same record file twice adds nothing the second time:
    // a stored line equal in everything but its identifier and picture
    // names is that entry.
    if (options_.format != ExportFormat::RecordFormat)
        return false;
    for (const wxString& stored : model_.ReadRecordLines(MonthFileName::Of(entry.time))) {
        if (model_.GetRecordField(stored, L"time") == entry.time &&
            model_.GetRecordField(stored, L"weather") == entry.weather &&
            model_.GetRecordField(stored, L"theme") == entry.theme &&
            model_.GetRecordField(stored, L"diary") == entry.diary &&
            model_.GetRecordField(stored, L"key") == entry.keywords &&
            model_.GetRecordField(stored, L"hyperlink") == entry.hyperlink)
            return true;
    }
    return false;
}

bool ImportPass::Store(Entry& entry, long id, wxString& problem)
{
    const wxString idText = wxString::Format("%ld", id);
    Index index;
    if (options_.images && options_.changeImageSetting && options_.photoSize > 200)
        entry.position = "C";
    else if (options_.images && options_.changeImageSetting)
        entry.position = options_.position;
    wxString storedImage;
    wxString storedOrg;
    if (options_.images && IsBareFileName(entry.image) && IsBareFileName(entry.imageorg) &&
        (!entry.image.empty() || !entry.imageorg.empty())) {
        const int size = options_.changeImageSetting ? options_.photoSize
                         : options_.format == ExportFormat::RecordFormat ? -1
                                                                         : 200;
        // Picture names are stored only for pictures that were written.
        if (!index.ImportEntryImages(index.diaryFolder, idText, entry.time, entry.image, entry.imageorg, size,
                                     options_.imageFolder + index.separatorText, storedImage, storedOrg)) {
            storedImage.clear();
            storedOrg.clear();
        }
    }
    wxArrayString fields;
    fields.Add("Quenvar_Id=" + idText);
    fields.Add("Quenvar_Time=" + entry.time);
    fields.Add("Quenvar_Weather=" + entry.weather);
    fields.Add("Quenvar_Theme=" + entry.theme);
    fields.Add("Quenvar_Diary=" + entry.diary);
    fields.Add("Quenvar_Keyword=" + entry.keywords);
    fields.Add("Quenvar_Position=" + entry.position);
    fields.Add("Quenvar_Imagelin=" + storedImage);
    fields.Add("Quenvar_Imageorg=" + storedOrg);
    fields.Add("Quenvar_Hyperlink=" + entry.hyperlink);
    if (index.AppendEntry(fields).empty()) {
        problem = _("The entry could not be stored.");
        return false;
    }
    return true;
}
