/*
 * Builds throwaway card sets and a closed-off environment for tests that load decks. SetUp saves
 * the current directory and the search path before changing them, points the data and cache
 * variables into the temporary directory and moves into its work folder; TearDown puts these back.
 * The pictures are single-coloured, with the suit and value or the back's number in the colour, so
 * one pixel tells which file was loaded. Modal windows are answered from a timer, which has to be
 * armed before the call that opens the window, because that call blocks.
 */
#include "tests/cards/CardsetFixture.h"
#include "tests/support/TestSupport.h"

#include "cards/CardDeck.h"
#include "platform/Bitmap.h"
#include "platform/FileSystem.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

std::uint32_t FacePixel(TCardSuit suit, TCardValue value) {
    // Counting from 1 keeps both parts above zero: the ace of clubs is 0xff010001 and the king of
    // spades 0xff0d0004.
    return 0xff000000u | (static_cast<std::uint32_t>(value + 1) << 16) | (suit + 1);
}

std::uint32_t BackPixel(int number) {
    // The green part is set here and zero in a face, so a back never equals a face. Back 3 is
    // 0xff008003.
    return 0xff008000u | static_cast<std::uint32_t>(number);
}

namespace {
void WriteBmp(const std::string& path, int w, int h, std::uint32_t pixel) {
    TBitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, pixel);
    b.SaveToFile(path);
}
} // namespace

void CardsetTest::SetUp() {
    ASSERT_TRUE(tmp.isValid());
    savedCwd_ = Platform::GetCurrentDir();
    if (const char* p = std::getenv("PATH")) {
        hadPath_ = true;
        // The text is copied because the pointer from getenv may not survive the change of PATH
        // below. The flag keeps an unset variable apart from an empty one.
        savedPath_ = p;
    }
    SetSearchPath("/nonexistent-bin");
    // The player's and the desktop's data and cache folders are the test's
    // own: no deck or card theme of the machine shows up.
    SetEnv("XDG_DATA_HOME", Dir("xdg-data"));
    SetEnv("XDG_DATA_DIRS", Dir("xdg-data-dirs"));
    SetEnv("XDG_CACHE_HOME", Dir("xdg-cache"));
    work = Dir("work");
    ASSERT_TRUE(Platform::SetCurrentDir(work));
}

void CardsetTest::TearDown() {
    modalTimer_.reset();
    // The process leaves the temporary directory before that is deleted along with the test
    // object.
    Platform::SetCurrentDir(savedCwd_);
    if (hadPath_)
        ::setenv("PATH", savedPath_.c_str(), 1);
    else
        ::unsetenv("PATH");
    // The last set is put back first, so a name set twice ends as it began.
    while (!savedEnv_.empty())
        savedEnv_.pop_back();
}

void CardsetTest::SetEnv(const std::string& name, const std::string& value) {
    savedEnv_.push_back(std::make_unique<TestSupport::ScopedEnv>(name, value));
}

std::string CardsetTest::Dir(const std::string& relative) const {
    const std::string path = (tmp.path() + "/").toLocal8Bit().toStdString() + relative;
    QDir().mkpath(QString::fromLocal8Bit(path));
    return path;
}

void CardsetTest::MakeDeck(const std::string& cardsets, const std::string& name,
                           const DeckShape& shape) {
    // The card sets path has to lie inside the temporary directory: its prefix and the slash are
    // cut off, and Dir adds them again and creates the folder.
    const std::string dir = Dir(cardsets.substr(tmp.path().size() + 1) + "/" + name);
    auto write = [&](const std::string& file, int w, int h, std::uint32_t pixel) {
        if (!shape.leaveOut.count(file))
            WriteBmp(dir + "/" + file, w, h, pixel);
    };
    for (int s = 0; s < 4; ++s)
        for (int v = 0; v < 13; ++v) {
            const auto suit = static_cast<TCardSuit>(s);
            const auto value = static_cast<TCardValue>(v);
            write(FaceFileName(suit, value), shape.width, shape.height, FacePixel(suit, value));
        }
    // A set writes each number once. Three backs and an extra 5 give 1, 2, 3 and 5, with a gap at
    // 4.
    std::set<int> backs = shape.extraBacks;
    for (int n = 1; n <= shape.backs; ++n)
        backs.insert(n);
    for (int n : backs)
        write("Back" + std::to_string(n) + ".bmp", shape.width, shape.height, BackPixel(n));
    write("CardMask.bmp", shape.width, shape.height, 0xff000000u);
    const char* bottoms[] = {"Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp", "Bottom05.bmp",
                             "Bottom06.bmp", "Bottom07.bmp", "Shade.bmp"};
    for (int i = 0; i < 7; ++i)
        write(bottoms[i], shape.width, shape.height, 0xff404000u + static_cast<std::uint32_t>(i));
    write("Shadow00.bmp", shape.width, 2, 0xff808080u);
    write("Shadow01.bmp", 2, shape.height, 0xff909090u);
}

void CardsetTest::SetSearchPath(const std::string& value) {
    ::setenv("PATH", value.c_str(), 1);
}

void CardsetTest::OnModal(std::function<void(QWidget*)> action) {
    // Arming again replaces the earlier timer, so an action that has not run yet is dropped.
    modalTimer_ = std::make_unique<QTimer>();
    modalTimer_->setInterval(5);
    QTimer* timer = modalTimer_.get();
    QObject::connect(timer, &QTimer::timeout, [this, timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action runs, because the action may process events while the
            // window is still open, and another tick would then run it twice.
            timer->stop();
            ++modalsSeen;
            action(modal);
        }
    });
    timer->start();
}

void CardsetTest::AnswerPathWindow(const std::string& text, const std::string& how) {
    // Text and button name are captured by value, since the action runs after this function has
    // returned.
    OnModal([text, how](QWidget* window) {
        auto* edit = window->findChild<QLineEdit*>("Edit1");
        if (!edit) {
            ADD_FAILURE() << "no Edit1 in the modal window";
            // The window is closed even on failure; otherwise the call waiting for it would never
            // return and the test would hang.
            window->close();
            return;
        }
        QTest::keyClicks(edit, QString::fromLocal8Bit(text));
        if (how == "Enter") {
            QTest::keyClick(edit, Qt::Key_Return);
            return;
        }
        auto* button = window->findChild<QPushButton*>(QString::fromStdString(how));
        if (!button) {
            ADD_FAILURE() << "no " << how << " in the modal window";
            window->close();
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    });
}
