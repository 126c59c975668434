// A month file or velmora.cfg that the user write-protected is never
// replaced, whoever runs the program (the check is the file's mode, so it
// holds for root too): every operation that would rewrite it refuses and
// says which file stood in the way.
#include "model/SafeFile.h"
#include "services/Memo.h"

#include "model/DiaryFixture.h"

#include <sys/stat.h>

#include <functional>

namespace {

const wxString Time = "2019/09/05 (Thu) 21:30:00";

wxArrayString FieldLines(const wxString& id, const wxString& time)
{
    wxArrayString fields;
    fields.Add("Quenvar_Id=" + id);
    fields.Add("Quenvar_Time=" + time);
    fields.Add("Quenvar_Diary=entry " + id);
    return fields;
}

class WriteProtectedTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        ASSERT_FALSE(Memo().AppendEntry(FieldLines("1", Time)).empty());
        ASSERT_FALSE(Memo().AppendEntry(FieldLines("2", "2019/09/01 (Sun) 08:00:00")).empty());
    }

    void Protect(const std::string& relative)
    {
        ASSERT_EQ(::chmod(work.Path(relative).c_str(), 0444), 0);
    }

    // Runs the operation on the protected file: refused, the file byte
    // for byte as it was, and the refusal names it.
    void ExpectRefused(const std::string& relative, const std::function<bool()>& operation, const char* what)
    {
        const std::string before = work.Read(relative);
        EXPECT_FALSE(operation()) << what;
        EXPECT_EQ(work.Read(relative), before) << what;
        EXPECT_EQ(SafeFile::LastFailure().path, Abs(relative)) << what;
        EXPECT_EQ(SafeFile::LastFailure().reason, SafeFile::FailureReason::WriteProtected) << what;
    }

    wxString Stored(const wxString& id) const
    {
        wxString found;
        Memo().FindStoredEntry(Memo().BuildRecordLine(FieldLines(id, Time)), found);
        return found;
    }
};

TEST_F(WriteProtectedTest, AProtectedMonthFileIsNeverReplaced)
{
    const std::string month = "velmora/data/2019/201909.txt";
    Protect(month);
    ASSERT_TRUE(SafeFile::IsWriteProtected(Abs(month)));
    ExpectRefused(month, [&] { return Memo().SortMonthFile(Time); }, "sort");
    ExpectRefused(month, [&] { return Memo().ReplaceEntry(Stored("1") + "x"); }, "replace");
    ExpectRefused(month, [&] { return Memo().DeleteEntry(Stored("1")); }, "delete");
    ExpectRefused(month, [&] { return !Memo().AppendEntry(FieldLines("3", Time)).empty(); }, "append");
}

TEST_F(WriteProtectedTest, AProtectedSettingsFileIsNeverReplaced)
{
    const std::string settings = "velmora/velmora.cfg";
    Protect(settings);
    ExpectRefused(settings, [&] { return Memo().WriteSettingLines(wxArrayString(1, "GEN_DIARY_NAME=x")); },
                  "settings rewrite");
    ExpectRefused(settings, [&] { return Memo().WriteLanguage("English"); }, "language");
    ExpectRefused(settings, [&] { return !Memo().AppendEntry(FieldLines("3", "2020/01/01 (Wed) 00:00:00")).empty(); },
                  "entry in a new month");
    EXPECT_FALSE(work.Exists("velmora/data/2020/202001.txt"));
}

}  // namespace
