#include "ViewG.h"

#include "GuardedHandler.h"
#include "Label.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "Twips.h"
#include "viewgbas.h"

namespace dov {

namespace {

// The window's inner size: the scroll bar's right and the usage line's bottom edge plus the same margin
// as on the left and top (twips).
constexpr int kInnerWidth = 4020 + 255 + 120;
constexpr int kUsageTop = 120 + 3900 + 60;
constexpr int kUsageHeight = 255;
constexpr int kInnerHeight = kUsageTop + kUsageHeight + 120;

} // namespace

ViewG::ViewG(LevelDocument& doc, ShellHost& host) : ChildWindow(host, RegistryEntry::GraphicsSet), doc_(doc) {
    setWindowTitle("View Graphics Set");
    setObjectName("ViewG");
    // The opening size; made larger, the window gives the room to the picture frame.
    setMinimumSize(TwipsToPixels(kInnerWidth), TwipsToPixels(kInnerHeight));
    resize(minimumSize());

    Picture2 = new PictureBox(Services().Graphics(), this);
    Picture2->setObjectName("Picture2");
    PlaceTwips(*Picture2, 120, 120, 3900, 3900);
    // A single line around the picture area: its inner area is exactly Picture1's 3870 twips.
    Picture2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture2->setLineWidth(1);

    Picture1 = new PictureBox(Services().Graphics(), Picture2);
    Picture1->setObjectName("Picture1");
    viewgbas::PlacePictureArea(*this);

    VScroll1 = new ScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    PlaceTwips(*VScroll1, 4020, 120, 255, 3900);
    VScroll1->SetMin(0);
    Picture2->setAccessibleName("Tile area");
    Picture1->setAccessibleName("Tile");
    VScroll1->setAccessibleName("Tile number");

    TileUsage = new Label(QString(), this);
    TileUsage->setObjectName("TileUsage");
    PlaceTwips(*TileUsage, 120, kUsageTop, 4155, kUsageHeight);

    CommonDialog1.DefaultExt = ".bmp";
    CommonDialog1.Filter = "Bitmap|*.bmp";
    CommonDialog1.InitDir = Services().Drive().MapDrivePath("c:\\");
    CommonDialog1.FolderKind = "Bitmap";

    // Load: the range of the current store, tile 1 shown.
    VScroll1->SetMax(viewgbas::TileCount(*this) - 1);
    VScroll1->SetValue(0);
    doc_.SetSelectedTile(VScroll1->Value());
    viewgbas::DrawSelectedTile(*this);
    connect(VScroll1, &ScrollBar::Change, this,
            Guarded(Services().UserDialogs(), [this] { VScroll1_Change(); }));
}

void ViewG::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    if (!Picture2 || !VScroll1)
        return;
    const QSize extra = (size() - minimumSize()).expandedTo(QSize(0, 0));
    Picture2->resize(TwipsToPixels(3900) + extra.width(), TwipsToPixels(3900) + extra.height());
    VScroll1->setGeometry(TwipsToPixels(4020) + extra.width(), TwipsToPixels(120), TwipsToPixels(255),
                          TwipsToPixels(3900) + extra.height());
    viewgbas::DrawSelectedTile(*this);
}

void ViewG::do_dirty() {
    viewgbas::FollowStore(*this);
    viewgbas::DrawSelectedTile(*this);
}

void ViewG::Form_Unload() {
    Host().SetGraphicSetFileEntriesVisible(false);
}

void ViewG::VScroll1_Change() {
    doc_.SetSelectedTile(VScroll1->Value());
    if (DrawsOnScroll)
        viewgbas::DrawSelectedTile(*this);
}

} // namespace dov
