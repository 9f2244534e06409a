// Config.txt and the card-set search. The input is Config.txt, in a working
// folder without Cardsets/ and beside a card-set directory "sets". A directory
// the search gives holds "Standard" and is the file's first line, whole; when
// the search finds none it asks the player (through the asker the game hands
// it, here a stand-in for the folder window), and what the player shows it is
// remembered in Config.txt and found again by the next search without asking.

#include "fuzz/FuzzSupport.h"

#include "cards/CardsetSearch.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QDir>

namespace {

const std::string& Folder() {
    static const std::string dir = [] {
        Fuzz::EnsureApplication();
        const std::string d = Fuzz::ScratchDir() + "/search";
        QDir().mkpath(QString::fromStdString(d + "/sets/Standard"));
        ::setenv("PATH", "/nonexistent", 1);
        return d;
    }();
    return dir;
}

// The player, as the search asks through its asker: shows the directory or
// gives up.
struct TAnswer {
    bool accept = false;
    bool asked = false;
} answer;

std::string Search(bool accept) {
    answer = {accept, false};
    SetCardsetsDirAsker([](QWidget*) {
        answer.asked = true;
        return answer.accept ? std::string("sets") : std::string();
    });
    return FindCardsetsDir(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = Folder();
    const Fuzz::TScopedCurrentDir cwd(dir);
    const QByteArray bytes = Fuzz::Bytes(data, size);
    const std::string config = dir + "/Config.txt";
    Fuzz::WriteFile(config, bytes);
    const bool accept = size > 0 && (data[size - 1] & 1);

    std::string found;
    try {
        found = Search(accept);
    } catch (const ECardTableError& e) {
        FUZZ_CHECK(std::string(e.what()) == "Cardsets directory not found.", e.what());
        FUZZ_CHECK(answer.asked && !accept, "refused without asking, or the player's answer lost");
        FUZZ_CHECK(Fuzz::ReadFile(config) == bytes, "Config.txt changed");
        return 0;
    }
    const bool asked = answer.asked;
    FUZZ_CHECK(Platform::DirectoryExists(Platform::PathJoin(found, "Standard")), found);
    if (asked) {
        FUZZ_CHECK(accept && found == "sets", found);
        FUZZ_CHECK(Fuzz::ReadFile(config) == "sets\n", "the answer was not remembered");
        FUZZ_CHECK(Search(false) == "sets" && !answer.asked, "the remembered answer is not found");
        return 0;
    }
    const qsizetype eol = bytes.indexOf('\n');
    const QByteArray line = eol < 0 ? bytes : bytes.left(eol);
    FUZZ_CHECK(line.toStdString() == found, "not the first line: " + found);
    // A line with a NUL or longer than a path can be is no directory.
    FUZZ_CHECK(!line.contains('\0') && line.size() <= 1000, found);
    return 0;
}
