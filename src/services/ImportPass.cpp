#include "services/ImportPass.h"

#include "services/EntrySaveFailureText.h"
#include "services/ImportCommits.h"
#include "services/ExportFormat.h"
#include "services/ImportReader.h"
#include "services/ImportTime.h"
#include "services/MemoPictureRules.h"
#include "model/EntryFieldKeys.h"
#include "model/FieldMarks.h"
#include "model/FieldText.h"
#include "model/Function.h"
#include "model/KeywordField.h"
#include "model/PictureCheck.h"
#include "model/PictureTypes.h"
#include "model/SafeFile.h"
#include "model/SpreadWork.h"

#include <wx/intl.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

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

// Where an entry of the file is and what is wrong with it.
wxString EntryProblem(int number, const ImportedEntry& raw, const wxString& problem)
{
    // TRANSLATORS: The first %d is the entry's number in the imported file, the second the line it begins
    // on; %s says what is wrong with it.
    return wxString::Format(_("Entry %d (line %d): %s"), number, static_cast<int>(raw.firstLine), problem);
}

wxString LineProblem(size_t line)
{
    // TRANSLATORS: %d is a line number of the imported file.
    return wxString::Format(_("Line %d does not begin an entry of this format."), static_cast<int>(line));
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

bool ImportPass::Readable(const ImportReader& reader, Result& result)
{
    if (!reader.IsKnownFormat())
        result.message = _("This format cannot be imported.");
    return reader.IsKnownFormat();
}

ImportPass::Result ImportPass::Check()
{
    Result result;
    ImportReader reader(lines_, options_.format);
    if (!Readable(reader, result))
        return result;
    previousMoment_ = wxDateTime();
    result.analysis.reserve(AnalysisCharacters + 1000);  // grown by doubling, it was held twice for a moment
    bool analysisCut = false;
    ImportedEntry raw;
    wxString problem;
    while (reader.Next(raw)) {
        Entry entry;
        wxDateTime moment;
        if (!Prepare(raw, entry, moment, problem)) {
            result.message = EntryProblem(result.entries + 1, raw, problem);
            return result;
        }
        SetTimes(entry, moment, Spread(moment));
        // The entry that shows a wrong format is described too: its fields
        // tell the user which format the file is in.
        if (!LooksLikePictureLine(entry.image, problem) || !LooksLikePictureLine(entry.imageorg, problem)) {
            result.analysis += AnalysisOf(entry);
            result.message = EntryProblem(result.entries + 1, raw, problem);
            return result;
        }
        if (result.analysis.length() < AnalysisCharacters)
            result.analysis += AnalysisOf(entry);
        else if (!analysisCut)
            result.analysis += _("(Only the first entries are described here; all of them are checked.)");
        analysisCut = analysisCut || result.analysis.length() >= AnalysisCharacters;
        ++result.entries;
    }
    if (reader.FailedLine() > 0)
        result.message = LineProblem(reader.FailedLine());
    else if (result.entries == 0)
        result.message = _("The file holds no entry.");
    else
        result.ok = true;
    return result;
}

std::vector<ImportPass::Planned> ImportPass::Plan(ImportReader& reader, int& number, wxString& problem)
{
    previousMoment_ = wxDateTime();
    std::vector<Planned> plan;
    ImportedEntry raw;
    while (reader.Next(raw)) {
        ++number;
        const wxString date =
            raw.recordLine.empty() ? raw.date : model_.GetRecordField(raw.recordLine, EntryFieldKeys::Time);
        wxDateTime moment;
        if (!ParseMoment(date, moment, problem)) {
            problem = EntryProblem(number, raw, problem);
            return plan;
        }
        const wxDateTime stored = Spread(moment);
        const wxDateTime::Tm tm = stored.GetTm();
        plan.push_back(Planned{static_cast<uint32_t>(raw.firstLine), tm.year * 12 + tm.mon,
                               static_cast<int32_t>((stored - moment).GetSeconds().ToLong())});
    }
    if (reader.FailedLine() > 0)
        problem = LineProblem(reader.FailedLine());
    return plan;
}

// What the save carries from one entry to the next as it walks the file's
// entries month by month.
struct ImportPass::SaveWalk {
    SaveWalk(ImportReader& fileReader, const std::vector<Planned>& filePlan, const ImportOptions& options,
             const wxString& diaryFolder, Result& saveResult, Stop& saveStop)
        : reader(fileReader), plan(filePlan), order(MonthOrder(filePlan)), sameness(options.format),
          commits(diaryFolder), result(saveResult), stop(saveStop)
    {
    }

    ImportReader& reader;
    const std::vector<Planned>& plan;
    const std::vector<uint32_t> order;
    ImportSameness sameness;
    ImportCommits commits;
    Result& result;
    Stop& stop;
    // Pictures are decoded with no hold of the lock: an import that brings
    // them makes those of a run of months (MakeRunPictures) before the hold
    // in which the run's months are read, compared and stored.
    std::vector<EntryRoad::DraftPictures> runPictures;
    EntryRoad::DraftPictures noPictures;
    size_t runStart = 0;
    size_t runEnd = 0;
    int32_t monthRead = -1;
    // The month's entries read before it, and the bytes of their records,
    // for the room those take.
    std::vector<Entry> monthEntries;
    std::vector<std::uint64_t> monthBytes;
    size_t monthStart = 0;
    // An entry past those read before its month, read in this place again
    // and again (wxString 3.2 has no move).
    ImportedEntry raw;
    Entry later;
};

ImportPass::Result ImportPass::Save()
{
    Result result;
    ImportReader reader(lines_, options_.format);
    if (!Readable(reader, result))
        return result;
    int number = 0;
    Stop stop;
    const std::vector<Planned> plan = Plan(reader, number, stop.problem);
    if (!stop.problem.empty())
        stop.entry = number;
    SaveWalk walk(reader, plan, options_, model_.Paths().diaryFolder, result, stop);
    for (size_t k = 0; k < walk.order.size(); ++k) {
        // A month is read before any entry of the import goes into it: the
        // entries of a month come together.
        if (plan[walk.order[k]].month != walk.monthRead && !EnterMonth(walk, k))
            break;
        if (!TakeEntry(walk, k))
            break;
    }
    // Entries read before a failure are stored all the same.
    if (walk.commits.Unstored() > 0)
        walk.commits.Store(result, stop.entry, stop.problem);
    Finish(result, stop, number);
    return result;
}

bool ImportPass::EnterMonth(SaveWalk& walk, size_t k)
{
    ImportCommits& commits = walk.commits;
    const bool newRun = options_.images && k >= walk.runEnd;
    if ((newRun || commits.Unstored() >= SaveChunkEntries) &&
        !commits.Store(walk.result, walk.stop.entry, walk.stop.problem))
        return false;
    commits.LetGo();
    if (newRun) {
        walk.runStart = k;
        walk.runEnd = MakeRunPictures(walk.reader, walk.plan, walk.order, k, commits.Road(), walk.runPictures);
    }
    commits.Hold();
    walk.monthStart = k;
    const std::uint64_t room = ReadMonthEntries(walk.reader, walk.plan, walk.order, k, commits.LeastNextId(),
                                                walk.monthEntries, walk.monthBytes);
    if (!walk.sameness.ReadMonth(walk.monthEntries.front().time, room)) {
        const SafeFile::Failure& full = SafeFile::LastFailure();
        walk.stop.entry = static_cast<int>(walk.order[k]) + 1;
        walk.stop.problem = EntrySaveFailureText(EntrySaveRefusal{EntrySaveFailure::FileFull, full.path, full.limit});
        return false;
    }
    walk.monthRead = walk.plan[walk.order[k]].month;
    return true;
}

bool ImportPass::TakeEntry(SaveWalk& walk, size_t k)
{
    const uint32_t i = walk.order[k];
    const size_t inMonth = k - walk.monthStart;
    const bool readBefore = inMonth < walk.monthEntries.size();
    wxString unused;
    if (!readBefore && !ReadPlanned(walk.reader, walk.plan[i], walk.raw, walk.later = Entry(), unused))
        return true;  // read once already: cannot happen
    const Entry& entry = readBefore ? walk.monthEntries[inMonth] : walk.later;
    if (entry.time.empty())
        return true;  // likewise
    EntryRoad::DraftPictures& pictures = options_.images ? walk.runPictures[k - walk.runStart] : walk.noPictures;
    if (walk.sameness.Take(entry, StoredPosition(entry), BroughtPicture(pictures))) {
        ++walk.result.skipped;
        return true;
    }
    EntryDraft& draft = walk.commits.Add(static_cast<int>(i) + 1, pictures);
    FillDraft(entry, draft);
    if (readBefore)
        draft.countedBytes = walk.monthBytes[inMonth];
    return walk.commits.Unstored() != LargestCommitEntries ||
           walk.commits.Store(walk.result, walk.stop.entry, walk.stop.problem);
}

void ImportPass::Finish(Result& result, const Stop& stop, int number)
{
    if (!stop.problem.empty()) {
        // TRANSLATORS: The first %d counts the entries imported, the second is the entry the import stopped
        // at; %s says why.
        result.message = wxString::Format(wxPLURAL("%d of the entries was imported; stopped at entry %d.\n%s",
                                                   "%d of the entries were imported; stopped at entry %d.\n%s",
                                                   result.entries),
                                          result.entries, stop.entry, stop.problem);
        return;
    }
    if (number == 0) {
        result.message = _("The file holds no entry.");
        return;
    }
    result.ok = true;
}

std::vector<uint32_t> ImportPass::MonthOrder(const std::vector<Planned>& plan)
{
    std::vector<uint32_t> order(plan.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<uint32_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&plan](uint32_t a, uint32_t b) { return plan[a].month < plan[b].month; });
    return order;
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

size_t ImportPass::MonthEntries(const std::vector<Planned>& plan, const std::vector<uint32_t>& order, size_t first)
{
    size_t end = first;
    while (end < order.size() && plan[order[end]].month == plan[order[first]].month)
        ++end;
    return end - first;
}

std::uint64_t ImportPass::ReadMonthEntries(ImportReader& reader, const std::vector<Planned>& plan,
                                           const std::vector<uint32_t>& order, size_t first, long leastId,
                                           std::vector<Entry>& entries, std::vector<std::uint64_t>& bytes) const
{
    entries.clear();
    bytes.clear();
    const size_t count = MonthEntries(plan, order, first);
    std::uint64_t room = 0;
    ImportedEntry raw;
    wxString unused;
    Entry uncounted;
    for (size_t j = 0; j < count; ++j) {
        const bool kept = j < LargestCommitEntries;
        Entry& entry = kept ? entries.emplace_back() : (uncounted = Entry());
        std::uint64_t recordBytes = 0;
        if (ReadPlanned(reader, plan[order[first + j]], raw, entry, unused)) {
            recordBytes = RecordBytes(entry);
            // An identifier adds its digits.
            room += recordBytes + std::to_string(leastId + static_cast<long>(j)).size();
        } else {
            entry.time.clear();
        }
        if (kept)
            bytes.push_back(recordBytes);
    }
    return room;
}

ImportPass::DraftFields ImportPass::FieldsOf(const Entry& entry, const wxString& position)
{
    using namespace EntryFieldKeys;
    return {{{Weather, entry.weather},
             {Theme, entry.theme},
             {Diary, entry.diary},
             {Keyword, entry.keywords},
             {Position, position},
             {Hyperlink, entry.hyperlink}}};
}

std::uint64_t ImportPass::RecordBytes(const Entry& entry) const
{
    const wxString position = StoredPosition(entry);
    const DraftFields f = FieldsOf(entry, position);
    using namespace EntryFieldKeys;
    return model_.RecordBytes(wxArrayString(), {f[0], f[1], f[2], f[3], f[4], f[5], {Time, entry.time}});
}

bool ImportPass::ReadPlanned(ImportReader& reader, const Planned& planned, ImportedEntry& raw, Entry& entry,
                             wxString& problem) const
{
    reader.Seek(planned.firstLine);
    wxDateTime moment;
    if (!reader.Next(raw) || !Prepare(raw, entry, moment, problem))
        return false;
    SetTimes(entry, moment, moment + wxTimeSpan::Seconds(planned.spread));
    return true;
}

size_t ImportPass::MakeRunPictures(ImportReader& reader, const std::vector<Planned>& plan,
                                   const std::vector<uint32_t>& order, size_t first, const EntryRoad& road,
                                   std::vector<EntryRoad::DraftPictures>& pictures) const
{
    pictures.clear();
    size_t bytes = 0;
    ImportedEntry raw;
    wxString unused;
    size_t k = first;
    bool ended = false;
    PictureCheck::EnsureDecoders();  // before any thread looks for a decoder
    while (!ended && k < order.size()) {
        std::vector<std::pair<size_t, EntryDraft>> batch;
        for (; k < order.size() && batch.size() < PicturesMadeTogether; ++k) {
            // A run ends between months, once it holds a commit's entries
            // or its display copies take RunPictureBytes.
            ended = k > first && plan[order[k]].month != plan[order[k - 1]].month &&
                    (k - first >= SaveChunkEntries || bytes >= RunPictureBytes);
            if (ended)
                break;
            pictures.emplace_back();
            Entry entry;
            if (!ReadPlanned(reader, plan[order[k]], raw, entry, unused))
                continue;
            EntryDraft draft;
            FillPictures(entry, draft);
            if (!draft.pictureFolder.empty())
                batch.emplace_back(k - first, std::move(draft));
        }
        // Decoding is most of an import's work: a batch's pictures are made
        // side by side. The run's display copies are counted after each
        // batch, so that a run ends within a batch of its bound.
        SpreadWork::Run(batch.size(), [&](size_t i) {
            EntrySaveResult refused;  // an import brings no work picture to refuse
            road.MakePictures(batch[i].second, pictures[batch[i].first], refused);
        });
        for (const auto& made : batch)
            bytes += pictures[made.first].imported.made.org.size() + pictures[made.first].imported.made.lin.size();
    }
    return k;
}

bool ImportPass::Prepare(const ImportedEntry& raw, Entry& entry, wxDateTime& moment, wxString& problem) const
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
    return ParseMoment(date, moment, problem);
}

bool ImportPass::ParseMoment(const wxString& date, wxDateTime& moment, wxString& problem) const
{
    bool diaryDay = false;
    if (!ImportTime::Parse(date, options_.hour, moment, diaryDay)) {
        // TRANSLATORS: %s is the date as the imported file gives it.
        problem = wxString::Format(_("\"%s\" is not a date and time."), date);
        return false;
    }
    // A day the diary cannot hold, which the entry road would refuse at the
    // commit of its month, is refused here as a date that cannot be read
    // is: the check names it, and the import stops at it in the file's
    // order.
    if (diaryDay)
        return true;
    problem = EntrySaveFailureText(EntrySaveRefusal{EntrySaveFailure::NotADiaryDay, date});
    return false;
}

wxDateTime ImportPass::Spread(const wxDateTime& moment)
{
    const wxDateTime stored = previousMoment_.IsValid() && moment == previousMoment_
                                  ? ImportTime::AfterSameSecond(previousStored_)
                                  : moment;
    previousMoment_ = moment;
    previousStored_ = stored;
    return stored;
}

void ImportPass::SetTimes(Entry& entry, const wxDateTime& moment, const wxDateTime& stored) const
{
    entry.time = model_.FormatRecordTime(stored);
    if (stored != moment)
        entry.fileTime = model_.FormatRecordTime(moment);
}

bool ImportPass::LooksLikePictureLine(const wxString& line, wxString& problem)
{
    if (line.empty() || (PictureTypes::IsBareName(line) && !PictureTypes::StoredExtension(line).empty()))
        return true;
    for (const char* word : {"晴れ", "曇り", "雨", "雪"})
        if (line.Contains(wxString::FromUTF8(word))) {
            // TRANSLATORS: %s is what the imported file gives where the format has the picture's file name.
            problem = wxString::Format(_("\"%s\" stands where the picture's file name belongs: the file seems to be "
                                         "in another format."),
                                       line);
            return false;
        }
    return true;
}

wxString ImportPass::AnalysisOf(const Entry& entry) const
{
    wxString block;
    block << "$date=" << entry.time << "\n";
    block << "$weather=" << model_.GetWeatherName(entry.weather) << "\n";
    if (!entry.imageorg.empty() || !entry.image.empty())
        block << "$image=" << (entry.imageorg.empty() ? entry.image : entry.imageorg) << "\n";
    if (!entry.keywords.empty()) {
        wxString shown;
        for (const wxString& keyword : KeywordField::Split(entry.keywords))
            // TRANSLATORS: One keyword of an entry in the import's analysis; the keywords stand one after the
            // other, each written by this pattern, so that one holding spaces reads as one.
            shown << wxString::Format(_("\"%s\" "), keyword);
        block << "$key=" << shown.Trim() << "\n";
    }
    block << "$diary=" << FieldText::DecodeLineBreaks(entry.diary) << "\n\n";
    return block;
}

void ImportPass::FillDraft(const Entry& entry, EntryDraft& draft) const
{
    draft.kind = EntryDraft::Kind::NewAtTime;
    draft.time = entry.time;
    const wxString position = StoredPosition(entry);
    const DraftFields fields = FieldsOf(entry, position);
    draft.fieldLines.reserve(fields.size());
    for (const Config::GivenField& field : fields)
        AddFieldLine(draft.fieldLines, field.field, field.value);
    FillPictures(entry, draft);
}

void ImportPass::FillPictures(const Entry& entry, EntryDraft& draft) const
{
    // Names that lead out of the picture folder are refused where the
    // pictures are brought in, and reported with the others not copied.
    draft.pictureFolder = PictureFolder(entry);
    if (!draft.pictureFolder.empty()) {
        draft.pictureImage = entry.image;
        draft.pictureImageOrg = entry.imageorg;
        draft.imageSize = options_.changeImageSetting ? options_.photoSize
                          : options_.format == ExportFormat::RecordFormat ? -1
                                                                          : 200;
    }
}

wxString ImportPass::StoredPosition(const Entry& entry) const
{
    return options_.images && options_.changeImageSetting
               ? MemoPictureRules::EffectivePosition(options_.photoSize, MemoPictureRules::CentredAbove,
                                                     options_.position)
               : entry.position;
}

wxString ImportPass::BroughtPicture(const EntryRoad::DraftPictures& pictures) const
{
    return pictures.importable ? options_.imageFolder + model_.pathSeparator + pictures.imported.org : wxString();
}

wxString ImportPass::PictureFolder(const Entry& entry) const
{
    return options_.images && (!entry.image.empty() || !entry.imageorg.empty())
               ? options_.imageFolder + model_.pathSeparator
               : wxString();
}
