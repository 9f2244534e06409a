#pragma once
// Small card sets written by the tests: tiny BMPs whose colours tell which file
// a picture came from, a working directory of their own and a search path under
// the test's control.

#include "cards/Card.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QWidget;

// The colour written into a face picture, as a pixel (0xffRRGGBB).
std::uint32_t FacePixel(TCardSuit suit, TCardValue value);
std::uint32_t BackPixel(int number);

struct DeckShape {
    int width = 4;
    int height = 5;
    int backs = 3;                  // Back1 .. Back<backs>
    std::set<int> extraBacks;       // further numbers, for gaps
    std::set<std::string> leaveOut; // file names not written
};

class CardsetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A folder under the test's temporary directory, created.
    std::string Dir(const std::string& relative) const;
    // Writes a deck folder <cardsets>/<name> of the given shape.
    void MakeDeck(const std::string& cardsets, const std::string& name,
                  const DeckShape& shape = {});
    void SetSearchPath(const std::string& value);
    // Sets an environment variable until the test ends.
    void SetEnv(const std::string& name, const std::string& value);
    // Runs action on the next modal window (the deck-path window), once; counts it.
    void OnModal(std::function<void(QWidget*)> action);
    // Answers the deck-path window by typing text and pressing the named button
    // ("Button1", "Button2") or Enter in the edit ("Enter").
    void AnswerPathWindow(const std::string& text, const std::string& how);

    QTemporaryDir tmp;
    std::string work; // the current directory during the test
    int modalsSeen = 0;

private:
    std::vector<std::unique_ptr<TestSupport::ScopedEnv>> savedEnv_;
    std::string savedPath_;
    bool hadPath_ = false;
    std::string savedCwd_;
    std::unique_ptr<QTimer> modalTimer_;
};
