// Skins applied to the whole application: every shipped skin loads and gives
// the controls a look of its own, roles select the skinned looks, a skin
// written for the controls' old names still selects what it meant, a skin's
// pictures live exactly as long as the skin and need no temporary folder, and
// the skinned arrows repaint without filling Qt's pixmap cache.

#include "tests/data/SkinTestHelpers.h"
#include "tests/support/TestSupport.h"

#include "data/DataResources.h"
#include "platform/Exceptions.h"
#include "platform/Fonts.h"
#include "platform/ScreenPictures.h"
#include "platform/SkinData.h"
#include "platform/SkinOldNames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

using namespace SkinTest;

namespace {

QImage Render(QWidget& widget) {
    widget.ensurePolished();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage RenderButton(bool enabled = true, bool down = false) {
    QPushButton button("Deal");
    button.resize(97, 25);
    button.setEnabled(enabled);
    button.setDown(down);
    return Render(button);
}

QString SkinsDir() {
    return QString::fromStdString(TestSupport::ProgramDir()) + "/Skins";
}

QStringList PicturePaths(const QString& sheet) {
    QStringList paths;
    static const QRegularExpression url(R"re(url\("([^"]+)"\))re");
    for (auto it = url.globalMatch(sheet); it.hasNext();)
        paths << it.next().captured(1);
    return paths;
}

TEST(SkinDataTest, EveryShippedSkinLoadsAndLooksItsOwn) {
    const QStringList files = QDir(SkinsDir()).entryList({"*.skn"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3) << "MetalGreen and at least two more";
    ASSERT_TRUE(files.contains("MetalGreen.skn"));
    TspSkinData skinData;
    std::map<std::string, QImage> looks;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        skinData.LoadFromCompressedFile((SkinsDir() + "/" + file).toStdString());
        EXPECT_EQ(skinData.SkinFile(), file.toStdString());
        EXPECT_EQ(qApp->styleSheet(), skinData.StyleSheet());
        for (const QString& picture : PicturePaths(skinData.StyleSheet())) {
            EXPECT_TRUE(QFile::exists(picture)) << picture.toStdString();
            // Beside it the same picture at twice the pixels, which the toolkit
            // takes on a screen of a higher pixel ratio.
            const QImage plain(picture);
            const QImage twice(Platform::DoubleSizeName(picture));
            EXPECT_EQ(twice.size(), plain.size() * 2) << picture.toStdString();
        }
        const QImage button = RenderButton();
        EXPECT_NE(button, RenderButton(false)) << "disabled buttons look like enabled ones";
        EXPECT_NE(button, RenderButton(true, true)) << "pressed buttons look like raised ones";
        for (const auto& [other, look] : looks)
            EXPECT_NE(button, look) << "buttons look as in " << other;
        looks[file.toStdString()] = button;
    }
    skinData.ClearSkin();
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST(SkinDataTest, TheBuiltInSkinIsMetalGreen) {
    InitDataResources();
    TspCompressedStoredSkin stored;
    stored.LoadFromCompressedFile(":/skins/MetalGreen.skn");
    EXPECT_EQ(stored.FileName(), "MetalGreen.skn");
    QFile shipped(SkinsDir() + "/MetalGreen.skn");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.CompressedData(), shipped.readAll());

    const QImage plain = RenderButton();
    TspSkinData skinData;
    skinData.SetCompressedStoredSkin(&stored);
    EXPECT_EQ(skinData.SkinFile(), "MetalGreen.skn");
    EXPECT_FALSE(skinData.Empty());
    EXPECT_NE(RenderButton(), plain);
}

TEST(SkinDataTest, OnlyTheProgramsOwnSkinIsUnpackedUnchecked) {
    InitDataResources();
    TspCompressedStoredSkin stored;
    stored.LoadFromCompressedFile(":/skins/MetalGreen.skn");
    EXPECT_TRUE(stored.BuiltIn());
    // A stored skin from any other place has its pictures checked like a
    // skin file: one that is no picture is refused.
    const QByteArray broken =
        RawSkin(Bundle({{"skin.qss", "QPushButton { border-image: url(skin:b.png); }"},
                        {"b.png", "not a picture"}}));
    const std::string path = QDir::temp().filePath("vq-broken-stored.skn").toStdString();
    TestSupport::WriteFile(path, broken.toStdString());
    for (bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile);
        TspCompressedStoredSkin other;
        if (fromFile)
            other.LoadFromCompressedFile(path);
        else
            other.SetCompressedData(broken);
        other.SetFileName("broken.skn");
        EXPECT_FALSE(other.BuiltIn());
        TspSkinData skinData;
        EXPECT_THROW(skinData.LoadCompressedStoredSkin(other), EInvalidGraphic);
        EXPECT_TRUE(skinData.Empty());
    }
    QFile::remove(QString::fromStdString(path));
}

TEST(SkinDataTest, ASkinRestylesControlsAlreadyShown) {
    QPushButton button("Ok");
    button.resize(60, 25);
    TspSkinData skinData;
    skinData.LoadSkin(TSkinFile::Decode(ButtonSkin(QColor(255, 0, 0)), "red"), "red");
    const QImage red = Render(button);
    EXPECT_EQ(red.pixelColor(3, 3), QColor(255, 0, 0));
    skinData.LoadSkin(TSkinFile::Decode(ButtonSkin(QColor(0, 0, 255)), "blue"), "blue");
    EXPECT_EQ(Render(button).pixelColor(3, 3), QColor(0, 0, 255));
}

TEST(SkinDataTest, RolesSelectTheSkinnedLooks) {
    TspSkinData skinData;
    skinData.LoadFromCompressedFile((SkinsDir() + "/Casino.skn").toStdString());
    const struct {
        const char* role;
        bool label;
    } kinds[] = {{"panel", false}, {"framedLabel", true}, {"statusPanel", true}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.role);
        auto make = [&] {
            std::unique_ptr<QFrame> w;
            if (kind.label)
                w = std::make_unique<QLabel>("Game Information");
            else
                w = std::make_unique<QFrame>();
            // As the game's panels: the frame is set before the role.
            w->setFrameStyle(QFrame::Panel | QFrame::Raised);
            w->resize(120, 30);
            return w;
        };
        auto plain = make();
        auto withRole = make();
        auto roleBeforeShown = make();
        TspSkinData::SetSkinRole(roleBeforeShown.get(), kind.role);
        const QImage plainLook = Render(*plain);
        // The role set after the control was styled still takes effect.
        Render(*withRole);
        TspSkinData::SetSkinRole(withRole.get(), kind.role);
        const QImage roleLook = Render(*withRole);
        EXPECT_NE(roleLook, plainLook);
        // Given before the control was ever styled, it is styled with it.
        EXPECT_EQ(Render(*roleBeforeShown), roleLook);
    }
}

// A skin made for the numbered object names the controls once had still
// styles the controls it meant, under their names and roles of now.
TEST(SkinDataTest, ASkinWrittenForTheOldObjectNamesStylesTheControlsItMeant) {
    const QByteArray old = RawSkin(Bundle(
        {{"skin.qss", "QFrame[objectName^=\"spSkinPanel\"] { background-color: #ff0000; }\n"
                      "QLabel#spSkinStdLabel5, QLabel[objectName=\"Image1\"] "
                      "{ background-color: #00ff00; }\n"
                      "QWidget#Form2 QLabel#spSkinLabel1 { background-color: #0000ff; }\n"}}));
    TspSkinData skinData;
    skinData.LoadSkin(TSkinFile::Decode(old, "old.skn"), "old.skn");

    const auto colourOf = [](QWidget& widget) {
        widget.resize(40, 20);
        return Render(widget).pixelColor(20, 10);
    };
    QFrame panel;
    TspSkinData::SetSkinRole(&panel, "panel");
    EXPECT_EQ(colourOf(panel), QColor(255, 0, 0)) << "a panel by its old name's kind";
    // One old name for two controls of two windows: both take the look.
    for (const char* name : {"EventLine", "CashPicture", "Banner"}) {
        QLabel label;
        label.setObjectName(name);
        EXPECT_EQ(colourOf(label), QColor(0, 255, 0)) << name;
    }
    QLabel other;
    other.setObjectName("ResultLine");
    EXPECT_NE(colourOf(other), QColor(0, 255, 0));
    // Window and control both renamed; the window's title only.
    QWidget scores;
    scores.setObjectName("HiScoresWindow");
    auto* title = new QLabel(&scores);
    title->setObjectName("TitleLabel");
    scores.resize(40, 20);
    title->resize(40, 20);
    EXPECT_EQ(Render(*title).pixelColor(20, 10), QColor(0, 0, 255));
    QLabel titleElsewhere;
    titleElsewhere.setObjectName("TitleLabel");
    EXPECT_NE(colourOf(titleElsewhere), QColor(0, 0, 255));
}

TEST(SkinDataTest, OldNamesAreMappedWithoutMultiplyingTheSheet) {
    const struct {
        const char* sheet;
        const char* mapped;
    } cases[] = {
        {"QLabel#spSkinStdLabel6 { color: red; }", "QLabel#ResultLine { color: red; }"},
        {"QLabel[objectName^='spSkinStatusPanel'] { }", "QLabel[skinRole=\"statusPanel\"] { }"},
        {"QPushButton#DealBtn, QLabel#Unknown1 { }", "QPushButton#DealBtn, QLabel#Unknown1 { }"},
        {"QDialog#Form4 QLineEdit#spSkinEdit1 { }",
         "QDialog#PlayerNameWindow QLineEdit#NameEdit { }"},
        {"no rule at all", "no rule at all"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::MapOldObjectNames(c.sheet).toStdString(), c.mapped) << c.sheet;
    // Thirty names each read three ways would be 3^30 selectors.
    QString many;
    for (int i = 0; i < 30; ++i)
        many += "#spSkinPanel1 ";
    const QString mapped = Platform::MapOldObjectNames(many + "{ }");
    EXPECT_LT(mapped.size(), 40 * many.size());
    EXPECT_TRUE(mapped.contains("#ButtonPanel"));
}

TEST(SkinDataTest, PicturesLiveAsLongAsTheirSkin) {
    QStringList firstPictures;
    {
        TspSkinData skinData;
        skinData.LoadFromCompressedFile((SkinsDir() + "/Midnight.skn").toStdString());
        firstPictures = PicturePaths(skinData.StyleSheet());
        ASSERT_FALSE(firstPictures.isEmpty());
        skinData.LoadFromCompressedFile((SkinsDir() + "/Casino.skn").toStdString());
        for (const QString& picture : firstPictures)
            EXPECT_FALSE(QFile::exists(picture)) << "left behind: " << picture.toStdString();
        firstPictures = PicturePaths(skinData.StyleSheet());
        for (const QString& picture : firstPictures)
            EXPECT_TRUE(QFile::exists(picture));
    }
    EXPECT_TRUE(qApp->styleSheet().isEmpty()) << "a freed skin stays on the application";
    for (const QString& picture : firstPictures)
        EXPECT_FALSE(QFile::exists(picture));
}

// A skin's pictures come from memory: with a temporary folder nothing can be
// made in (as a read-only /tmp; /proc refuses even root) the built-in skin and a skin from a file
// still load and draw their pictures, and a usable temporary folder is left as it was (a killed
// game used to leave a folder of pictures behind each time).
TEST(SkinDataTest, PicturesNeedNoTemporaryFolder) {
    InitDataResources();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString emptyTmp = scratch.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(emptyTmp));
    const std::string skinPath = scratch.filePath("red.skn").toStdString();
    TestSupport::WriteFile(skinPath, ButtonSkin(QColor(255, 0, 0)).toStdString());
    for (const QString& tmp : {QStringLiteral("/proc"), emptyTmp}) {
        SCOPED_TRACE(tmp.toStdString());
        TestSupport::ScopedEnv tmpdir("TMPDIR", tmp.toStdString());
        TspCompressedStoredSkin stored;
        stored.LoadFromCompressedFile(":/skins/MetalGreen.skn");
        TspSkinData skinData;
        const QImage plain = RenderButton();
        ASSERT_NO_THROW(skinData.SetCompressedStoredSkin(&stored));
        EXPECT_EQ(skinData.SkinFile(), "MetalGreen.skn");
        const QStringList pictures = PicturePaths(skinData.StyleSheet());
        EXPECT_FALSE(pictures.isEmpty());
        for (const QString& picture : pictures) {
            EXPECT_TRUE(picture.startsWith(TspSkinData::PictureRoot)) << picture.toStdString();
            EXPECT_FALSE(QImage(picture).isNull()) << picture.toStdString();
        }
        EXPECT_NE(RenderButton(), plain);

        QPushButton button("Ok");
        button.resize(60, 25);
        ASSERT_NO_THROW(skinData.LoadFromCompressedFile(skinPath));
        EXPECT_EQ(Render(button).pixelColor(3, 3), QColor(255, 0, 0));
        skinData.ClearSkin();
        for (const QString& picture : pictures)
            EXPECT_FALSE(QFile::exists(picture)) << "left behind: " << picture.toStdString();
    }
    EXPECT_TRUE(QDir(emptyTmp).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The bet's arrows sit over the card table and repaint with every step of a
// card: each paint must find the style's cached arrow pictures again. (The
// style sheet gives a control's palette a new serial number at every paint,
// and the style cached a new arrow picture under each: over a long game Qt's
// pixmap cache filled to its limit, some 15 MB.) A picture put in the cache
// after the first paint stays there only if the paints add none.
TEST(SkinDataTest, RepaintedArrowsFindTheirCachedPictures) {
    TspSkinData skinData;
    skinData.LoadFromCompressedFile((SkinsDir() + "/MetalGreen.skn").toStdString());
    QToolButton up;
    up.setArrowType(Qt::UpArrow);
    TspSkinData::SetSkinRole(&up, "upArrow");
    QToolButton down;
    down.setArrowType(Qt::DownArrow);
    TspSkinData::SetSkinRole(&down, "downArrow");
    down.setEnabled(false); // between rounds one look, during a round the other
    for (QToolButton* button : {&up, &down})
        button->resize(17, 12);
    auto paint = [&] {
        for (QToolButton* button : {&up, &down})
            Render(*button);
    };
    QPixmapCache::clear();
    paint();
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(512); // kilobytes: a few hundred small pictures
    const QString witness = QStringLiteral("vq-witness");
    ASSERT_TRUE(QPixmapCache::insert(witness, QPixmap(8, 8)));
    for (int i = 0; i < 500; ++i)
        paint();
    QPixmap found;
    EXPECT_TRUE(QPixmapCache::find(witness, &found)) << "1000 paints pushed it out of the cache";
    QPixmapCache::remove(witness);
    QPixmapCache::setCacheLimit(limit);
}

// Skinned or plain, enabled, disabled or pressed, an arrow looks as the
// toolkit draws it for a control with the same role.
TEST(SkinDataTest, ArrowsLookAsTheToolkitDrawsThem) {
    TspSkinData skinData;
    for (const char* skin : {"MetalGreen.skn", "Casino.skn", ""}) {
        if (*skin)
            skinData.LoadFromCompressedFile((SkinsDir() + "/" + skin).toStdString());
        else
            skinData.ClearSkin();
        for (const bool upArrow : {true, false}) {
            for (const int state : {0, 1, 2}) {
                SCOPED_TRACE(std::string(skin) + (upArrow ? " up " : " down ") +
                             std::to_string(state));
                const char* role = upArrow ? "upArrow" : "downArrow";
                auto make = [&] {
                    auto button = std::make_unique<QToolButton>();
                    button->setArrowType(upArrow ? Qt::UpArrow : Qt::DownArrow);
                    button->resize(17, 12);
                    button->setEnabled(state != 1);
                    button->setDown(state == 2);
                    return button;
                };
                auto ours = make();
                TspSkinData::SetSkinRole(ours.get(), role);
                auto toolkits = make();
                toolkits->setProperty(TspSkinData::RoleProperty, QString::fromLatin1(role));
                toolkits->style()->unpolish(toolkits.get());
                toolkits->style()->polish(toolkits.get());
                EXPECT_EQ(Render(*ours), Render(*toolkits));
            }
        }
    }
}

TEST(SkinFontsTest, WindowsFontsAreDrawnWithTheirMetricTwins) {
    Platform::InstallFonts();
    for (const char* family : {"Arial", "MS Sans Serif"}) {
        QFont font(family);
        font.setPixelSize(11);
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << family;
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
}

} // namespace
