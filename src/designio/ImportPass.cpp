/*
 * Turns the lines of an import file into diary records, as a trial or for good. Run takes one
 * entry after another from an ImportReader, Prepare brings each into stored form, and then Check
 * describes it while Save tests it with HoldsAlready and adds its record line to a batch for its
 * month. WriteBatches stores the batches only after reading has ended, and the identifier counter
 * follows last. The time shift, the known keys and the batches are members shared by these steps,
 * so Run resets them at its start.
 */
#include "designio/ImportPass.h"

#include "designio/ExportFormat.h"
#include "designio/ImportReader.h"
#include "designio/ImportTime.h"
#include "editor/MemoPictureRules.h"
#include "model/FieldMarks.h"
#include "model/FieldText.h"
#include "model/DiaryLock.h"
#include "model/KeywordField.h"
#include "model/MonthFileName.h"
#include "model/PictureTypes.h"
#include "services/Index.h"

#include <wx/intl.h>

namespace {

const long SameTimeStepSeconds = 10;

}  // namespace

ImportPass::ImportPass(const wxArrayString& lines, const ImportOptions& options) : lines_(lines), options_(options)
{
}

// No batch is built in this mode, so WriteBatches and the identifier counter are not reached; the
// result carries a readable listing and the count of entries instead.
ImportPass::Result ImportPass::Check()
{
    return Run(false);
}

ImportPass::Result ImportPass::Save()
{
    return Run(true);
}

// Joins both sources into one list of words, with first ahead of then, and drops a word if it
// comes again later, so the last place counts: "a b" and "b c a" give "b c a".
wxArrayString ImportPass::MergeKeywords(const wxArrayString& first, const wxString& then)
{
    wxArrayString all;
    auto add = [&all](const wxString& text) {
        wxString words = text;
        // Each mark becomes a space, so one split handles them all and a keyword with a space in
        // it ends up as two words.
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
    storedKeys_.clear();
    batchOrder_.clear();
    batches_.clear();
    if (!reader.IsKnownFormat()) {
        result.message = _("This format cannot be imported.");
        return result;
    }
    long id = 0;
    // ToLong may leave a partly read number behind when it fails, so id is set back to 0 and the
    // first entry then gets 1.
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
            problem = wxString::Format(_("Entry %d (line %d): %s"), number, static_cast<int>(raw.firstLine), problem);
            break;
        }
        if (!save) {
            result.analysis += AnalysisOf(entry);
            ++result.entries;
        } else if (HoldsAlready(entry)) {
            ++result.skipped;
        } else {
            const wxString month = MonthFileName::Of(entry.time);
            MonthBatch& batch = batches_[month];
            // The first entry of a month fixes the batch's time, its entry number for messages and
            // the month's place in the writing order.
            if (batch.count == 0) {
                batch.time = entry.time;
                batch.firstEntry = number;
                batchOrder_.push_back(month);
            }
            // RecordLine also imports the pictures under this identifier, so it is called once for
            // an entry and not for a skipped one.
            batch.text += RecordLine(entry, ++id);
            ++batch.count;
            // For the record format this makes an equal entry later in the same file count as
            // held. HoldsAlready has loaded the month by now; a set first begun here would pass
            // for loaded.
            storedKeys_[month].insert(SamenessKey(entry.time, entry.weather, entry.theme, entry.diary,
                                                  entry.keywords, entry.hyperlink));
        }
    }
    // The reader stops both at the end of the input and at a line it cannot take; FailedLine tells
    // the two apart.
    if (!stopped && reader.FailedLine() > 0) {
        stopped = true;
        problem = wxString::Format(_("Line %d does not begin an entry of this format."),
                                   static_cast<int>(reader.FailedLine()));
    }
    int stopEntry = number;
    if (save) {
        // Entries read before a failure are stored all the same; identifiers
        // are never given twice, so the counter moves past every one used.
        if (!WriteBatches(result.entries, stopEntry)) {
            stopped = true;
            problem = _("The entry could not be stored.");
        }
        // The counter is written even after an earlier stop, as !stopped is tested last; it only
        // keeps the first message from being replaced.
        if (id > 0 && !batches_.empty() && !model_.WriteDataLastId(id) && !stopped) {
            stopped = true;
            problem = _("The last identifier could not be written to the settings.");
        }
    }
    if (stopped) {
        result.message = save ? wxString::Format(_("%d of the entries were imported; stopped at entry %d.\n%s"),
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

// Appends one month at a time and adds its whole count to stored only once written. If entries 1
// and 3 belong to one month and entry 2 to another, and that second write fails, stored is 2 and
// stopEntry is 2.
bool ImportPass::WriteBatches(int& stored, int& stopEntry) const
{
    Index index;
    // Held until the return, so it spans both the settings rewrite and the appends.
    const DiaryLock lock(index.diaryFolder);
    // The new months are registered in one rewrite of the settings, not
    // one rewrite each.
    const wxArrayString listed = index.ListDataFiles(index.ReadSettingLines());
    wxArrayString newMonths;
    for (const wxString& month : batchOrder_)
        if (listed.Index(month) == wxNOT_FOUND)
            newMonths.Add("NEW_GEN_DATA_FILE=" + month);
    if (!newMonths.empty() && !index.WriteSettingLines(newMonths)) {
        stopEntry = batches_.at(batchOrder_.front()).firstEntry;
        return false;
    }
    for (const wxString& month : batchOrder_) {
        const MonthBatch& batch = batches_.at(month);
        const wxString path = index.PrepareMonthFile(batch.time);
        if (path.empty() || !index.AppendTextFile(path, batch.text)) {
            stopEntry = batch.firstEntry;
            return false;
        }
        stored += batch.count;
    }
    return true;
}

// Fills entry from a record line's own fields if raw has one, otherwise from the plain values,
// coding weather and line breaks first. Returns false, with problem set, only for a date that
// cannot be read. Entries must come in file order, as the time depends on the one before.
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
    // Three entries in a row at 08:00:00 become 08:00:00, 08:00:10 and 08:00:20, because the third
    // is compared with the shifted time of the second. A different moment sets the offset back to
    // 0.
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

// Joins the fields that decide whether two entries are the same. The mark after each keeps "ab",
// "c" and "a", "bc" apart, and callers must pass the fields in this order.
wxString ImportPass::SamenessKey(const wxString& time, const wxString& weather, const wxString& theme,
                                 const wxString& diary, const wxString& keywords, const wxString& hyperlink) const
{
    wxString key;
    for (const wxString* field : {&time, &weather, &theme, &diary, &keywords, &hyperlink})
        key << *field << FieldMarks::FieldEnd;
    return key;
}

bool ImportPass::HoldsAlready(const Entry& entry)
{
    // Importing the same record file twice adds nothing the second time:
    // a stored line equal in everything but its identifier and picture
    // names is that entry.
    if (options_.format != ExportFormat::RecordFormat)
        return false;
    const wxString month = MonthFileName::Of(entry.time);
    auto known = storedKeys_.find(month);
    // A month's stored lines are read once and kept as keys for the rest of the run.
    if (known == storedKeys_.end()) {
        std::set<wxString>& keys = storedKeys_[month];
        for (const wxString& stored : model_.ReadRecordLines(month))
            keys.insert(SamenessKey(model_.GetRecordField(stored, L"time"), model_.GetRecordField(stored, L"weather"),
                                    model_.GetRecordField(stored, L"theme"), model_.GetRecordField(stored, L"diary"),
                                    model_.GetRecordField(stored, L"key"),
                                    model_.GetRecordField(stored, L"hyperlink")));
        known = storedKeys_.find(month);
    }
    return known->second.count(SamenessKey(entry.time, entry.weather, entry.theme, entry.diary, entry.keywords,
                                           entry.hyperlink)) > 0;
}

wxString ImportPass::RecordLine(const Entry& entry, long id) const
{
    const wxString idText = wxString::Format("%ld", id);
    wxString position = entry.position;
    if (options_.images && options_.changeImageSetting)
        position = MemoPictureRules::EffectivePosition(options_.photoSize, MemoPictureRules::CentredAbove,
                                                       options_.position);
    wxString storedImage;
    wxString storedOrg;
    auto usable = [](const wxString& name) { return name.empty() || PictureTypes::IsBareName(name); };
    // One name that is neither empty nor bare rules out both pictures, and the entry is then
    // stored without any.
    if (options_.images && usable(entry.image) && usable(entry.imageorg) &&
        (!entry.image.empty() || !entry.imageorg.empty())) {
        Index index;
        // The chosen photoSize wins when image settings are changed; otherwise the size is -1 for
        // the record format and 200 for the others.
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
    fields.Add(L"Quenvar_Id=" + idText);
    fields.Add(L"Quenvar_Time=" + entry.time);
    fields.Add(L"Quenvar_Weather=" + entry.weather);
    fields.Add(L"Quenvar_Theme=" + entry.theme);
    fields.Add(L"Quenvar_Diary=" + entry.diary);
    fields.Add(L"Quenvar_Keyword=" + entry.keywords);
    fields.Add(L"Quenvar_Position=" + position);
    fields.Add(L"Quenvar_Imagelin=" + storedImage);
    fields.Add(L"Quenvar_Imageorg=" + storedOrg);
    fields.Add(L"Quenvar_Hyperlink=" + entry.hyperlink);
    return model_.BuildRecordLine(fields);
}
