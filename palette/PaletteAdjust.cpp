#include "PaletteAdjust.h"

#include "CommandButton.h"
#include "Dialogs.h"
#include "GDI_functions.h"
#include "Label.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "Twips.h"
#include "paletteadjustbas.h"

namespace dov {

namespace {

ScrollBar* MakeBar(QWidget* parent, const char* name, int top) {
    auto* bar = new ScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->SetMin(0);
    bar->SetMax(63);
    bar->SetLargeChange(8);
    PlaceTwips(*bar, 120, top, 3855, 255);
    return bar;
}

Label* MakeLabel(QWidget* parent, const char* name, const char* caption, int top) {
    auto* label = new Label(caption, parent);
    label->setObjectName(name);
    PlaceTwips(*label, 4080, top, 255, 255);
    return label;
}

CommandButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(name);
    PlaceTwips(*button, left, 1320, 1215, 375);
    return button;
}

} // namespace

PaletteAdjust::PaletteAdjust(LevelDocument& doc, ShellHost& host) : ChildWindow(host), doc_(doc) {
    setWindowTitle("Adjust Palette");
    setObjectName("PaletteAdjust");
    HScroll1 = MakeBar(this, "HScroll1", 240);
    HScroll2 = MakeBar(this, "HScroll2", 600);
    HScroll3 = MakeBar(this, "HScroll3", 960);
    Label1 = MakeLabel(this, "Label1", "R", 240);
    Label2 = MakeLabel(this, "Label2", "G", 600);
    Label3 = MakeLabel(this, "Label3", "B", 960);
    Picture1 = new PictureBox(doc_.Graphics(), this);
    Picture1->setObjectName("Picture1");
    Picture1->SetBorderStyle(1);
    PlaceTwips(*Picture1, 4440, 240, 735, 1335);
    Picture1->setAccessibleName("Adjusted colour");
    // The bars are named by the letters after them, spelled out.
    HScroll1->setAccessibleName("Red");
    HScroll2->setAccessibleName("Green");
    HScroll3->setAccessibleName("Blue");
    Command1 = MakeButton(this, "Command1", "Apply", 120);
    Command2 = MakeButton(this, "Command2", "Revert", 1440);
    setMinimumSize(TwipsToPixels(5295), TwipsToPixels(1815));

    for (ScrollBar* bar : {HScroll1, HScroll2, HScroll3})
        connect(bar, &ScrollBar::Change, this, [this] { paletteadjustbas::ShowAdjustPreview(*this); });
    connect(Command1, &CommandButton::Click, this, &PaletteAdjust::Command1_Click);
    connect(Command2, &CommandButton::Click, this, [this] { paletteadjustbas::LoadAdjustBars(*this); });
    paletteadjustbas::LoadAdjustBars(*this);
    paletteadjustbas::ShowAdjustPreview(*this);
    // Another level, or the palette undone under the bars: the bars show the colour as it now is.
    connect(&doc_, &LevelDocument::LevelReplaced, this, [this] { paletteadjustbas::LoadAdjustBars(*this); });
}

void PaletteAdjust::Command1_Click() {
    // The refresh reaches every open window; whatever one of them fails with is shown, not thrown on.
    try {
        paletteadjustbas::ApplyAdjustBars(*this);
    } catch (const GdiError& error) {
        ReportGdiError(Services().UserDialogs(), error);
    } catch (const std::exception& error) {
        Services().MsgBox(QString::fromUtf8(error.what()));
    }
}

} // namespace dov
