// The hi-score file. Read, it is always a full list of its ranks in descending
// order; written and read back, it gives the same list; a result entered with a
// name as typed is kept, name and all, through the file.

#include "fuzz/FuzzSupport.h"

#include "scores/IniText.h"
#include "scores/ScoreList.h"

#include <climits>

namespace {

void CheckList(const TScores& scores) {
    FUZZ_CHECK(scores.Count() == scores.MaxCount, std::to_string(scores.Count()) + " ranks");
    for (int i = 1; i < scores.Count(); ++i)
        FUZZ_CHECK(scores.Items(i - 1).Score >= scores.Items(i).Score, "out of order");
}

void CheckSame(const TScores& a, const TScores& b, const char* what) {
    FUZZ_CHECK(a.Count() == b.Count(), what);
    for (int i = 0; i < a.Count(); ++i)
        FUZZ_CHECK(a.Items(i).Score == b.Items(i).Score && a.Items(i).Name == b.Items(i).Name,
                   std::string(what) + ": rank " + std::to_string(i + 1) + " \"" + a.Items(i).Name +
                       "\" / \"" + b.Items(i).Name + "\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = Fuzz::Bytes(data, size);
    const std::string file = Fuzz::ScratchDir() + "/Topscores.scr";
    const std::string copy = Fuzz::ScratchDir() + "/Topscores2.scr";
    Fuzz::WriteFile(file, bytes);
    TScores scores;
    scores.LoadFromFile(file);
    CheckList(scores);

    scores.SaveToFile(copy);
    TScores back;
    back.LoadFromFile(copy);
    CheckSame(scores, back, "written and read back");
    FUZZ_CHECK(back.FileText() == scores.FileText(), "the file text");

    // A result entered with a name the name field can hold: one line of text.
    std::string name = bytes.left(40).toStdString();
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    // The file's values are read without their surrounding blanks, as its
    // format has it: the name comes back trimmed.
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t'))
        name.erase(name.begin());
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.pop_back();
    const int top = back.Items(0).Score;
    if (top == INT_MAX)
        return 0;
    FUZZ_CHECK(scores.Submit(top + 1, name) == 1, "a best score was not entered first");
    FUZZ_CHECK(scores.Items(0).Name == name, "the entered name");
    scores.SaveToFile(copy);
    TScores entered;
    entered.LoadFromFile(copy);
    CheckSame(scores, entered, "a result entered");

    // The text form on its own: its text reads back the same values.
    const TIniText ini = TIniText::Parse(bytes.toStdString());
    const TIniText again = TIniText::Parse(ini.Text());
    for (int r = 1; r <= 5; ++r) {
        const std::string section = "Rank " + std::to_string(r);
        FUZZ_CHECK(again.ReadString(section, "Name", "?") == ini.ReadString(section, "Name", "?"),
                   section);
    }
    return 0;
}
