// The hi-score list: insertion and tie-break, the file's text form, hand-edited
// and damaged files, the shown lines and a failed save.

#include "platform/Exceptions.h"
#include "platform/FileSystem.h"
#include "scores/ScoreList.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestSupport.h"
#include "windows/PlayerNameWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

namespace {

// Checks TScores, the five results behind the score file: entering a result, reading and writing
// the text form, building the shown lines and rows, and saving when the file cannot be written or
// another copy has changed it. The fixture's Loaded writes ranks to a file and reads them back, so
// lists made with it have passed through parsing, sorting and filling up to five. Submit changes
// the list in memory and needs a separate save, while SubmitToFile reads the file again, enters
// the result and writes it in one call.
std::vector<int> ScoresOf(const TScores& list) {
    std::vector<int> scores;
    for (int i = 0; i < list.Count(); ++i)
        scores.push_back(list.Items(i).Score);
    return scores;
}

// The order is the same as in ScoresOf, so one index names the same entry in both. Ranks without
// an entry give an empty name.
std::vector<std::string> NamesOf(const TScores& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i)
        names.push_back(list.Items(i).Name);
    return names;
}

// Binary mode leaves CR and LF as they stand in the file, which the comparisons with the saved
// form rely on.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScoreListTest : public ::testing::Test {
protected:
    // The name may contain folders, as in "no/dir/Topscores.scr". They are not created, which is
    // how the tests get a path that cannot be written.
    std::string PathOf(const std::string& name) const {
        return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    // A list loaded from a file holding these ranks in order.
    TScores Loaded(const std::vector<std::pair<int, std::string>>& ranks) {
        // Sections are numbered in the order given, sorted or not. Loading fills missing ranks
        // with nameless zeros and then orders by score, so {250, -15} becomes 250, 0, 0, 0, -15.
        std::string text;
        for (size_t i = 0; i < ranks.size(); ++i)
            text += "[Rank " + std::to_string(i + 1) +
                    "]\r\nScore=" + std::to_string(ranks[i].first) + "\r\nName=" + ranks[i].second +
                    "\r\n";
        // Each call overwrites in.scr and leaves it in the folder, so a test can load the same
        // ranks again later.
        TestSupport::WriteFile(PathOf("in.scr"), text);
        TScores list;
        list.LoadFromFile(PathOf("in.scr"));
        return list;
    }

    QTemporaryDir dir;
};

TEST_F(ScoreListTest, SubmitEntersBelowEqualScoresAndOnlyWhenBeatingTheLowest) {
    struct Case {
        int score;
        int rank;
        std::vector<int> after;
        std::vector<std::string> names;
    };
    // The list starts as 900, 500, 500, 300, 100. A new 500 goes below both equals to rank 4 and
    // pushes out the 100. A new 100 only equals the lowest and is refused with 0, while 101
    // replaces it at rank 5.
    const Case cases[] = {
        {500, 4, {900, 500, 500, 500, 300}, {"A", "B", "C", "new", "D"}},
        {100, 0, {900, 500, 500, 300, 100}, {"A", "B", "C", "D", "E"}},
        {101, 5, {900, 500, 500, 300, 101}, {"A", "B", "C", "D", "new"}},
        {99, 0, {900, 500, 500, 300, 100}, {"A", "B", "C", "D", "E"}},
        {1000, 1, {1000, 900, 500, 500, 300}, {"new", "A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Submit changes the list, so each case loads a fresh one.
        TScores list = Loaded({{900, "A"}, {500, "B"}, {500, "C"}, {300, "D"}, {100, "E"}});
        EXPECT_EQ(list.Submit(c.score, "new"), c.rank);
        EXPECT_EQ(ScoresOf(list), c.after);
        EXPECT_EQ(NamesOf(list), c.names);
    }
}

TEST_F(ScoreListTest, AddSortedPutsTheNewEntryBelowItsEquals) {
    TScores list;
    // AddSorted takes over the entry and returns its index from 0, unlike Submit, which returns a
    // rank from 1.
    const auto add = [&](int score, const char* name) {
        return list.AddSorted(std::make_unique<TScoreObj>(TScoreObj{name, score}));
    };
    EXPECT_EQ(add(5, "a"), 0);
    EXPECT_EQ(add(5, "b"), 1);
    EXPECT_EQ(add(7, "c"), 0);
    EXPECT_EQ(add(-1, "d"), 3);
    // The list is c, a, b, d with 7, 5, 5, -1, so the third 5 goes to index 3, below its equals
    // and above the -1.
    EXPECT_EQ(add(5, "e"), 3);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"c", "a", "b", "e", "d"}));
}

TEST_F(ScoreListTest, MissingFileGivesFiveZerosThatOnlyAPositiveResultBeats) {
    TScores list;
    list.LoadFromFile(PathOf("absent.scr"));
    EXPECT_EQ(ScoresOf(list), (std::vector<int>(5, 0)));
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>(5, "")));
    // Neither 0 nor -20 is higher than the lowest zero, so both are refused, and the following 1
    // still finds five zeros and takes rank 1.
    EXPECT_EQ(list.Submit(0, "zero"), 0);
    EXPECT_EQ(list.Submit(-20, "broke"), 0);
    EXPECT_EQ(list.Submit(1, "one"), 1);
    EXPECT_EQ(list.Count(), 5);
    // Loading and submitting work in memory only, so the file must still be missing.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("absent.scr"))));
}

TEST_F(ScoreListTest, SavedFileHasEveryRankInOrderWithCrLfLines) {
    // Bob's -15 is lower than the zeros that fill the list, so it is saved as rank 5 although it
    // was read from the second section.
    TScores list = Loaded({{250, "Ann"}, {-15, "Bob"}});
    list.SaveToFile(PathOf("out.scr"));
    EXPECT_EQ(ReadAll(PathOf("out.scr")), "[Rank 1]\r\nScore=250\r\nName=Ann\r\n"
                                          "[Rank 2]\r\nScore=0\r\nName=\r\n"
                                          "[Rank 3]\r\nScore=0\r\nName=\r\n"
                                          "[Rank 4]\r\nScore=0\r\nName=\r\n"
                                          "[Rank 5]\r\nScore=-15\r\nName=Bob\r\n");
    // Saving replaces the whole old content.
    list.Submit(300, "Cy");
    list.SaveToFile(PathOf("out.scr"));
    TScores again;
    again.LoadFromFile(PathOf("out.scr"));
    // The 300 pushed out the lowest entry, Bob's -15, so the three zeros stay.
    EXPECT_EQ(ScoresOf(again), (std::vector<int>{300, 250, 0, 0, 0}));
    EXPECT_EQ(NamesOf(again), (std::vector<std::string>{"Cy", "Ann", "", "", ""}));
}

TEST_F(ScoreListTest, RanksOutOfOrderAreSortedKeepingFileOrderAmongEquals) {
    // The score decides, not the section number: the 30 from Rank 2 comes first. The two zeros
    // with names keep the order they have in the file.
    TScores list = Loaded({{10, "x"}, {30, "y"}, {20, "z"}, {0, "p"}, {0, "q"}});
    EXPECT_EQ(ScoresOf(list), (std::vector<int>{30, 20, 10, 0, 0}));
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"y", "z", "x", "p", "q"}));
}

TEST_F(ScoreListTest, FileWithOnlyTheFirstRankLoadsFiveAndSavesFive) {
    TestSupport::WriteFile(PathOf("one.scr"), "[Rank 1]\r\nScore=75\r\nName=Dee\r\n");
    TScores list;
    list.LoadFromFile(PathOf("one.scr"));
    EXPECT_EQ(ScoresOf(list), (std::vector<int>{75, 0, 0, 0, 0}));
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"Dee", "", "", "", ""}));
    list.SaveToFile(PathOf("one.scr"));
    const std::string text = ReadAll(PathOf("one.scr"));
    // The four ranks that the file lacked have to be written as sections too.
    for (int rank = 1; rank <= 5; ++rank)
        EXPECT_NE(text.find("[Rank " + std::to_string(rank) + "]\r\n"), std::string::npos);
}

TEST_F(ScoreListTest, HandEditedFileReadsWithTheFileConventions) {
    // LF lines, blank lines, other letter case, blanks around names and
    // values, comments, stray lines and a repeated section (the first counts).
    TestSupport::WriteFile(PathOf("edited.scr"), "\xEF\xBB\xBF; my scores\n"
                                                 "\n"
                                                 "[RANK 2]\n"
                                                 "  sCoRe =  40  \n"
                                                 "NAME=  Eve Ray  \n"
                                                 "junk without equals\n"
                                                 "\n"
                                                 "[ rank 1 ]\n"
                                                 "Score=+60\n"
                                                 "[Rank 3]\n"
                                                 "Name=NoScore\n"
                                                 "[Rank 2]\n"
                                                 "Score=999\n"
                                                 "Name=Dup\n");
    TScores list;
    list.LoadFromFile(PathOf("edited.scr"));
    // "+60" reads as 60, and its section counts as rank 1 despite the blanks in the brackets and
    // its place after Rank 2. Rank 3 has no score line and reads as 0. The second Rank 2 with its
    // 999 is ignored.
    EXPECT_EQ(ScoresOf(list), (std::vector<int>{60, 40, 0, 0, 0}));
    // The first name is empty because the section with the 60 has no name line; the entry is kept
    // for its score.
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"", "Eve Ray", "NoScore", "", ""}));
}

TEST_F(ScoreListTest, ScoreThatIsNotAWholeNumberReadsAsZero) {
    // The whole value has to be a number that fits an int. "12abc" is not cut down to 12, and
    // 2147483648, one above the highest int, gives 0 instead of wrapping round or stopping at the
    // limit. Leading zeros do not change the base, so "007" is 7.
    const std::pair<const char*, int> cases[] = {
        {"abc", 0},
        {"12abc", 0},
        {"1.5", 0},
        {"", 0},
        {"-", 0},
        {"99999999999", 0},
        {"0x10", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT_MIN},
        {"2147483648", 0},
        {"-7", -7},
        {"007", 7},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        TestSupport::WriteFile(PathOf("bad.scr"),
                               std::string("[Rank 1]\r\nScore=") + text + "\r\nName=N\r\n");
        TScores list;
        list.LoadFromFile(PathOf("bad.scr"));
        ASSERT_EQ(list.Count(), 5);
        const auto names = NamesOf(list);
        // The entry is looked up by name because its place depends on its score: -7 and INT_MIN
        // sort below the four filling zeros, to index 4. If the name is missing, the result is 5
        // and the next check stops the test.
        const auto at = std::find(names.begin(), names.end(), "N") - names.begin();
        ASSERT_LT(at, 5);
        EXPECT_EQ(list.Items(static_cast<int>(at)).Score, expected);
    }
}

TEST_F(ScoreListTest, UnreadableFilesLoadAsAnEmptyList) {
    // Starting with an entry shows that a failed load empties the list and does not keep the old
    // content.
    TScores list = Loaded({{5, "a"}});
    // A folder in the file's place, and a file too big to be a hi-score file.
    list.LoadFromFile(dir.path().toStdString());
    EXPECT_EQ(ScoresOf(list), (std::vector<int>(5, 0)));
    std::string huge = "[Rank 1]\r\nScore=77\r\nName=Big\r\n";
    // The first rank is valid and the padding alone is as long as the limit, so the file is just
    // over it. Reading only the beginning would bring up the 77.
    huge += std::string(TScores::MaxFileSize, ';');
    TestSupport::WriteFile(PathOf("huge.scr"), huge);
    list.LoadFromFile(PathOf("huge.scr"));
    EXPECT_EQ(ScoresOf(list), (std::vector<int>(5, 0)));
}

TEST_F(ScoreListTest, BinaryGarbageLoadsAsAnEmptyList) {
    std::string garbage;
    // The bytes are the same on each run, so a failure can be repeated. As 7919 is odd, each
    // stretch of 256 steps yields all 256 byte values, zero bytes and line ends among them.
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 256);
    garbage += "[Rank 1";
    TestSupport::WriteFile(PathOf("garbage.scr"), garbage);
    TScores list;
    list.LoadFromFile(PathOf("garbage.scr"));
    EXPECT_EQ(ScoresOf(list), (std::vector<int>(5, 0)));
}

TEST_F(ScoreListTest, NameWithLineBreaksStaysOnItsLine) {
    TScores list = Loaded({});
    // Written as it is, this name would put a second section and a score of 9999 into the file.
    list.Submit(50, "Al\r\n[Rank 1]\r\nScore=9999");
    list.SaveToFile(PathOf("names.scr"));
    TScores again;
    again.LoadFromFile(PathOf("names.scr"));
    EXPECT_EQ(ScoresOf(again), (std::vector<int>{50, 0, 0, 0, 0}));
    // CR and LF each become one blank, so each line break leaves two.
    EXPECT_EQ(again.Items(0).Name, "Al  [Rank 1]  Score=9999");
}

TEST_F(ScoreListTest, FillLinesRightAlignsTheScoreInSixCharacters) {
    TScores list = Loaded({{1234567, "Big"}, {250, "Ann"}, {-5, "Neg"}, {-123456, "Low"}});
    // The line already there must be gone afterwards: FillLines replaces the content and does not
    // append.
    std::vector<std::string> lines{"old"};
    list.FillLines(lines);
    // Six is the least width, not a limit: 1234567 and -123456 have seven characters and are shown
    // whole. Two blanks follow the score even where there is no name.
    EXPECT_EQ(lines, (std::vector<std::string>{"1234567  Big", "   250  Ann", "     0  ",
                                               "    -5  Neg", "-123456  Low"}));
}

// A row as "rank|name|cash|*" (the star for the entered result).
std::vector<std::string> RowsOf(const TScores& list, int enteredRank) {
    std::vector<std::string> rows;
    for (const TScoreRow& row : list.Rows(enteredRank)) {
        // Empty has to agree with the texts both ways: an empty row shows neither name nor cash,
        // and any other row shows at least one of them.
        EXPECT_EQ(row.Empty, row.Name.empty() && row.Cash.empty());
        rows.push_back(std::to_string(row.Rank) + "|" + row.Name + "|" + row.Cash +
                       (row.Entered ? "|*" : ""));
    }
    return rows;
}

TEST_F(ScoreListTest, RowsShowEmptyRanksByTheirNumberAloneAndMarkTheEnteredOne) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> file;
        int entered;
        std::vector<std::string> rows;
    };
    // A rank counts as empty when its score is 0 and it has no name, so the nameless 40 and Zed's
    // 0 both show. The nameless 0 above the negative scores shows only because it is marked as
    // entered. A rank of 6 matches no row and marks nothing.
    const Case cases[] = {
        {"no file", {}, 0, {"1||", "2||", "3||", "4||", "5||"}},
        {"two entries",
         {{250, "Ann"}, {-5, "Bob"}},
         0,
         {"1|Ann|250", "2||", "3||", "4||", "5|Bob|-5"}},
        // A zero with a name, or a name-less result, is an entry all the same.
        {"zero with a name", {{0, "Zed"}, {40, ""}}, 0, {"1||40", "2|Zed|0", "3||", "4||", "5||"}},
        {"entered",
         {{250, "Ann"}, {100, "Pat"}},
         2,
         {"1|Ann|250", "2|Pat|100|*", "3||", "4||", "5||"}},
        // A result of 0 with no name above negative ones is shown while marked.
        {"entered zero",
         {{0, ""}, {-5, "A"}, {-6, "B"}, {-7, "C"}, {-8, "D"}},
         1,
         {"1||0|*", "2|A|-5", "3|B|-6", "4|C|-7", "5|D|-8"}},
        {"rank out of range", {{250, "Ann"}}, 6, {"1|Ann|250", "2||", "3||", "4||", "5||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The marked rank is handed in, not taken from the list, so rows can be checked without a
        // submission.
        EXPECT_EQ(RowsOf(Loaded(c.file), c.entered), c.rows);
    }
}

TEST_F(ScoreListTest, EnteredRankFollowsTheLastSubmissionUntilTheNextLoad) {
    TScores list = Loaded({{900, "A"}, {500, "B"}, {500, "C"}, {300, "D"}, {100, "E"}});
    EXPECT_EQ(list.EnteredRank(), 0);
    // Equal to an entry: below it, and that is the rank reported.
    EXPECT_EQ(list.Submit(300, "new"), 5);
    EXPECT_EQ(list.EnteredRank(), 5);
    EXPECT_EQ(list.Items(list.EnteredRank() - 1).Name, "new");
    // The 100 has dropped out and the lowest is now the 300 just entered. Another 300 only equals
    // it, and the refusal sets the entered rank back to 0.
    EXPECT_EQ(list.Submit(300, "again"), 0);
    EXPECT_EQ(list.EnteredRank(), 0);
    EXPECT_EQ(list.Submit(500, "tie"), 4);
    // in.scr still holds the ranks that Loaded wrote, because Submit does not touch the file.
    list.LoadFromFile(PathOf("in.scr"));
    EXPECT_EQ(list.EnteredRank(), 0);

    // A failed save keeps the list with the result, and its rank.
    EXPECT_THROW(list.SubmitToFile(600, "Cy", PathOf("no/dir/Topscores.scr")), EFCreateError);
    // SubmitToFile loads its own file before entering the result. That file is missing and gives
    // five zeros, so 600 takes rank 1; in the list from in.scr it would have come second, below
    // 900.
    EXPECT_EQ(list.EnteredRank(), 1);
    EXPECT_EQ(list.Items(0).Name, "Cy");
}

TEST_F(ScoreListTest, SaveThatCannotWriteRaisesUnableToWrite) {
    TScores list = Loaded({{5, "a"}});
    const std::string inMissingDir = PathOf("no/such/dir/Topscores.scr");
    try {
        list.SaveToFile(inMissingDir);
        FAIL() << "no error";
    } catch (const EFCreateError& error) {
        // The message has to carry the full path that was passed in, so the text is compared and
        // not just the type of the exception.
        EXPECT_EQ(error.Message(), "Unable to write to " + inMissingDir);
    }
    // A folder in the file's place is left as it is.
    QDir(dir.path()).mkdir("taken.scr");
    EXPECT_THROW(list.SaveToFile(PathOf("taken.scr")), EFCreateError);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(PathOf("taken.scr"))).isDir());
}

TEST_F(ScoreListTest, AFullDiskKeepsTheOldListAndRaisesUnableToWrite) {
    // A real full disk where one can be mounted; else the system's file-size
    // limit, which refuses the write the same way.
    TestSupport::TTinyDisk disk(512 * 1024);
    // Whether a small disk can be mounted depends on the machine, so the file goes there or into
    // the temporary folder.
    const std::string file = disk.Mounted() ? disk.Path("Topscores.scr") : PathOf("Topscores.scr");
    TScores list = Loaded({{900, "Ann"}, {500, "Bob"}});
    list.SaveToFile(file);
    const std::string before = ReadAll(file);
    {
        // Declared inside the block, so the limit object is gone before the file is read back and
        // checked below.
        std::unique_ptr<TestSupport::TFileSizeLimit> limit;
        if (disk.Mounted())
            disk.Fill();
        else
            limit = std::make_unique<TestSupport::TFileSizeLimit>(before.size());
        // The name alone is 100 KiB, far longer than the old file, whose size is the limit where
        // no disk is mounted.
        list.Submit(1000, std::string(100 * 1024, 'n'));
        try {
            list.SaveToFile(file);
            // Unlike FAIL, this does not leave the test, so the checks on the old file still run.
            ADD_FAILURE() << "no error";
        } catch (const EFCreateError& error) {
            EXPECT_EQ(error.Message(), "Unable to write to " + file);
        }
    }
    EXPECT_EQ(ReadAll(file), before);
    const QString folder = QString::fromStdString(file.substr(0, file.rfind('/')));
    // A temporary file left behind by the failed save would carry the score file's name and turn
    // up in this list.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).filter("Topscores"),
              QStringList{"Topscores.scr"});
}

TEST_F(ScoreListTest, OnlyARegularFileIsReadAndALinkIsReplacedNotWritten) {
    const std::string text = "[Rank 1]\r\nScore=250\r\nName=Ann\r\n";
    TestSupport::WriteFile(PathOf("target.scr"), text);
    ASSERT_EQ(::symlink(PathOf("target.scr").c_str(), PathOf("link.scr").c_str()), 0);
    TestSupport::MakeFifo(PathOf("fifo.scr"));
    for (const char* name : {"link.scr", "fifo.scr"}) {
        // Opening a pipe that has no writer can block for good, so the watchdog keeps a load that
        // waits on it from hanging the run.
        TestSupport::TWatchdog watchdog(name, 10);
        TScores list;
        list.LoadFromFile(PathOf(name));
        // The link leads to a valid list with Ann's 250, so zeros show that it was not followed.
        EXPECT_EQ(ScoresOf(list), (std::vector<int>(5, 0))) << name;
        list.Submit(7, "Cy");
        list.SaveToFile(PathOf(name));
        // isFile also holds for a link to a regular file, so the next check is needed to show that
        // the link itself was replaced.
        EXPECT_TRUE(QFileInfo(QString::fromStdString(PathOf(name))).isFile()) << name;
        EXPECT_FALSE(QFileInfo(QString::fromStdString(PathOf(name))).isSymLink()) << name;
        list.LoadFromFile(PathOf(name));
        EXPECT_EQ(ScoresOf(list), (std::vector<int>{7, 0, 0, 0, 0})) << name;
    }
    // Saving under the link's name must not reach the file it pointed to.
    EXPECT_EQ(ReadAll(PathOf("target.scr")), text);
}

TEST_F(ScoreListTest, TemporaryFilesLeftByACrashAreRemovedWhenTheListIsLoaded) {
    TScores list = Loaded({{5, "a"}});
    list.SaveToFile(PathOf("Topscores.scr"));
    // The leftover has the score file's name, ".tmp-" and a suffix, and breaks off in the middle
    // of a rank, as after an interrupted save.
    TestSupport::WriteFile(PathOf("Topscores.scr.tmp-9xY8zW"), "[Rank 1]\r\nScore=");
    list.LoadFromFile(PathOf("Topscores.scr"));
    EXPECT_EQ(ScoresOf(list), (std::vector<int>{5, 0, 0, 0, 0}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("Topscores.scr.tmp-9xY8zW"))));
}

TEST_F(ScoreListTest, TwoCopiesOfTheGameSavingInTurnKeepEachOthersResults) {
    // Both copies load the list at start-up; each save enters its result into
    // the list as the other copy left it.
    const std::string file = PathOf("Topscores.scr");
    Loaded({{300, "Ann"}, {200, "Bob"}, {150, "Cy"}}).SaveToFile(file);
    TScores first, second;
    first.LoadFromFile(file);
    second.LoadFromFile(file);
    EXPECT_EQ(first.SubmitToFile(250, "Alpha", file), 2);
    // The second list was loaded before Alpha's result and holds 300, 200, 150, 0, 0, where 120
    // would be fourth. Rank 5 shows that the file was read again first.
    EXPECT_EQ(second.SubmitToFile(120, "Bravo", file), 5);
    const std::vector<std::string> both{"Ann", "Alpha", "Bob", "Cy", "Bravo"};
    EXPECT_EQ(NamesOf(second), both) << "the list in memory is the one saved";
    TScores read;
    read.LoadFromFile(file);
    EXPECT_EQ(NamesOf(read), both);
    EXPECT_EQ(ScoresOf(read), (std::vector<int>{300, 250, 200, 150, 120}));

    // The first copy's next result goes in beside the second's, and the one
    // that falls off the end is the file's lowest.
    EXPECT_EQ(first.SubmitToFile(400, "Alpha", file), 1);
    read.LoadFromFile(file);
    // Bravo's 120 was the lowest and drops out. Alpha stands there twice, since a second result
    // under the same name does not replace the first.
    EXPECT_EQ(NamesOf(read), (std::vector<std::string>{"Alpha", "Ann", "Alpha", "Bob", "Cy"}));
    EXPECT_EQ(NamesOf(first), NamesOf(read));
}

TEST_F(ScoreListTest, FiveNamesOfTheLongestKindAreReadBack) {
    // The player-name field takes no longer name than the list is built for.
    TPlayerNameWindow nameWindow(nullptr);
    nameWindow.EnsureWidgets();
    EXPECT_LE(nameWindow.NameEdit->maxLength(), MaxPlayerNameLength);

    // The most bytes a name of that length takes: three per UTF-16 unit
    // (U+20AC), or four per pair of units (U+1F0A1, a playing card).
    std::string threes;
    std::string fours;
    for (int i = 0; i < MaxPlayerNameLength; ++i)
        threes += "\xE2\x82\xAC";
    // Each of these characters takes two UTF-16 units, so half as many fill the same length.
    for (int i = 0; i < MaxPlayerNameLength / 2; ++i)
        fours += "\xF0\x9F\x82\xA1";
    for (const std::string& longest : {threes, fours}) {
        TScores list;
        // A list that was never loaded holds no zeros, so these negative scores can enter. Each is
        // written with eleven characters, as long as an int gets, and the added digit tells the
        // five names apart.
        for (int i = 0; i < HiScoreCount; ++i)
            list.Submit(-2147483647 + i, longest + std::to_string(i));
        list.SaveToFile(PathOf("Topscores.scr"));
        TScores again;
        // The saved file has to stay within the size limit for reading, or it would load as five
        // nameless zeros.
        again.LoadFromFile(PathOf("Topscores.scr"));
        ASSERT_EQ(again.Count(), HiScoreCount);
        for (int i = 0; i < HiScoreCount; ++i) {
            EXPECT_EQ(again.Items(i).Score, list.Items(i).Score);
            // Compared whole; printing a difference would print megabytes.
            EXPECT_TRUE(again.Items(i).Name == list.Items(i).Name) << "rank " << i + 1;
        }
    }
}

} // namespace
