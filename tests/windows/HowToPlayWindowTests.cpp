// The How to Play window: the help text the program carries, shown whole with
// its headings and its table of keys, scrolling at the window's size, closed
// by Escape and by its button; and the README's copy of the same text.

#include "data/DataResources.h"
#include "platform/FileSystem.h"
#include "tests/support/TestSupport.h"
#include "windows/HowToPlayWindow.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class HowToPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitDataResources(); }
};

QTextBrowser* Text(THowToPlayWindow& form) {
    form.EnsureWidgets();
    return form.HelpText;
}

TEST_F(HowToPlayTest, ShowsTheHelpTextWithItsHeadings) {
    THowToPlayWindow form;
    EXPECT_EQ(form.windowTitle(), "How to Play");
    QTextDocument* document = Text(form)->document();
    std::vector<std::pair<int, QString>> headings;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (const int level = block.blockFormat().headingLevel(); level > 0)
            headings.emplace_back(level, block.text());
    }
    const std::vector<std::pair<int, QString>> expected = {
        {2, "How to play"},           {3, "The dealer's rule"},    {3, "Payouts"},
        {3, "Casino rules"},          {3, "Bankruptcy"},           {3, "Keys"},
        {3, "Advice and statistics"}, {3, "The strategy trainer"}, {2, "The odds"},
    };
    EXPECT_EQ(headings, expected);

    const QString text = document->toPlainText();
    // The facts the player looks for, in the words the README gives them.
    for (const char* fact : {"You start with $100 and a bet of $10", "draws on\na soft 17",
                             "pays one and a half\n  times the bet", "the bet counts twice",
                             "house edge is −0.52 %", "0.5245 % of the bet", "vq_house_edge 104"}) {
        // Compared with the line breaks the Markdown source has: the
        // document keeps a paragraph's lines as one, joined by spaces.
        EXPECT_TRUE(text.contains(QString::fromUtf8(fact).simplified())) << fact;
    }
    // The Markdown is read as such: no markup is left in the text.
    EXPECT_FALSE(text.contains("##"));
    EXPECT_FALSE(text.contains("**"));
}

TEST_F(HowToPlayTest, KeysTableNamesEveryCommandsKey) {
    THowToPlayWindow form;
    QTextDocument* document = Text(form)->document();
    QTextTable* table = nullptr;
    for (QTextBlock block = document->begin(); block.isValid() && !table; block = block.next())
        table = QTextCursor(block).currentTable();
    ASSERT_NE(table, nullptr);
    std::vector<std::pair<QString, QString>> rows;
    for (int row = 0; row < table->rows(); ++row) {
        ASSERT_EQ(table->columns(), 2);
        const auto cell = [&](int column) {
            QTextTableCell c = table->cellAt(row, column);
            QTextCursor cursor = c.firstCursorPosition();
            cursor.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return cursor.selectedText();
        };
        rows.emplace_back(cell(0), cell(1));
    }
    const std::vector<std::pair<QString, QString>> expected = {
        {"Key", "Command"},
        {"Ctrl+N", "New Game"},
        {"Ctrl+D", "Deal"},
        {"Ctrl+T", "Hit"},
        {"Ctrl+O", "Hold"},
        {"Ctrl+B", "Double Down"},
        {"Ctrl+S", "Split"},
        {"Ctrl+R", "Surrender"},
        {"Ctrl+Y", "Take insurance (or even money)"},
        {"Ctrl+K", "Decline insurance (or even money)"},
        {"Ctrl+H", "Hi Scores"},
        {"Ctrl+I", "Statistics"},
        {"Ctrl+E", "Advice"},
        {"F1", "How to Play"},
        {"Ctrl+Q", "Quit"},
        {QString::fromUtf8("Up / Down, + / −"), "the bet up or down by $5"},
        {"Page Up / Page Down", "the bet up or down by $25"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(HowToPlayTest, TextScrollsAndEveryShowingStartsAtTheTop) {
    THowToPlayWindow form;
    form.show();
    QScrollBar* bar = form.HelpText->verticalScrollBar();
    // Far more text than the window holds: the bar has a long way to go.
    EXPECT_GT(bar->maximum(), form.HelpText->viewport()->height());
    EXPECT_FALSE(form.HelpText->horizontalScrollBar()->isVisible());
    EXPECT_EQ(form.focusWidget(), form.HelpText);
    QTest::keyClick(form.HelpText, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    QTest::keyClick(form.HelpText, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    form.hide();
    form.show();
    EXPECT_EQ(bar->value(), 0);
    form.hide();
}

TEST_F(HowToPlayTest, EscapeAndTheButtonCloseIt) {
    THowToPlayWindow form;
    TestSupport::OnNextModal([](QWidget* modal) {
        // Where the focus is when the window opens: on the text.
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());

    TestSupport::OnNextModal([&form](QWidget*) {
        EXPECT_EQ(form.CloseButton->text(), "Close");
        QTest::mouseClick(form.CloseButton, Qt::LeftButton);
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

// The README's "How to play" and "The odds" are the help text, copied between
// two marker lines by cmake/ReadmeHelp.cmake: they cannot drift apart.
TEST_F(HowToPlayTest, ReadmeCarriesTheHelpTextAsItIs) {
    std::string readme;
    ASSERT_EQ(Platform::ReadRegularFile(VQ_SOURCE_DIR "/README.md", 1 << 20, readme),
              Platform::TFileRead::frRead);
    std::string help;
    ASSERT_EQ(Platform::ReadRegularFile(THowToPlayWindow::HelpResource, 1 << 20, help),
              Platform::TFileRead::frRead);
    const std::string begin = "<!-- The help text, data/help/how-to-play.md: edit it there, then "
                              "run cmake -P cmake/ReadmeHelp.cmake -->\n";
    const std::string end = "<!-- End of the help text -->\n";
    const auto first = readme.find(begin);
    const auto last = readme.find(end);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    ASSERT_LT(first, last);
    EXPECT_EQ(readme.find(begin, first + 1), std::string::npos) << "two copies";
    const std::string copy = readme.substr(first + begin.size(), last - first - begin.size());
    EXPECT_EQ(copy, help) << "README.md differs from data/help/how-to-play.md: run "
                             "cmake -P cmake/ReadmeHelp.cmake";
    EXPECT_EQ(THowToPlayWindow::HelpMarkdown(), QString::fromStdString(help));
}

} // namespace
