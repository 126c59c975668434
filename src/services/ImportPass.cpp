#include "services/ImportPass.h"

#include "services/EntrySaveFailureText.h"
#include "services/ExportFormat.h"
#include "services/ImportReader.h"
#include "services/ImportTime.h"
#include "services/MemoPictureRules.h"
#include "model/EntryFieldKeys.h"
#include "model/FieldMarks.h"
#include "model/FieldText.h"
#include "model/KeywordField.h"
#include "services/Index.h"

#include <wx/intl.h>

#include <utility>

namespace {

const long SameTimeStepSeconds = 10;
// The check's description stops here: a text control holding a whole large
// file takes minutes and gigabytes.
const size_t AnalysisCharacters = 1000000;
// The entries whose pictures were not copied that a report names one by one.
const size_t ReportedEntries = 30;

// The field line of a value, made in its place in the array (wxString 3.2
// has no move: a line made apart is copied in). An empty value gives no
// line, as a missing line gives the field empty.
void AddFieldLine(wxArrayString& lines, EntryFieldKeys::Field field, const wxString& value)
{
    if (value.empty())
        return;
    const std::wstring_view key = EntryFieldKeys::Keys[field].key;
    lines.Add(wxString());
    wxString& line = lines.Last();
    line.reserve(key.size() + value.length());
    line.append(key.data(), key.size());
    line.append(value);
}

}  // namespace

wxString ImportPass::Result::Summary() const
{
    // Short: it stands in the main window's status bar.
    wxString summary =
        skipped > 0
            // TRANSLATORS: The first %d counts the entries imported, the second those the diary already held. Keep
            // it short: it stands in the status bar.
            ? wxString::Format(_("%d new, %d already in the diary."), entries, skipped)
            // TRANSLATORS: %d counts the entries imported. Keep it short: it stands in the status bar.
            : wxString::Format(wxPLURAL("%d new entry.", "%d new entries.", entries), entries);
    const int withoutPictures = static_cast<int>(uncopiedPictures.size());
    if (withoutPictures > 0)
        // TRANSLATORS: %d counts imported entries stored without their pictures, which could not be copied. Keep
        // it short: it stands in the status bar after the count of entries.
        summary << " " << wxString::Format(_("%d without pictures."), withoutPictures);
    return summary;
}

wxString ImportPass::Result::PictureReport() const
{
    if (uncopiedPictures.empty())
        return wxString();
    const int count = static_cast<int>(uncopiedPictures.size());
    // TRANSLATORS: %d counts imported entries; a list of their times and picture names follows.
    wxString report = wxString::Format(wxPLURAL("These pictures could not be copied; their entry was stored "
                                                "without them:",
                                                "These pictures could not be copied; their %d entries were stored "
                                                "without them:",
                                                count),
                                       count);
    for (size_t i = 0; i < uncopiedPictures.size() && i < ReportedEntries; ++i)
        report << "\n" << uncopiedPictures[i];
    if (uncopiedPictures.size() > ReportedEntries) {
        const int more = count - static_cast<int>(ReportedEntries);
        // TRANSLATORS: %d counts further entries whose pictures could not be copied, after a list of the first.
        report << "\n" << wxString::Format(wxPLURAL("and %d more entry.", "and %d more entries.", more), more);
    }
    return report;
}

ImportPass::ImportPass(const RecordLines& lines, const ImportOptions& options) : lines_(lines), options_(options)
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
    for (const wxString& text : first)
        WX_APPEND_ARRAY(all, ExportFormat::KeywordsOfText(text));
    WX_APPEND_ARRAY(all, ExportFormat::KeywordsOfText(then));
    return LastOfEach(all);
}

wxArrayString ImportPass::LastOfEach(const wxArrayString& keywords)
{
    wxArrayString kept;
    for (size_t i = 0; i < keywords.size(); ++i) {
        bool again = false;
        for (size_t j = i + 1; j < keywords.size() && !again; ++j)
            again = keywords[j] == keywords[i];
        if (!again)
            kept.Add(keywords[i]);
    }
    return kept;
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
    std::vector<EntryDraft> drafts;
    if (save)
        drafts.reserve(SaveChunkEntries);
    else
        result.analysis.reserve(AnalysisCharacters + 1000);  // grown by doubling, it was held twice for a moment
    int flushed = 0;
    int stopEntry = 0;
    int number = 0;
    bool analysisCut = false;
    ImportedEntry raw;
    wxString problem;
    bool stopped = false;
    while (reader.Next(raw)) {
        ++number;
        Entry entry;
        if (!Prepare(raw, entry, problem)) {
            stopped = true;
            // TRANSLATORS: The first %d is the entry's number in the imported file, the second the line it begins
            // on; %s says what is wrong with it.
            problem = wxString::Format(_("Entry %d (line %d): %s"), number, static_cast<int>(raw.firstLine), problem);
            break;
        }
        if (save) {
            drafts.emplace_back();
            FillDraft(entry, drafts.back());
            if (drafts.size() == SaveChunkEntries && !StoreDrafts(drafts, flushed, result, stopEntry, problem)) {
                stopped = true;
                break;
            }
        } else {
            if (result.analysis.length() < AnalysisCharacters)
                result.analysis += AnalysisOf(entry);
            else if (!analysisCut)
                result.analysis += _("(Only the first entries are described here; all of them are checked.)");
            analysisCut = analysisCut || result.analysis.length() >= AnalysisCharacters;
            ++result.entries;
        }
    }
    if (stopEntry == 0)
        stopEntry = number;
    if (!stopped && reader.FailedLine() > 0) {
        stopped = true;
        // TRANSLATORS: %d is a line number of the imported file.
        problem = wxString::Format(_("Line %d does not begin an entry of this format."),
                                   static_cast<int>(reader.FailedLine()));
    }
    // Entries read before a failure are stored all the same.
    if (save && !drafts.empty() && !StoreDrafts(drafts, flushed, result, stopEntry, problem))
        stopped = true;
    if (stopped) {
        // TRANSLATORS: The first %d counts the entries imported, the second is the entry the import stopped
        // at; %s says why.
        result.message = save ? wxString::Format(wxPLURAL("%d of the entries was imported; stopped at entry %d.\n%s",
                                                          "%d of the entries were imported; stopped at entry %d.\n%s",
                                                          result.entries),
                                                 result.entries, stopEntry, problem)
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

bool ImportPass::StoreDrafts(std::vector<EntryDraft>& drafts, int& flushed, Result& result, int& stopEntry,
                             wxString& problem) const
{
    const int count = static_cast<int>(drafts.size());
    // A file imported again, as after an interruption, adds nothing twice.
    const EntryBatchResult batch = Index().SaveEntries(std::move(drafts), StoredCopies::Skip);
    drafts.clear();
    drafts.reserve(SaveChunkEntries);
    result.entries += static_cast<int>(batch.stored);
    result.skipped += static_cast<int>(batch.skipped);
    if (batch.failure == EntrySaveFailure::None) {
        flushed += count;
        for (const EntrySaveResult& entry : batch.entries)
            if (entry.stored && !entry.uncopiedPictures.empty())
                result.uncopiedPictures.Add(entry.time + "  " + wxJoin(entry.uncopiedPictures, ' ', 0));
        return true;
    }
    // The drafts are the entries in file order, so draft n of this commit
    // is entry flushed + n + 1.
    stopEntry = flushed + static_cast<int>(batch.stoppedAt) + 1;
    problem = EntrySaveFailureText(batch.failure, batch.file);
    return false;
}

bool ImportPass::Prepare(const ImportedEntry& raw, Entry& entry, wxString& problem)
{
    wxString date = raw.date;
    if (!raw.recordLine.empty()) {
        using namespace EntryFieldKeys;
        std::wstring_view fields[FieldCount];
        wxString computed[FieldCount];
        model_.ViewRecordFields(raw.recordLine, fields, computed);
        const auto take = [&fields](Field field, wxString& text) {
            text.assign(fields[field].data(), fields[field].size());
        };
        take(Time, date);
        take(Weather, entry.weather);
        take(Theme, entry.theme);
        take(Diary, entry.diary);
        take(Keyword, entry.keywords);
        take(Position, entry.position);
        take(Image, entry.image);
        take(ImageOrg, entry.imageorg);
        take(Hyperlink, entry.hyperlink);
        // A record's keywords are whole, spaces and all: only those the
        // user adds are put before them.
        if (options_.addKeywords) {
            wxArrayString all = options_.selectedKeywords;
            WX_APPEND_ARRAY(all, KeywordField::Split(entry.keywords));
            entry.keywords = KeywordField::Join(LastOfEach(all));
        }
    } else {
        entry.weather = raw.weather;
        entry.diary = FieldText::EncodeLineBreaks(raw.diary);
        if (options_.returnAsText && !options_.returnText.empty())
            entry.diary.Replace(options_.returnText, wxString(FieldMarks::LineBreak));
        entry.keywords = KeywordField::Join(
            MergeKeywords(options_.addKeywords ? options_.selectedKeywords : wxArrayString(), raw.keywords));
        entry.position = options_.position;
        entry.imageorg = raw.imageorg;
    }

    wxDateTime moment;
    if (!ImportTime::Parse(date, options_.hour, moment)) {
        // TRANSLATORS: %s is the date as the imported file gives it.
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

void ImportPass::FillDraft(const Entry& entry, EntryDraft& draft) const
{
    draft.kind = EntryDraft::Kind::NewAtTime;
    draft.time = entry.time;
    wxString position = entry.position;
    if (options_.images && options_.changeImageSetting)
        position = MemoPictureRules::EffectivePosition(options_.photoSize, MemoPictureRules::CentredAbove,
                                                       options_.position);
    using namespace EntryFieldKeys;
    draft.fieldLines.reserve(6);
    AddFieldLine(draft.fieldLines, Weather, entry.weather);
    AddFieldLine(draft.fieldLines, Theme, entry.theme);
    AddFieldLine(draft.fieldLines, Diary, entry.diary);
    AddFieldLine(draft.fieldLines, Keyword, entry.keywords);
    AddFieldLine(draft.fieldLines, Position, position);
    AddFieldLine(draft.fieldLines, Hyperlink, entry.hyperlink);
    // Names that lead out of the picture folder are refused where the
    // pictures are brought in, and reported with the others not copied.
    if (options_.images && (!entry.image.empty() || !entry.imageorg.empty())) {
        draft.pictureFolder = options_.imageFolder + model_.pathSeparator;
        draft.pictureImage = entry.image;
        draft.pictureImageOrg = entry.imageorg;
        draft.imageSize = options_.changeImageSetting ? options_.photoSize
                          : options_.format == ExportFormat::RecordFormat ? -1
                                                                          : 200;
    }
}
