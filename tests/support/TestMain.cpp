// The main of every test binary. Listing the tests (as CTest's discovery does)
// must not create the QApplication; running them does, on the offscreen
// platform unless the test asks for another, with a private runtime directory.

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir runtimeDir;
    if (runtimeDir.isValid()) {
        ::setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
        QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
    }
    QApplication app(argc, argv);
    // Figures as the game writes them in English whatever the machine's
    // locale; a test of another language sets its own.
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
