/*
 * Shows five caption and value pairs read from the level. The constructor lays out ten labels in
 * five rows, measured in twips, and fills them at once; do_dirty refills them after a level
 * change. UpdateInfoWindow writes the texts and then calls FitLabels, which widens each column to
 * its longest text and grows the window and its frame to match. The layout is therefore only final
 * after a fill.
 */
#include "Infowin.h"

#include "Label.h"
#include "NumberText.h"
#include "Twips.h"

#include <QMdiSubWindow>
#include <algorithm>

namespace dov {

namespace {

// Each label is 255 twips high; left, top and width come from the caller in twips.
Label* MakeLabel(QWidget* parent, int left, int top, int width) {
    auto* label = new Label(parent);
    PlaceTwips(*label, left, top, width, 255);
    return label;
}

} // namespace

Infowin::Infowin(const LevelDocument& doc, ShellHost& host)
    : ChildWindow(host, RegistryEntry::Info), doc_(doc) {
    setWindowTitle("InfoWin");
    setObjectName("Infowin");
    std::array<Label**, 10> labels{&Label1, &Label2, &Label3, &Label4, &Label5,
                                   &Label6, &Label7, &Label8, &Label9, &Label10};
    for (int row = 0; row < 5; ++row) {
        // Rows are 360 twips apart, starting at 120: row 2, for example, sits at 840 twips, with
        // its caption at left 120 and its value at 1680.
        const int top = 120 + row * 360;
        *labels[2 * row] = MakeLabel(this, 120, top, 1455);
        *labels[2 * row + 1] = MakeLabel(this, 1680, top, 375);
    }
    for (int i = 0; i < 10; ++i)
        (*labels[i])->setObjectName(QString("Label%1").arg(i + 1));
    setMinimumSize(TwipsToPixels(2175), TwipsToPixels(1935));
    infowinbas::UpdateInfoWindow(*this);
}

void Infowin::do_dirty() {
    infowinbas::UpdateInfoWindow(*this);
}

void Infowin::FitLabels() {
    // Each column is as wide as its widest text, never narrower than its layout width; the window grows
    // to hold them, so that no value is ever cut.
    const std::array<Label*, 5> captions{Label1, Label3, Label5, Label7, Label9};
    const std::array<Label*, 5> values{Label2, Label4, Label6, Label8, Label10};
    // A column's width is its widest text plus 2 pixels, but never less than the layout width
    // passed as least.
    auto widest = [](const std::array<Label*, 5>& column, int least) {
        int width = least;
        for (const Label* label : column)
            width = std::max(width, label->fontMetrics().horizontalAdvance(label->text()) + 2);
        return width;
    };
    const int captionWidth = widest(captions, TwipsToPixels(1455));
    const int valueWidth = widest(values, TwipsToPixels(375));
    const int left = TwipsToPixels(120);
    // Values start 105 twips past the widest caption, but never left of their 1680-twip layout
    // place, so short captions keep the layout as built.
    const int valueLeft = std::max(TwipsToPixels(1680), left + captionWidth + TwipsToPixels(105));
    for (int row = 0; row < 5; ++row) {
        captions[row]->setGeometry(left, captions[row]->y(), captionWidth, captions[row]->height());
        values[row]->setGeometry(valueLeft, values[row]->y(), valueWidth, values[row]->height());
    }
    // The least width keeps a right margin equal to the left one, and never falls below the
    // 2175-twip layout width; the height stays fixed.
    const QSize least(std::max(TwipsToPixels(2175), valueLeft + valueWidth + left), TwipsToPixels(1935));
    setMinimumSize(least);
    // The window only grows: expandedTo keeps the larger of each dimension, so a window the user
    // made bigger stays as it is.
    if (width() < least.width() || height() < least.height())
        resize(least.expandedTo(size()));
    // The frame is grown to its own size hint so that the child's new minimum shows inside it.
    if (QWidget* frame = Frame())
        frame->resize(frame->size().expandedTo(frame->minimumSizeHint()));
}

void infowinbas::UpdateInfoWindow(Infowin& window) {
    const LevelData& level = window.Doc().Level();
    window.Label1->SetCaption("Kz Version :");
    window.Label2->SetCaption(PlainNumber(asSigned(level.Version)));
    window.Label3->SetCaption("No. Tiles (256*256)");
    window.Label4->SetCaption(PlainNumber(asSigned(level.NumTiles)));
    window.Label5->SetCaption("No. Rooms");
    window.Label6->SetCaption(PlainNumber(level.NumRooms));
    window.Label7->SetCaption("No. Objects");
    window.Label8->SetCaption(PlainNumber(asSigned(level.NumTextureExtents)));
    window.Label9->SetCaption("No. Sprites");
    window.Label10->SetCaption(PlainNumber(asSigned(level.NumSpriteTextures)));
    window.FitLabels();
}

} // namespace dov
