/*
 * Checks how Config derives a diary's paths from the working folder and current.cfg, and how it
 * records the chosen diary, makes folders and clears leftover temporary files. The tests put files
 * into the fixture's working folder through work and then build a new Config, so current.cfg is in
 * place before the object that has to see it. Expected paths come from Abs over that same folder,
 * which keeps the comparisons absolute wherever the folder lies.
 */
#include "model/Config.h"

#include "support/TestWorkDir.h"

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <vector>

namespace {

class ConfigPathsTest : public WorkDirTest {
protected:
    // Joins the path to the working folder and decodes it as UTF-8, so that it compares directly
    // with the wxString paths of Config.
    wxString Abs(const std::string& relative) const { return wxString::FromUTF8(work.Path(relative)); }
};

TEST_F(ConfigPathsTest, WithoutCurrentCfgTheDiaryLivesInTheWorkingFolder)
{
    // The Config is a temporary that ends with this statement, so the paths are kept by value and
    // not by reference.
    const ConfigPaths p = Config().Paths();
    EXPECT_EQ(p.workingFolder, wxString::FromUTF8(work.Root()));
    EXPECT_EQ(p.designFolder, Abs("share/quenvar/design"));
    EXPECT_EQ(p.resourceFolder, Abs("share/quenvar/res"));
    EXPECT_EQ(p.passwordFile, Abs("share/quenvar/design/user.cfg"));
    EXPECT_EQ(p.baseFolder, wxString::FromUTF8(work.Root()));
    EXPECT_EQ(p.diaryFolder, Abs("velmora"));
    EXPECT_EQ(p.diarySettingsFile, Abs("velmora/velmora.cfg"));
    EXPECT_EQ(p.backupFolder, Abs("backup"));
    EXPECT_EQ(p.emojiOpen, "_[");
    EXPECT_EQ(p.emojiClose, "]_");
}

TEST_F(ConfigPathsTest, CurrentCfgNamingAnExistingFileMovesTheBase)
{
    work.Write("diaries/velmora/velmora.cfg", "");
    work.Write("current.cfg", work.Path("diaries/velmora/velmora.cfg"));
    const Config config;
    // A reference is enough here because config is a named object that outlives it.
    const ConfigPaths& p = config.Paths();
    // The base is two levels above the named file: diaries/velmora/velmora.cfg gives diaries, and
    // data, flag and year folders follow from there.
    EXPECT_EQ(p.baseFolder, Abs("diaries"));
    EXPECT_EQ(p.dataFolder, Abs("diaries/velmora/data"));
    EXPECT_EQ(p.changeFlagFile, Abs("diaries/velmora/DataIsChanged.flg"));
    EXPECT_EQ(config.GetYearFolderPath("2019"), Abs("diaries/velmora/data/2019"));
    EXPECT_EQ(config.GetYearImageFolderPath("2019"), Abs("diaries/velmora/data/2019/img"));
    wxString named;
    EXPECT_TRUE(config.ReadCurrentConfigPath(named));
    EXPECT_EQ(named, Abs("diaries/velmora/velmora.cfg"));

    // Any file name: the diary folder is still "velmora" in the base.
    work.Write("a/b/c.cfg", "");
    // The base is a, so the diary is a/velmora and not a/b, the folder that holds the named file.
    work.Write("current.cfg", work.Path("a/b/c.cfg"));
    EXPECT_EQ(Config().Paths().diaryFolder, Abs("a/velmora"));
}

// A path written by hand may be relative: it names a file of the working
// folder, so the diary lies there too, never at the file system's root. It
// is read as the one absolute spelling of that file.
TEST_F(ConfigPathsTest, ARelativePathInCurrentCfgIsReadFromTheWorkingFolder)
{
    // Both files must exist, since a current.cfg that names a missing file is ignored and the
    // paths would fall back to velmora.
    work.Write("velmora/velmora.cfg", "");
    work.Write("diaries/velmora/velmora.cfg", "");
    // The last row shows the clean-up: "diaries/.." cancels out and "." drops away, which leaves
    // diaries/velmora/velmora.cfg.
    const struct {
        const char* line;
        const char* diary;
    } cases[] = {
        {"velmora/velmora.cfg", "velmora"},
        {"diaries/velmora/velmora.cfg", "diaries/velmora"},
        {"diaries/../diaries/./velmora/velmora.cfg", "diaries/velmora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        work.Write("current.cfg", c.line);
        const Config config;
        EXPECT_EQ(config.Paths().diaryFolder, Abs(c.diary));
        EXPECT_EQ(config.Paths().dataFolder, Abs(std::string(c.diary) + "/data"));
        wxString named;
        EXPECT_TRUE(config.ReadCurrentConfigPath(named));
        EXPECT_EQ(named, Abs(std::string(c.diary) + "/velmora.cfg"));
    }
}

TEST_F(ConfigPathsTest, CurrentCfgNamingAMissingFileIsIgnored)
{
    // A missing file, an empty line, and an existing file with a blank after its name. The last
    // one shows that the line is taken exactly, without trimming.
    for (const std::string& line : {work.Path("gone/velmora/velmora.cfg"), std::string(""),
                                    work.Path("diaries/velmora/velmora.cfg") + " "}) {
        work.Write("diaries/velmora/velmora.cfg", "");
        work.Write("current.cfg", line);
        const Config config;
        // Starts with text so that the check below proves a failed read empties the result and
        // does not just leave it alone.
        wxString named = "stale";
        EXPECT_FALSE(config.ReadCurrentConfigPath(named)) << line;
        EXPECT_EQ(named, "");
        EXPECT_EQ(config.Paths().diaryFolder, Abs("velmora")) << line;
    }
}

TEST_F(ConfigPathsTest, WriteCurrentConfigAndMakeFolder)
{
    const Config config;
    // Neither x nor the settings file exists: the path is recorded without a check, and with no
    // line break after it.
    ASSERT_TRUE(config.WriteCurrentConfig(Abs("x/velmora/velmora.cfg")));
    EXPECT_EQ(work.Read("current.cfg"), work.Path("x/velmora/velmora.cfg"));

    EXPECT_FALSE(config.MakeFolder(Abs("p/q/")));  // parent missing: one level only
    EXPECT_FALSE(work.Exists("p"));
    // The parent has to come first, after which the same call that failed above for p/q/ succeeds.
    EXPECT_TRUE(config.MakeFolder(Abs("p/")));
    EXPECT_TRUE(config.MakeFolder(Abs("p/q/")));
    EXPECT_TRUE(work.Exists("p/q"));
    EXPECT_TRUE(config.MakeFolder(Abs("p/q/")));  // already there
    EXPECT_TRUE(config.MakeFolder(Abs("p/q/r")));  // no trailing separator: makes p/q
    EXPECT_FALSE(work.Exists("p/q/r"));
}

}  // namespace

namespace {

// What a write killed before its rename leaves behind is cleared later, but
// never a write that may still be going on, nor any other file.
TEST_F(ConfigPathsTest, StaleTemporariesOfInterruptedWritesAreRemoved)
{
    // One leftover in each kind of folder that is searched. The names share one form: a dot, the
    // final file name, ".tmp" and six letters or digits.
    const std::vector<std::string> stale = {".current.cfg.tmpAb12Cd", "velmora/.velmora.cfg.tmpQwErTy",
                                            "velmora/data/2019/.201909.txt.tmp123456",
                                            "velmora/data/2019/img/.20190905_1000_lin.jpg.tmpzzzzzz",
                                            "share/quenvar/design/.user.cfg.tmpXyZ987"};
    // The last two come close to that form: one ends right at ".tmp", the other has two characters
    // after it where a temporary has six.
    const std::vector<std::string> kept = {"velmora/velmora.cfg", "velmora/.hidden", "velmora/data/2019/201909.txt",
                                           "velmora/data/2019/.notes.tmp", "velmora/data/2019/.201909.txt.tmp12"};
    for (const std::string& file : stale) {
        work.Write(file, "half written");
        // Sets access and modification time one hour back, since a temporary only counts as left
        // behind once it has aged.
        const struct utimbuf longAgo = {::time(nullptr) - 3600, ::time(nullptr) - 3600};
        ::utime(work.Path(file).c_str(), &longAgo);
    }
    for (const std::string& file : kept)
        work.Write(file, "data");
    // Its name fits the form of a temporary in full, so only its fresh time keeps it from being
    // removed.
    work.Write("velmora/.keyword_list.cfg.tmpNow123", "being written right now");

    // The result is the number of files removed, here the five aged ones.
    EXPECT_EQ(Config().RemoveStaleTemporaries(), static_cast<int>(stale.size()));
    for (const std::string& file : stale)
        EXPECT_FALSE(work.Exists(file)) << file;
    for (const std::string& file : kept)
        EXPECT_TRUE(work.Exists(file)) << file;
    EXPECT_TRUE(work.Exists("velmora/.keyword_list.cfg.tmpNow123"));
}

}  // namespace
