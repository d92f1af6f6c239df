#include "PaletteAdjust.h"

#include "CommandButton.h"
#include "Dialogs.h"
#include "GuardedHandler.h"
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
    Picture1 = new PictureBox(Services().Graphics(), this);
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

    // Every control runs through the one guard: a failure is shown with its reason.
    Dialogs& dialogs = Services().UserDialogs();
    for (ScrollBar* bar : {HScroll1, HScroll2, HScroll3})
        connect(bar, &ScrollBar::Change, this,
                Guarded(dialogs, [this] { paletteadjustbas::ShowAdjustPreview(*this); }));
    connect(Command1, &CommandButton::Click, this,
            Guarded(dialogs, [this] { paletteadjustbas::ApplyAdjustBars(*this); }));
    connect(Command2, &CommandButton::Click, this,
            Guarded(dialogs, [this] { paletteadjustbas::LoadAdjustBars(*this); }));
    paletteadjustbas::LoadAdjustBars(*this);
    paletteadjustbas::ShowAdjustPreview(*this);
    // Every finished change (another level, an Apply, the palette undone or redone under the bars): the
    // bars show the edited colour as it now is, as a window opened now would.
    connect(&doc_, &LevelDocument::ChangeFinished, this, [this] { paletteadjustbas::LoadAdjustBars(*this); });
}

} // namespace dov
