// The card table's background and painting: the backdrop, colour or picture
// under the cards, rebuilding it and laying the cards again, copying the table
// picture to the screen, and following the window's size.

#include "table/CardTable.h"

#include "cards/CardTheme.h"

#include "platform/AsciiCase.h"
#include "platform/ErrorMessage.h"
#include "platform/Exceptions.h"
#include "platform/FileSystem.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// JPEG by its name, ".jpg" or ".jpeg" in any case; every other name is read as BMP.
bool EndsWithJpg(const std::string& name) {
    std::string lower = name;
    for (char& c : lower)
        c = Platform::AsciiLower(c);
    const auto endsWith = [&](const std::string& ending) {
        return lower.size() >= ending.size() &&
               lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0;
    };
    return endsWith(".jpg") || endsWith(".jpeg");
}

} // namespace

// --- Background ---------------------------------------------------------------

QSize TCardTable::PictureSize() const {
    TBitmap sizer;
    sizer.SetRatio(PixelRatio());
    return QSize(sizer.Device(TableWidth()), sizer.Device(TableHeight()));
}

TBitmap TCardTable::NewPicture() const {
    const QSize size = PictureSize();
    TBitmap image(size.width(), size.height());
    image.SetRatio(PixelRatio());
    return image;
}

void TCardTable::FillBackground() {
    // A rebuild at the same size starts from the same picture, cleared: a new
    // table-sized block on every rebuild leaves the old one's place to small
    // allocations, and the game grows by a table picture each time.
    const double ratio = PixelRatio();
    if (tableImage_.Ratio() == ratio && tableImage_.Width() == tableImage_.Device(TableWidth()) &&
        tableImage_.Height() == tableImage_.Device(TableHeight()))
        tableImage_.Fill(0);
    else
        tableImage_ = NewPicture();
    if (backDrop_->Enabled())
        backDrop_->PaintTo(tableImage_);
    else
        tableImage_.Fill(color_);
}

void TCardTable::RebuildBackground() {
    if (backgroundPicture_ != NoPicture)
        SetBackgroundPicture(backgroundPicture_);
    else
        SetColor(color_);
}

void TCardTable::SetColor(TColor value) {
    color_ = value;
    if (backgroundPicture_ != NoPicture)
        backgroundPicture_ = NoPicture;
    RebuildPictureLater();
    PaintNow();
}

void TCardTable::RebuildPictureLater() {
    // The cards lying on the table are gone with the old picture now, as far
    // as anybody can tell: the next paint lays them again.
    for (int i = 1; i <= tableCount_; ++i)
        tableCards_[i]->Drawn = false;
    if (draggedCard_)
        draggedCard_->Drawn = false; // and its shadow is gone too
    pictureOwed_ = true;
    // A hidden table with nothing but table cards on it waits until its
    // picture is wanted, so that the settings a new table gets before it is
    // first shown (size, colour, backdrop) cost one drawing, not one each. A
    // table on the screen is rebuilt at once, and so is one with a placed
    // stack or a shade: the next card operation may change those before it
    // touches the picture, and they must be relaid as they are now.
    if (isVisible() || HoldsStackOrShade())
        Picture();
}

bool TCardTable::HoldsStackOrShade() const {
    bool holds = false;
    ForEachDeck([&holds](const TCardDeck* deck) {
        for (int j = 1; j <= TCardDeck::ShadeSlotCount; ++j)
            holds = holds || deck->ShadeSlots[j].Shown;
        if (deck->CardCount >= 1) {
            const TCard* bottom = deck->Cards[deck->CardCount].get();
            holds = holds || (bottom->State == 0 && bottom->Drawn);
        }
    });
    return holds;
}

TBitmap& TCardTable::Picture() {
    if (pictureOwed_) {
        pictureOwed_ = false;
        FillBackground();
        RelayerCards();
    }
    return tableImage_;
}

const TBitmap& TCardTable::TableImage() const {
    // Drawing what is owed changes no setting of the table: the picture is the
    // one it would have been had it been drawn when asked for.
    return const_cast<TCardTable*>(this)->Picture();
}

void TCardTable::SetBackgroundPicture(const std::string& fileName) {
    if (fileName == NoPicture || !Platform::FileExists(fileName)) {
        SetColor(color_);
        return;
    }
    try {
        const bool jpeg = EndsWithJpg(fileName);
        // A stretched picture needs no more pixels than the table has on the
        // screen.
        const QSize cover = stretchBackground_ ? PictureSize() : QSize();
        if (jpeg && !(fileName == backgroundPicture_ && fileName == jpegName_)) {
            // Decode into a fresh picture, so a failure keeps the one we have.
            auto fresh = std::make_unique<TJPEGImage>();
            fresh->SetPerformance(jpegPerformance_);
            fresh->SetCoverSize(cover);
            fresh->LoadFromFile(fileName);
            jpegImage_ = std::move(fresh);
            jpegName_ = fileName;
        }
        // The decoded JPEG is drawn from where it is kept, not copied.
        TBitmap bmp;
        if (jpeg)
            jpegImage_->SetCoverSize(cover);
        else
            bmp.LoadFromFile(fileName, TPictureLimits::Background);
        const TBitmap& picture = jpeg ? jpegImage_->Bitmap() : bmp;
        // A picture without pixels cannot be tiled.
        if (picture.Empty())
            throw EInvalidGraphic("Bitmap image is not valid");
        TBitmap image = NewPicture();
        if (stretchBackground_) {
            image.StretchCopy(0, 0, TableWidth(), TableHeight(), picture);
        } else {
            for (int y = 0; y < TableHeight(); y += picture.Height())
                for (int x = 0; x < TableWidth(); x += picture.Width())
                    image.CopyRect(x, y, picture, 0, 0, std::min(picture.Width(), TableWidth() - x),
                                   std::min(picture.Height(), TableHeight() - y));
        }
        tableImage_ = std::move(image);
        pictureOwed_ = false; // the picture replaces any background still owed
    } catch (const Exception&) {
        // The table shows the colour (or gradient) instead and keeps the old
        // picture name; the caller gets the error.
        RebuildPictureLater();
        Invalidate();
        throw;
    }
    backgroundPicture_ = fileName;
    if (backDrop_->Enabled())
        backDrop_->SetEnabled(false); // silent: it fires only when turned on
    RelayerCards();
    PaintNow();
}

void TCardTable::BackdropRefreshed() {
    if (!backDrop_->Enabled())
        return;
    if (backgroundPicture_ != NoPicture)
        backgroundPicture_ = NoPicture;
    // The gradient covers every pixel: it is a new background like any other.
    RebuildPictureLater();
    Invalidate();
}

void TCardTable::RelayerCards() {
    ForEachDeck([this](TCardDeck* deck) {
        for (int j = 1; j <= TCardDeck::ShadeSlotCount; ++j) {
            TShadeSlot& slot = deck->ShadeSlots[j];
            if (!slot.Shown || !slot.Image)
                continue;
            slot.SavedBackground.Grab(tableImage_, slot.X, slot.Y, deck->CardWidth,
                                      deck->CardHeight);
            tableImage_.And(slot.X, slot.Y, *slot.Image);
        }
    });
    for (int i = 1; i <= tableCount_; ++i)
        tableCards_[i]->Drawn = false;
    if (draggedCard_)
        draggedCard_->Drawn = false; // and its shadow is gone too
    ForEachDeck([this](TCardDeck* deck) {
        if (deck->CardCount < 1)
            return;
        const TCard* bottom = deck->Cards[deck->CardCount].get();
        if (bottom->State != 0 || !bottom->Drawn)
            return;
        TStackSaves stack;
        for (int i = deck->CardCount; i >= deck->DealtCount + 1; --i) {
            TCard* card = deck->Cards[i].get();
            card->Drawn = false; // the fresh background does not hold it
            DrawCard(card, card->X, card->Y, deck, true, &stack);
            card->Drawn = true;
        }
    });
}

// --- Painting -----------------------------------------------------------------

void TCardTable::PaintCards() {
    if (!bufferFix_)
        return;
    // A dragged card, or one dropped and not yet settled, stays on top.
    const bool drag = draggedCard_ != nullptr;
    LiftDragged();
    for (int i = tableCount_; i >= 1; --i)
        Lift(tableCards_[i]);
    for (int i = 1; i <= tableCount_; ++i) {
        TCard* card = tableCards_[i];
        DrawCard(card, card->X, card->Y, card->Deck, true);
        card->Drawn = true;
    }
    if (drag)
        DrawDragged();
}

void TCardTable::Paint() {
    PaintCards();
    if (updatesEnabled_ && isVisible()) {
        BlitRect(TableRect());
        paintOwed_ = false;
    }
}

void TCardTable::Invalidate() {
    paintOwed_ = true;
    update();
}

void TCardTable::PaintNow() {
    // Painted here and now rather than by handing control to the event loop:
    // input waiting there must not run inside the operation that called us.
    Invalidate();
    if (isVisible())
        repaint();
}

void TCardTable::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (blitting_) {
        // A screen copy. The same paint may carry regions an earlier update left
        // dirty; they get the picture now and the real paint afterwards.
        if (!(event->region() - blitRegion_).isEmpty())
            paintOwed_ = true;
        const QImage image = Picture().AsImage();
        // A table shown larger or smaller draws in logical units, scaled to the
        // widget; its picture has the pixels of that, so it still lands one to one.
        painter.scale(viewScale_, viewScale_);
        if (image.devicePixelRatio() == 1.0) {
            for (const QRect& r : event->region())
                painter.drawImage(r.topLeft(), image, r);
        } else {
            // The picture has the screen's pixels: drawn whole at the origin it
            // lands one to one, and the paint's clip keeps it to the region.
            painter.drawImage(QPointF(0, 0), image);
        }
        if (paintOwed_ && !repostQueued_) {
            repostQueued_ = true;
            QPointer<TCardTable> self(this);
            QMetaObject::invokeMethod(
                this,
                [self] {
                    if (!self)
                        return;
                    self->repostQueued_ = false;
                    if (self->paintOwed_)
                        self->update();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    paintOwed_ = false;
    FollowPixelRatio();
    PaintCards();
    if (updatesEnabled_) {
        painter.scale(viewScale_, viewScale_);
        painter.drawImage(QPointF(0, 0), Picture().AsImage());
    }
}

double TCardTable::PixelRatio() const {
    const double ratio = devicePixelRatioF();
    return (ratio > 0 ? ratio : 1.0) * viewScale_;
}

void TCardTable::SetViewScale(double scale) {
    if (!(scale > 0) || scale == viewScale_)
        return;
    const QPoint at = ToLogical(pos());
    logicalSize_ = TableSize();
    viewScale_ = scale;
    ApplyMinimumSize();
    setGeometry(QRect(QPoint(std::lround(at.x() * scale), std::lround(at.y() * scale)),
                      QSize(std::lround(logicalSize_.width() * scale),
                            std::lround(logicalSize_.height() * scale))));
    if (tableImage_.Empty())
        return;
    ForEachDeck([this](TCardDeck* deck) { deck->SetPixelRatio(PixelRatio()); });
    RebuildBackground();
}

QRect TCardTable::ToWidget(const QRect& logical) const {
    if (viewScale_ == 1.0)
        return logical;
    // The widget pixels the logical rectangle touches, whole.
    const int left = static_cast<int>(std::floor(logical.x() * viewScale_));
    const int top = static_cast<int>(std::floor(logical.y() * viewScale_));
    const int right = static_cast<int>(std::ceil((logical.x() + logical.width()) * viewScale_));
    const int bottom = static_cast<int>(std::ceil((logical.y() + logical.height()) * viewScale_));
    return QRect(left, top, right - left, bottom - top);
}

QPoint TCardTable::ToLogical(const QPointF& widget) const {
    if (viewScale_ == 1.0)
        return widget.toPoint();
    return QPoint(static_cast<int>(std::floor(widget.x() / viewScale_)),
                  static_cast<int>(std::floor(widget.y() / viewScale_)));
}

void TCardTable::FollowPixelRatio() {
    // A window moved to a screen of another pixel ratio gets its picture, and
    // every card on it, drawn again at the new one.
    if (tableImage_.Empty() || tableImage_.Ratio() == PixelRatio())
        return;
    const double ratio = PixelRatio();
    // Converting a theme takes a second or so: not while the window waits.
    std::vector<TCardTheme> themes;
    ForEachDeck([&](TCardDeck* deck) {
        if (IsThemeDeckName(deck->DeckName()) && deck->PixelRatio() != ratio)
            if (const auto theme = FindCardTheme(ThemeIdOf(deck->DeckName()));
                theme && !ThemeDeckCached(*theme, ThemeCardWidth, ratio)) {
                themes.push_back(*theme);
                return;
            }
        deck->SetPixelRatio(ratio);
    });
    if (!themes.empty())
        themeConversion_.Start(
            std::move(themes), ratio, {},
            [this, ratio](const std::string& error) { ThemesConverted(ratio, error); });
    RebuildBackground();
}

void TCardTable::ThemesConverted(double ratio,
                                 const std::string& error) { // No error may leave through the event
                                                             // loop: the player is told instead.
    try {
        if (!error.empty())
            throw ECardTableError(error);
        // Moved on to a screen of yet another ratio: that move took over.
        if (ratio != PixelRatio())
            return;
        Picture(); // an owed background is laid with the cards it was asked for under
        ForEachDeck([ratio](TCardDeck* deck) { deck->SetPixelRatio(ratio); });
        RebuildBackground();
    } catch (const Exception& e) {
        ReportError(e);
    }
}

void TCardTable::StopThemeConversion() {
    themeConversion_.Stop();
}

bool TCardTable::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        paintOwed_ = true; // the platform paints us next
        break;
    case QEvent::ParentChange:
        HookWindows();
        break;
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        // No error may leave through the event loop: the player is told instead.
        try {
            FollowPixelRatio();
        } catch (const Exception& error) {
            ReportError(error);
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TCardTable::RepaintSiblingLabels() {
    if (!updatesEnabled_ || !repaintLabels_ || !parentWidget())
        return;
    const QObjectList& siblings = parentWidget()->children();
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (!widget || widget == this || qobject_cast<TCardTable*>(widget) || !widget->isVisible())
            continue;
        // Labels and other controls that mark themselves as drawn on their parent.
        if (qobject_cast<QLabel*>(widget) || widget->property("vqGraphicControl").toBool())
            widget->repaint();
    }
}

// --- Following the window's size ----------------------------------------------

void TCardTable::HookWindows() {
    QWidget* parent = parentWidget();
    QWidget* top = parent ? window() : nullptr;
    if (parent != hookedParent_.data() || top != hookedWindow_.data()) {
        if (hookedParent_)
            hookedParent_->removeEventFilter(this);
        if (hookedWindow_)
            hookedWindow_->removeEventFilter(this);
        if (top != hookedWindow_.data()) {
            appliedMinimum_ = QSize();
            windowMinimum_ = QSize(0, 0);
        }
        hookedParent_ = parent;
        hookedWindow_ = top;
        if (parent)
            parent->installEventFilter(this);
        if (top && top != parent)
            top->installEventFilter(this);
    }
    ApplyMinimumSize();
}

void TCardTable::ApplyMinimumSize() {
    QWidget* top = hookedWindow_;
    if (!top)
        return;
    // The limits are on the outer size; Qt's minimum is on the client size.
    const QSize frame = top->frameGeometry().size() - top->size();
    // The limits grow with the table.
    const int minWidth = static_cast<int>(std::lround(minWidth_ * viewScale_));
    const int minHeight = static_cast<int>(std::lround(minHeight_ * viewScale_));
    QSize wanted(std::max(minWidth - frame.width(), 0), std::max(minHeight - frame.height(), 0));
    const QSize current = top->minimumSize();
    // A minimum the window had before, or set since (a fixed size, say), stays,
    // however often the table's own limits change.
    if (!appliedMinimum_.isValid() || current != appliedMinimum_)
        windowMinimum_ = current;
    wanted = wanted.expandedTo(windowMinimum_);
    if (wanted != current)
        top->setMinimumSize(wanted);
    appliedMinimum_ = wanted;
}

void TCardTable::FollowParentSize() {
    QWidget* parent = parentWidget();
    if (!parent || (align_ != alClient && !autoResize_))
        return;
    const QPoint at = ToLogical(pos());
    SetTableBounds(at.x(), at.y(), std::lround(parent->width() / viewScale_) - at.x(),
                   std::lround(parent->height() / viewScale_) - at.y());
}

void TCardTable::ReportError(const std::exception& error) {
    QPointer<QWidget> owner(window());
    const std::string message = error.what();
    QMetaObject::invokeMethod(
        this, [owner, message] { Platform::ShowErrorMessage(owner, message); },
        Qt::QueuedConnection);
}

bool TCardTable::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == hookedWindow_.data() && (type == QEvent::Show || type == QEvent::Resize))
        ApplyMinimumSize();
    if (watched == hookedParent_.data() && type == QEvent::Resize) {
        // No error may leave through the event loop: the player is told instead.
        try {
            FollowParentSize();
        } catch (const Exception& error) {
            ReportError(error);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TCardTable::SetTableBounds(int left, int top, int width, int height) {
    if (!updatesEnabled_)
        return;
    width = std::min(width, MaxSide);
    height = std::min(height, MaxSide);
    const QPoint at(std::lround(left * viewScale_), std::lround(top * viewScale_));
    const QSize onWidget(std::lround(width * viewScale_), std::lround(height * viewScale_));
    if (QSize(width, height) == TableSize() && onWidget == size()) {
        move(at);
        return;
    }
    logicalSize_ = QSize(width, height);
    setGeometry(QRect(at, onWidget));
    RebuildBackground();
}
