#include "windows/HowToPlayWindow.h"

#include "effects/AnimationEffect.h"
#include "platform/FileSystem.h"
#include "platform/SkinData.h"
#include "platform/Translations.h"
#include "platform/WindowPlacement.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTextTable>

#include <cstddef>

namespace {

// The help text is a few kilobytes; a resource far larger is not it.
constexpr std::size_t MaxHelpBytes = 256 * 1024;

// The table of keys as the Markdown reader lays it out has its cells' borders
// doubled and its text against them; one line between cells and a little air
// read better.
void SpaceTables(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setBorderCollapse(true);
        format.setBottomMargin(8);
        table->setFormat(format);
    }
}

} // namespace

THowToPlayWindow::THowToPlayWindow(QWidget* parent)
    : TDeferredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("HowToPlayWindow");
    setWindowTitle(tr("How to Play", "window title"));
    // Not resizable, as the other small windows: the text scrolls instead.
    setFixedSize(480, 420);

    Animation = TAnimationEffect::CreateFor(this, etSpin);
}

std::string THowToPlayWindow::HelpResourceFor(const QString& language) {
    if (language.isEmpty())
        return HelpResource;
    return ":/help/how-to-play." + language.toStdString() + ".md";
}

QString THowToPlayWindow::HelpMarkdown() {
    QByteArray text;
    // The player's language's copy, else the English text.
    for (const std::string& resource :
         {HelpResourceFor(Platform::UiLanguage()), HelpResourceFor({})})
        if (Platform::ReadRegularFile(resource, MaxHelpBytes, text) == Platform::TFileRead::frRead)
            return QString::fromUtf8(text);
    return tr("The help text is missing from this build of the game.");
}

void THowToPlayWindow::BuildWidgets() {
    // The text on a bevelled panel, as the About window's credits.
    HelpPanel = new QFrame(this);
    HelpPanel->setObjectName("HelpPanel");
    TspSkinData::SetSkinRole(HelpPanel, "panel");
    HelpPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    HelpPanel->setLineWidth(1);
    HelpPanel->setGeometry(8, 8, width() - 16, height() - 49);

    HelpText = new QTextBrowser(HelpPanel);
    HelpText->setObjectName("HelpText");
    HelpText->setGeometry(2, 2, HelpPanel->width() - 4, HelpPanel->height() - 4);
    // Nothing in it is a link to follow. Selecting by the mouse only leaves the
    // arrow, page, Home and End keys to scroll the text, not to move a cursor.
    HelpText->setOpenLinks(false);
    HelpText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    HelpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpText->document()->setDocumentMargin(8);
    HelpText->document()->setIndentWidth(20);
    HelpText->setMarkdown(HelpMarkdown()); // GitHub's dialect, tables included
    SpaceTables(*HelpText->document());

    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setGeometry(width() - 97, height() - 33, 89, 25);
    CloseButton->setDefault(true); // Enter closes it too
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(HelpText, CloseButton);
    HelpText->setFocus();
}

void THowToPlayWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Platform::PrepareDialog(this, parentWidget());
        HelpText->verticalScrollBar()->setValue(0);
        HelpText->setFocus();
    }
    QDialog::showEvent(event);
}
