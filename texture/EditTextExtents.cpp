/*
 * Builds the texture-extent editor window at a fixed size laid out in twips. It holds a General
 * group, a Bitmap Size group, two groups of corner boxes, a strip of navigation and edit buttons,
 * a preview picture and a usage strip along the bottom. FieldBoxes pairs each editable text box
 * with the field kind and corner it edits, and ConnectControls sends every box change, by its slot
 * number, to TextExtentInfo::ApplyBoxRule. EditExtent holds the 1-based number of the extent on
 * show; the navigation handlers move it and redraw through TextExtentInfo::ShowExtentInEditor.
 * do_dirty redisplays the current extent, clamped to the document's count, except while
 * ApplyingBox is set.
 */
#include "EditTextExtents.h"

#include "CommandButton.h"
#include "ExtentNumberText.h"
#include "ExtentUsageStrip.h"
#include "Frame.h"
#include "GuardedHandler.h"
#include "Label.h"
#include "PictureBox.h"
#include "PreviewView.h"
#include "TextBox.h"
#include "TextExtentInfo.h"
#include "Twips.h"

namespace dov {
namespace {

// Client area of the window in twips.
constexpr int kClientWidth = 8160;
constexpr int kStripTop = 4590;
// The window is exactly as tall as the usage strip's bottom edge: 4590 twips plus the strip's own
// height.
constexpr int kClientHeight = kStripTop + ExtentUsageStrip::kHeightTwips;
// Rows of the corner groups, and the size of their labels and boxes.
constexpr int kCornerRowTops[] = {360, 720, 1080, 1440};
constexpr int kBoxHeight = 315;
constexpr int kCornerBoxWidth = 555;

// Each Make helper creates a child widget owned by parent, gives it an object name and places it
// in twips.
dov::Frame* MakeFrame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                      int height) {
    auto* frame = new dov::Frame(caption, parent);
    frame->setObjectName(name);
    PlaceTwips(*frame, left, top, width, height);
    return frame;
}

TextBox* MakeBox(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    PlaceTwips(*box, left, top, width, kBoxHeight);
    return box;
}

// Labels are not kept by the window; each one is named "Label " plus its caption.
void MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* label = new Label(caption, parent);
    label->setObjectName("Label " + caption);
    // As tall as its box, so that the two texts stand on one line.
    PlaceTwips(*label, left, top, width, kBoxHeight);
}

CommandButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int width) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(name);
    // Every button sits on one row of the command strip, with a top of 240 twips and a height of
    // 375 twips.
    PlaceTwips(*button, left, 240, width, 375);
    return button;
}

} // namespace

EditTextExtents::EditTextExtents(LevelDocument& doc, ShellHost& host)
    : ChildWindow(host, RegistryEntry::ExtentEditor), doc_(doc) {
    setObjectName("EditTextExtents");
    setWindowTitle("Edit Texture Extents");
    // The twips are converted to pixels once, and the fixed size stops the window from being
    // resized.
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    BuildGeneralGroup();
    BuildCornerGroups();
    BuildSizeGroup();
    // Every control is built before ConnectControls runs, because it connects the pointers these
    // calls set.
    BuildCommandStrip();
    Picture2 = new PictureBox(Services().Graphics(), this);
    Picture2->setObjectName("Picture2");
    PlaceTwips(*Picture2, 5160, 240, 2775, 3375);
    Picture2->SetBackColor(palette().color(QPalette::Mid));
    // Picture1 is a child of Picture2, so it is shown and clipped within it.
    Picture1 = new PictureBox(Services().Graphics(), Picture2);
    Picture1->setObjectName("Picture1");
    // Preview works on both pictures and is given the dialog service.
    Preview = new PreviewView(*Picture1, *Picture2, Services().UserDialogs());
    // The usage strip spans the full client width, starting at kStripTop.
    UsageStrip = new ExtentUsageStrip(doc_, host, this, kStripTop, kClientWidth);
    Text21->setAccessibleName("Extent number");
    Picture2->setAccessibleName("Extent preview");
    Preview->setAccessibleName("Extent preview picture");
    ConnectControls();
    // Load: the first extent is shown.
    EditExtent = 1;
    TextExtentInfo::ShowExtentInEditor(*this, EditExtent);
}

void EditTextExtents::BuildGeneralGroup() {
    Frame1 = MakeFrame(this, "Frame1", "General", 120, 120, 2415, 1335);
    MakeLabel(Frame1, "Attribute :", 120, 360, 1335);
    Text10 = MakeBox(Frame1, "Text10", 1500, 360, 795);
    MakeLabel(Frame1, "Index into Tile :", 120, 840, 1335);
    Text1 = MakeBox(Frame1, "Text1", 1500, 840, 795);
    // Slots 0 and 1 of FieldBoxes hold the attribute and tile-index boxes, with corner 0 because
    // they belong to no corner.
    FieldBoxes[0] = {Text10, {FieldKind::Attribute, 0}};
    FieldBoxes[1] = {Text1, {FieldKind::Tile, 0}};
}

void EditTextExtents::BuildCornerGroups() {
    Frame2 = MakeFrame(this, "Frame2", "Vertices", 120, 1560, 2415, 2055);
    Frame3 = MakeFrame(this, "Frame3", "Coordinate", 2640, 1560, 2415, 2055);
    TextBox** pixelBoxes[] = {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
    TextBox** xMarkerBoxes[] = {&Text13, &Text14, &Text15, &Text16};
    TextBox** yMarkerBoxes[] = {&Text17, &Text18, &Text19, &Text20};
    // Slots 0 and 1 already hold the General group's boxes, so the four corners fill slots 2 to
    // 17, four slots per corner.
    std::size_t next = 2;
    for (int c = 1; c <= 4; ++c) {
        const int top = kCornerRowTops[c - 1];
        const QString n = QString::number(c);
        MakeLabel(Frame2, "x" + n + "=", 240, top, 360);
        // These are references to the member pointers, so MakeBox sets the members themselves;
        // corner c uses Text(2c) and Text(2c+1), so corner 3 gets Text6 and Text7.
        TextBox*& x = *pixelBoxes[2 * (c - 1)];
        x = MakeBox(Frame2, QString("Text%1").arg(2 * c), 600, top, kCornerBoxWidth);
        MakeLabel(Frame2, "y" + n + "=", 1320, top, 360);
        TextBox*& y = *pixelBoxes[2 * (c - 1) + 1];
        y = MakeBox(Frame2, QString("Text%1").arg(2 * c + 1), 1680, top, kCornerBoxWidth);
        MakeLabel(Frame3, "xc" + n + "=", 120, top, 480);
        TextBox*& xc = *xMarkerBoxes[c - 1];
        // The marker boxes are Text(12+c) and Text(16+c), so corner 3 gets Text15 and Text19.
        xc = MakeBox(Frame3, QString("Text%1").arg(12 + c), 600, top, kCornerBoxWidth);
        MakeLabel(Frame3, "yc" + n + "=", 1320, top, 480);
        TextBox*& yc = *yMarkerBoxes[c - 1];
        yc = MakeBox(Frame3, QString("Text%1").arg(16 + c), 1800, top, kCornerBoxWidth);
        // Each corner fills its slots in the order x, y, xc, yc, so corner 1 takes slots 2 to 5
        // and corner 4 takes slots 14 to 17.
        FieldBoxes[next++] = {x, {FieldKind::XPixel, c}};
        FieldBoxes[next++] = {y, {FieldKind::YPixel, c}};
        FieldBoxes[next++] = {xc, {FieldKind::XMarker, c}};
        FieldBoxes[next++] = {yc, {FieldKind::YMarker, c}};
    }
}

void EditTextExtents::BuildSizeGroup() {
    Frame4 = MakeFrame(this, "Frame4", "Bitmap Size", 2640, 120, 2415, 1335);
    MakeLabel(Frame4, "Width :", 120, 360, 1095);
    Text11 = MakeBox(Frame4, "Text11", 1320, 360, 795);
    MakeLabel(Frame4, "Height :", 120, 840, 1095);
    Text12 = MakeBox(Frame4, "Text12", 1320, 840, 795);
    // Width and height are only displayed; they are not in FieldBoxes, so no box rule is connected
    // to them.
    Text11->setReadOnly(true);
    Text12->setReadOnly(true);
}

void EditTextExtents::BuildCommandStrip() {
    // The command strip is a frame with no caption.
    Frame5 = MakeFrame(this, "Frame5", QString(), 120, 3720, 7935, 735);
    Command1 = MakeButton(Frame5, "Command1", "<<", 120, 495);
    Command2 = MakeButton(Frame5, "Command2", "<", 705, 495);
    // The extent-number box is placed by hand at the same top and height as the button row.
    Text21 = new TextBox(Frame5);
    Text21->setObjectName("Text21");
    PlaceTwips(*Text21, 1290, 240, 735, 375);
    Command8 = MakeButton(Frame5, "Command8", "Go to", 2115, 735);
    Command3 = MakeButton(Frame5, "Command3", ">", 2940, 495);
    Command4 = MakeButton(Frame5, "Command4", ">>", 3525, 495);
    Command5 = MakeButton(Frame5, "Command5", "Add", 4110, 735);
    Command6 = MakeButton(Frame5, "Command6", "View Change", 4935, 1335);
    Command7 = MakeButton(Frame5, "Command7", "Undo Change", 6360, 1335);
}

void EditTextExtents::ConnectControls() {
    Dialogs& dialogs = Services().UserDialogs();
    // i is captured by value, so each box passes its own slot number to ApplyBoxRule.
    for (int i = 0; i < static_cast<int>(FieldBoxes.size()); ++i)
        connect(FieldBoxes[static_cast<std::size_t>(i)].Box, &TextBox::Change, this,
                Guarded(dialogs, [this, i] { TextExtentInfo::ApplyBoxRule(*this, i); }));
    connect(Command1, &CommandButton::Click, this, Guarded(dialogs, [this] { Command1_Click(); }));
    connect(Command2, &CommandButton::Click, this, Guarded(dialogs, [this] { Command2_Click(); }));
    connect(Command3, &CommandButton::Click, this, Guarded(dialogs, [this] { Command3_Click(); }));
    connect(Command4, &CommandButton::Click, this, Guarded(dialogs, [this] { Command4_Click(); }));
    connect(Command5, &CommandButton::Click, this,
            Guarded(dialogs, [this] { TextExtentInfo::AddExtent(*this); }));
    // View Change shows the current extent again from the document.
    connect(Command6, &CommandButton::Click, this,
            Guarded(dialogs, [this] { TextExtentInfo::ShowExtentInEditor(*this, EditExtent); }));
    connect(Command7, &CommandButton::Click, this,
            Guarded(dialogs, [this] { TextExtentInfo::UndoChange(*this); }));
    connect(Command8, &CommandButton::Click, this, Guarded(dialogs, [this] { Command8_Click(); }));
    // Enter in the extent-number box acts as "Go to" does.
    connect(Text21, &QLineEdit::returnPressed, this, Guarded(dialogs, [this] { Command8_Click(); }));
}

void EditTextExtents::do_dirty() {
    // The edit of one of its own boxes: the box keeps what is being typed and "Undo Change" the record
    // as it was when the extent was shown.
    if (ApplyingBox)
        return;
    // A value of 0 becomes 1, and any number past the count drops to the count: with 5 extents and
    // EditExtent 7, extent 5 is shown; with no extents, EditExtent ends at 0.
    if (EditExtent == 0)
        EditExtent = 1;
    if (EditExtent > ExtentCount(doc_))
        EditExtent = ExtentCount(doc_);
    TextExtentInfo::ShowExtentInEditor(*this, EditExtent);
}

void EditTextExtents::Command1_Click() {
    EditExtent = 1;
    TextExtentInfo::ShowExtentInEditor(*this, EditExtent);
}

void EditTextExtents::Command2_Click() {
    // At the first extent there is nothing before it, so nothing is redrawn.
    if (EditExtent <= 1)
        return;
    --EditExtent;
    TextExtentInfo::ShowExtentInEditor(*this, EditExtent);
}

void EditTextExtents::Command3_Click() {
    // At the last extent there is nothing after it, so nothing is redrawn.
    if (EditExtent >= ExtentCount(doc_))
        return;
    ++EditExtent;
    TextExtentInfo::ShowExtentInEditor(*this, EditExtent);
}

void EditTextExtents::Command4_Click() {
    // With no extents, EditExtent becomes 0 and extent 0 is shown.
    EditExtent = ExtentCount(doc_);
    TextExtentInfo::ShowExtentInEditor(*this, EditExtent);
}

void EditTextExtents::Command8_Click() {
    const std::optional<int> n = TypedExtentNumber(Text21->Text(), ExtentCount(doc_));
    // If no usable number was typed, EditExtent and the display stay as they are.
    if (!n)
        return;
    EditExtent = *n;
    TextExtentInfo::ShowExtentInEditor(*this, EditExtent);
}

} // namespace dov
