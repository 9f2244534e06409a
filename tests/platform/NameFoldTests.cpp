// Names that match regardless of case match by ASCII in every locale: under a
// Turkish one the C library lowers "I" to no "i", and "SKIN" would not be
// "Skin" for the settings store.

#include "platform/FileSystem.h"
#include "platform/NoCaseIndex.h"
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

namespace {

TEST(NameFoldTest, SettingsNamesMatchByAsciiCaseInATurkishLocale) {
    TestSupport::ScopedTurkishLocale turkish;
    if (!turkish.Active())
        GTEST_SKIP() << "the system has no tr_TR.UTF-8 locale";
    ASSERT_NE(std::tolower('I'), 'i') << "the C library folds I the Turkish way here";

    EXPECT_TRUE(Platform::SameText("SKIN", "Skin"));
    EXPECT_TRUE(Platform::SameText("ADVICE", "advice"));
    EXPECT_FALSE(Platform::SameText("I", "\xc4\xb1")) << "the dotless i is another letter";
    Platform::TNoCaseIndex index;
    index.Insert("Skin", 0);
    EXPECT_EQ(index.Insert("SKIN", 1), 0u) << "one name, not two";
    EXPECT_EQ(index.Find("sKiN"), 0u);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = Platform::PathJoin(dir.path().toStdString(), "Settings.ini");
    const auto store = [&] {
        auto s = std::make_unique<TmRegistry>(nullptr, file);
        s->RootKey = TRootKey::rkLocalMachine;
        s->Key = "SOFTWARE\\VQBLACKJACK";
        s->CanCreate = true;
        return s;
    };
    {
        auto first = store();
        first->PutValue("ADVICE", "1");
        first->PutValue("Skin", "Wood.skn");
        first->PutValue("SKIN", "Felt.skn"); // the same value, written again
        ASSERT_TRUE(first->SaveValues());
    }
    auto next = store();
    next->Key = "Software\\VQBlackJack";
    EXPECT_EQ(next->ReadValue("Advice"), "1");
    EXPECT_EQ(next->ReadValue("skin"), "Felt.skn");
    QFile saved(QString::fromStdString(file));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toLower().count("skin="), 1) << "one stored value";

    // Environment variables the game looks up regardless of case, too.
    TestSupport::ScopedEnv variable("VQ_TEST_FILE_LIST", std::string("here"));
    bool found = false;
    EXPECT_EQ(Platform::GetEnvironmentVariableNoCase("vq_test_file_list", &found), "here");
    EXPECT_TRUE(found);
}

} // namespace
