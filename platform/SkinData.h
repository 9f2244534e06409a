#pragma once
// The skin of the game: one style sheet, applied to the whole application, that
// sets the colours, gradients, borders, fonts and pictures of every window and
// control at once. A skin comes from a compressed skin file (SkinFile.h); its
// pictures are served from memory, as a resource folder of their own
// (PictureRoot) that lives as long as the skin is in use: nothing of a skin is
// written to disk, so a game that is killed leaves nothing behind and a
// read-only temporary folder does not matter.
//
// What the style sheets of the skins select on:
//   - the control's class: QPushButton, QToolButton, QLineEdit, QSpinBox,
//     QComboBox, QListWidget (and item views in general), QStatusBar,
//     QMenuBar, QMenu, QSlider, QScrollBar, QMainWindow, QDialog (message
//     boxes and the non-native colour and file dialogs included);
//   - the skin role of a control, the dynamic property "skinRole" (set it
//     with SetSkinRole, which also works after the control is shown):
//       "form"         the background of a top-level window that is neither a
//                      QMainWindow nor a QDialog (a plain QWidget window)
//       "panel"        a bevelled panel, QFrame
//       "framedLabel"  a framed caption label, QLabel (text centred by the window)
//       "stdLabel"     a plain label on a panel, QLabel
//       "statusPanel"  a sunken section of the status bar, QLabel
//       "upArrow", "downArrow"  the two halves of an up-down control and the
//                      button that drops a field's slider, QToolButton or
//                      QPushButton without text: a bare arrow picture
//   - the object names the game gives its controls, so that a control named
//     after its kind needs no role: QFrame "spSkinPanel<n>" is a "panel",
//     QLabel "spSkinLabel<n>" a "framedLabel", QLabel "spSkinStdLabel<n>" a
//     "stdLabel" and QLabel "spSkinStatusPanel<n>" a "statusPanel".
// Skins set fonts only on buttons, framed labels, combo and list boxes, menus
// and the status bar; the fonts a window gives its edits and plain labels stay.

#include "platform/SkinFile.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class QWidget;
class TSkinPictures;

// A compressed skin carried by the program, e.g. ":/skins/MetalGreen.skn".
class TspCompressedStoredSkin : public QObject {
    Q_OBJECT
public:
    explicit TspCompressedStoredSkin(QObject* owner = nullptr);

    // Takes the bytes of a skin file (a resource path works too) and its file
    // name; they are checked when a skin data component loads them. Raises
    // EFOpenError "Cannot open file <fileName>".
    void LoadFromCompressedFile(const std::string& fileName);

    std::string FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    const QByteArray& CompressedData() const { return data_; }
    void SetCompressedData(const QByteArray& data) {
        data_ = data;
        builtIn_ = false;
    }
    bool Empty() const { return data_.isEmpty(); }
    // Read from the program's own resources (":/..."): its pictures were
    // checked when the program was built, not each time it starts.
    bool BuiltIn() const { return builtIn_; }

private:
    std::string fileName_;
    QByteArray data_;
    bool builtIn_ = false;
};

class TspSkinData : public QObject {
    Q_OBJECT
public:
    static constexpr const char* RoleProperty = "skinRole";
    // The largest width or height of a skin picture.
    static constexpr int MaxPictureSide = 2048;
    // The most pixels all pictures of a skin may have together: the game's
    // skins have some ten thousand; every picture is decoded when the skin
    // loads.
    static constexpr std::int64_t MaxTotalPixels = 8 * 1024 * 1024;
    // Where the style sheet in use finds its pictures: ":/vqskin/<n>/<entry>",
    // n counting the skins loaded, so a new skin's pictures never meet the old
    // ones' in Qt's pixmap cache.
    static constexpr const char* PictureRoot = ":/vqskin/";

    explicit TspSkinData(QObject* owner = nullptr);
    // Takes the skin's style sheet off the application when it is the one in use.
    ~TspSkinData() override;

    // Loads the stored skin at once (the built-in skin of the game).
    void SetCompressedStoredSkin(TspCompressedStoredSkin* skin);
    TspCompressedStoredSkin* CompressedStoredSkin() const { return storedSkin_; }

    // Replace the skin in use. A file that is not a valid skin, or whose
    // pictures have more pixels than MaxTotalPixels, raises EInvalidGraphic
    // "Not a valid skin file: <name>" (EFOpenError when it cannot be read) and
    // the skin in use stays, look and all.
    void LoadFromCompressedFile(const std::string& fileName);
    void LoadCompressedStoredSkin(const TspCompressedStoredSkin& skin);
    // trustedPictures: the pictures are the program's own and are served as
    // they are, without being decoded and encoded afresh.
    void LoadSkin(const TSkinFile& skin, const std::string& name, bool trustedPictures = false);
    // Back to the plain look of the toolkit.
    void ClearSkin();

    // The file name of the skin in use ("MetalGreen.skn" for the built-in
    // one), empty without a skin.
    std::string SkinFile() const { return skinFile_; }
    bool Empty() const { return styleSheet_.isEmpty(); }
    // The style sheet in use, with its picture references resolved.
    QString StyleSheet() const { return styleSheet_; }

    // Sets the skin role of a control and restyles it. The arrow roles also
    // give the control a style that finds its arrows' pictures in Qt's pixmap
    // cache again at each paint instead of adding new ones.
    static void SetSkinRole(QWidget* widget, const char* role);

signals:
    void SkinChanged();

private:
    void Apply(const QString& styleSheet, std::unique_ptr<TSkinPictures> pictures,
               const std::string& name);

    TspCompressedStoredSkin* storedSkin_ = nullptr;
    std::string skinFile_;
    QString styleSheet_;
    std::unique_ptr<TSkinPictures> pictures_;
};
