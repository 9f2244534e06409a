// The player's own folders of an installed game: the freedesktop base
// directories with their defaults, and relative values ignored.

#include "platform/UserFolders.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

using TestSupport::ScopedEnv;

TEST(UserFolders, BaseDirectoriesTakeAbsoluteValuesElseTheDefaultsUnderHome) {
    struct TCase {
        const char* variable;
        std::function<std::string()> read;
        const char* underHome;
    };
    // Pairs each variable with its reader and with the default expected under the HOME set below.
    const TCase cases[] = {
        {"XDG_CONFIG_HOME", Platform::XdgConfigHome, "/home/lee/.config"},
        {"XDG_DATA_HOME", Platform::XdgDataHome, "/home/lee/.local/share"},
        {"XDG_CACHE_HOME", Platform::XdgCacheHome, "/home/lee/.cache"},
    };
    ScopedEnv home("HOME", "/home/lee");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.variable);
        {
            // The inner block puts the variable back before the fallback values are tried.
            ScopedEnv set(c.variable, "/srv/lee/dir");
            EXPECT_EQ(c.read(), "/srv/lee/dir");
        }
        // Unset, empty and relative values are treated alike: each gives the default.
        for (std::optional<std::string> fallback :
             {std::optional<std::string>(), std::optional<std::string>(""),
              std::optional<std::string>("relative/dir")}) {
            ScopedEnv set(c.variable, fallback);
            EXPECT_EQ(c.read(), c.underHome);
        }
    }
}

// Without HOME (a service, "env -i") the folders lie under the account's home
// folder from the password database, never under the root folder.
TEST(UserFolders, WithoutHomeTheAccountsHomeFolderIsUsed) {
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const std::string home = account->pw_dir;
    ASSERT_NE(home, "/") << "an account whose home is the root folder shows nothing";
    EXPECT_EQ(Platform::AccountHome(), home);
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    ScopedEnv cache("XDG_CACHE_HOME", std::nullopt);
    for (std::optional<std::string> unset :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        ScopedEnv noHome("HOME", unset);
        EXPECT_EQ(Platform::XdgConfigHome(), home + "/.config");
        EXPECT_EQ(Platform::XdgDataHome(), home + "/.local/share");
        EXPECT_EQ(Platform::XdgCacheHome(), home + "/.cache");
    }
}

TEST(UserFolders, DataDirsKeepTheirOrderAndDropRelativeEntries) {
    {
        // Scoped, so that this setting has ended before the next one starts.
        ScopedEnv unset("XDG_DATA_DIRS", std::nullopt);
        EXPECT_EQ(Platform::XdgDataDirs(),
                  (std::vector<std::string>{"/usr/local/share", "/usr/share"}));
    }
    // Splits at the colons into "/opt/games/share", "", "relative", "/usr/share" and "". The empty
    // and the relative entries go, and the two absolute ones keep their order.
    ScopedEnv set("XDG_DATA_DIRS", "/opt/games/share::relative:/usr/share:");
    EXPECT_EQ(Platform::XdgDataDirs(),
              (std::vector<std::string>{"/opt/games/share", "/usr/share"}));
}

// The data folders as QStandardPaths reads them: the same folders, each once
// and in its plain form, and never the data home in its own place, also when
// the list names it or when there is no HOME.
TEST(UserFolders, DataDirsNameEachFolderOnceWithoutTheDataHome) {
    ScopedEnv home("HOME", "/home/lee");
    ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
    {
        ScopedEnv set("XDG_DATA_DIRS", "/usr/share/:/opt//games/share:/usr/share");
        EXPECT_EQ(Platform::XdgDataDirs(),
                  (std::vector<std::string>{"/usr/share", "/opt/games/share"}));
    }
    ScopedEnv set("XDG_DATA_DIRS", "/home/lee/.local/share:/usr/share");
    EXPECT_EQ(Platform::XdgDataDirs(),
              (std::vector<std::string>{"/home/lee/.local/share", "/usr/share"}));
    ScopedEnv noHome("HOME", std::nullopt);
    EXPECT_EQ(Platform::XdgDataDirs(),
              (std::vector<std::string>{"/home/lee/.local/share", "/usr/share"}));
    ScopedEnv onlyRelative("XDG_DATA_DIRS", "share:./data");
    EXPECT_EQ(Platform::XdgDataDirs(), std::vector<std::string>{});
}

TEST(UserFolders, ATestBinaryIsNoInstallationAndItsDataIsBesideIt) {
    // An empty string is the answer for a program that is not installed, while ProgramDataDir
    // still names a folder.
    EXPECT_EQ(Platform::InstalledDataDir(), "");
    EXPECT_FALSE(Platform::ProgramDataDir().empty());
}

} // namespace
