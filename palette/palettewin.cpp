/*
 * Builds the palette window from three pictures placed in twips: a borderless grid and two
 * bordered swatches. It also sets up the file dialog for .pal files. A mouse press on the grid
 * goes to palettewinbas::PickColour, which sets a painting colour and redraws its swatch. The grid
 * and swatches are drawn once here and again by do_dirty, and the document's ColoursChanged signal
 * is connected to LevelChanged.
 */
#include "palettewin.h"

#include "GuardedHandler.h"
#include "PictureBox.h"
#include "Twips.h"
#include "palettewinbas.h"

namespace dov {

namespace {

PictureBox* MakePicture(Gdi& gdi, QWidget* parent, const char* name, int left, int top, int width,
                        int height) {
    auto* picture = new PictureBox(gdi, parent);
    picture->setObjectName(name);
    PlaceTwips(*picture, left, top, width, height);
    return picture;
}

} // namespace

palettewin::palettewin(LevelDocument& doc, ShellHost& host)
    : ChildWindow(host, RegistryEntry::Palette), doc_(doc) {
    setWindowTitle("KZ Palette");
    setObjectName("palettewin");
    // The grid has no border, so that its 320 x 80 pixels lie inside the picture's inner area.
    Picture1 = MakePicture(Services().Graphics(), this, "Picture1", 120, 120, 4815, 1215);
    Picture2 = MakePicture(Services().Graphics(), this, "Picture2", 5040, 120, 525, 525);
    Picture3 = MakePicture(Services().Graphics(), this, "Picture3", 5040, 720, 525, 525);
    Picture2->SetBorderStyle(1);
    Picture3->SetBorderStyle(1);
    Picture1->setAccessibleName("Palette");
    Picture2->setAccessibleName("Left colour");
    Picture3->setAccessibleName("Right colour");
    CommonDialog1.DefaultExt = ".pal";
    CommonDialog1.Filter = "Palette|*.pal";
    CommonDialog1.InitDir = Services().Drive().MapDrivePath("c:\\");
    CommonDialog1.FolderKind = "Palette";
    setMinimumSize(TwipsToPixels(5685), TwipsToPixels(1365));
    // Because the handler runs through the guard, a failure while picking is shown with its
    // reason.
    connect(Picture1, &PictureBox::MouseDown, this,
            Guarded(Services().UserDialogs(),
                    [this](int button, double x, double y) { Picture1_MouseDown(button, x, y); }));
    // Besides drawing, this sets LeftColour to 1 when it is not yet a colour number, so both
    // swatches start with a real colour.
    palettewinbas::DrawPalette(*this);
    connect(&doc_, &LevelDocument::ColoursChanged, this, [this] { LevelChanged(); });
}

void palettewin::do_dirty() {
    palettewinbas::DrawPalette(*this);
}

void palettewin::Picture1_MouseDown(int button, double x, double y) {
    palettewinbas::PickColour(*this, button, x, y);
}

} // namespace dov
