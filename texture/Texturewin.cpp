#include "Texturewin.h"

#include "CommandButton.h"
#include "ExtentNumberText.h"
#include "GuardedHandler.h"
#include "Label.h"
#include "NumberText.h"
#include "FollowDocument.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "TextureCursors.h"
#include "Twips.h"
#include "texturewinbas.h"

namespace dov {
namespace {

// Client area of the window in twips.
constexpr int kClientWidth = 6480;
constexpr int kClientHeight = 4680;
// Large change of the two view scroll bars, in pixels.
constexpr int kViewLargeChange = 64;

// A picture box with a plain one-pixel border, so that its inner area is its size less two pixels.
void GiveThinBorder(PictureBox& picture) {
    picture.setFrameStyle(QFrame::Box | QFrame::Plain);
    picture.setLineWidth(1);
}

} // namespace

Texturewin::Texturewin(LevelDocument& doc, ShellHost& host) : ChildWindow(host, RegistryEntry::Texture), doc_(doc) {
    setObjectName("Texturewin");
    setWindowTitle("Texture Viewer");
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    BuildControls();
    ConnectControls();
    Form_Load();
}

void Texturewin::BuildControls() {
    // Picture1 grows with the extent and may reach under its neighbours; it lies beneath them all.
    Picture1 = MakeControl<PictureBox>(this, "Picture1", 600, 1080, 30, 30);
    GiveThinBorder(*Picture1);
    Picture1->setCursor(MagnifierCursor());
    Command1 = MakeControl<CommandButton>(this, "Command1", 240, 360, 855, 375, "Texture :");
    Text1 = MakeControl<TextBox>(this, "Text1", 1200, 360, 615, 405);
    VScroll1 = MakeControl<ScrollBar>(this, "VScroll1", 240, 1080, 255, 975, Qt::Vertical);
    Label1 = MakeControl<Label>(this, "Label1", 600, 2760, 855, 255, "Brush Size");
    Picture4 = MakeControl<PictureBox>(this, "Picture4", 600, 3120, 735, 735);
    GiveThinBorder(*Picture4);
    HScroll2 = MakeControl<ScrollBar>(this, "HScroll2", 600, 3960, 735, 255, Qt::Horizontal);
    HScroll2->SetMin(1);
    HScroll2->SetMax(texturewinbas::kLargestBrush);
    HScroll2->SetValue(1);
    Picture2 = MakeControl<PictureBox>(this, "Picture2", 2040, 360, 4095, 3975);
    Picture2->SetBackColor(palette().color(QPalette::Mid));
    Picture3 = new PictureBox(Picture2);
    Picture3->setObjectName("Picture3");
    Picture3->SetBackColor(Qt::white);
    Picture3->setCursor(PencilCursor());
    HScroll1 = MakeControl<ScrollBar>(this, "HScroll1", 2040, 4320, 4095, 255, Qt::Horizontal);
    HScroll1->SetLargeChange(kViewLargeChange);
    VScroll2 = MakeControl<ScrollBar>(this, "VScroll2", 6120, 360, 255, 3975, Qt::Vertical);
    VScroll2->SetLargeChange(kViewLargeChange);
    VScroll1->SetMin(0);
}

void Texturewin::ConnectControls() {
    connect(Command1, &CommandButton::Click, this, Guarded([this] { Command1_Click(); }));
    connect(VScroll1, &ScrollBar::Change, this, Guarded([this] { VScroll1_Change(); }));
    connect(HScroll1, &ScrollBar::Change, this, Guarded([this] { HScroll1_Change(); }));
    connect(VScroll2, &ScrollBar::Change, this, Guarded([this] { VScroll2_Change(); }));
    connect(HScroll2, &ScrollBar::Change, this, Guarded([this] { HScroll2_Change(); }));
    connect(Picture1, &PictureBox::MouseDown, this,
            Guarded([this](int button, double, double) { Picture1_MouseDown(button); }));
    connect(Picture3, &PictureBox::MouseDown, this,
            Guarded([this](int button, double x, double y) { Picture3_MouseDown(button, x, y); }));
    connect(Picture3, &PictureBox::MouseMove, this,
            Guarded([this](int buttons, double x, double y) { Picture3_MouseMove(buttons, x, y); }));
    connect(Picture3, &PictureBox::MouseUp, this,
            Guarded([this](int, double, double) { Picture3_MouseUp(); }));
    const auto changed = [this] { LevelChanged(); };
    connect(&doc_, &LevelDocument::PagePixelsChanged, this, Guarded([this](int page, QRect rect) {
                PagePixelsChanged(page, rect);
            }));
    connect(&doc_, &LevelDocument::PagesChanged, this, changed);
    connect(&doc_, &LevelDocument::PaletteChanged, this, changed);
    connect(&doc_, &LevelDocument::ExtentChanged, this, changed);
    connect(&doc_, &LevelDocument::ExtentListChanged, this, changed);
    connect(&doc_, &LevelDocument::LevelReplaced, this, changed);
}

void Texturewin::PagePixelsChanged(int page, QRect rect) {
    // The window's own stroke is on screen already; other changes of its page are drawn again.
    if (Stroke || page != ExtentBounds.Page)
        return;
    const QRect shown(ExtentBounds.Left, ExtentBounds.Top, ExtentBounds.Width, ExtentBounds.Height);
    if (shown.intersects(rect))
        LevelChanged();
}

void Texturewin::Form_Load() {
    TextureZoom = 2;
    VScroll1->SetMax(ExtentCount(doc_) - 1);
    VScroll1->setEnabled(ExtentCount(doc_) > 0);
    ShownExtent = 1;
    Text1->SetText(PlainNumber(ShownExtent));
    texturewinbas::DrawBrushPreview(*this, false);
    texturewinbas::ShowTextureExtent(*this, 1, 2);
}

void Texturewin::Form_Unload() {
    Host().SetZoomMenuEnabled(false);
}

void Texturewin::do_dirty() {
    if (ShownExtent == 0)
        ShownExtent = 1;
    // A maximum below the value moves the value, and the selector's change shows that extent.
    VScroll1->SetMax(ExtentCount(doc_) - 1);
    VScroll1->setEnabled(ExtentCount(doc_) > 0);
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
}

void Texturewin::Do_zoom(int16_t& zoomlev) {
    texturewinbas::ShowTextureExtent(*this, ShownExtent, zoomlev);
}

void Texturewin::M_TextExtent() {
    Host().SetDrawTextureExtentsChecked(!Host().DrawTextureExtentsChecked());
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
}

void Texturewin::Command1_Click() {
    const std::optional<int> n = TypedExtentNumber(Text1->Text(), ExtentCount(doc_));
    if (!n)
        return;
    ShownExtent = *n;
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
    // The selector reaches 32,768 extents; one further on is shown without moving it.
    if (*n - 1 <= VScroll1->Max())
        VScroll1->SetValue(*n - 1);
    else
        FinishExtentChoice();
}

void Texturewin::VScroll1_Change() {
    ShownExtent = VScroll1->Value() + 1;
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
    FinishExtentChoice();
}

void Texturewin::FinishExtentChoice() {
    Text1->SetText(PlainNumber(ShownExtent));
    VScroll2->SetValue(0);
    HScroll1->SetValue(0);
}

void Texturewin::HScroll1_Change() {
    Picture3->SetLeft(-HScroll1->Value());
    texturewinbas::RestretchView(*this, TextureZoom);
}

void Texturewin::VScroll2_Change() {
    Picture3->SetTop(-VScroll2->Value());
    texturewinbas::RestretchView(*this, TextureZoom);
}

void Texturewin::HScroll2_Change() {
    texturewinbas::DrawBrushPreview(*this, true);
}

void Texturewin::Picture1_MouseDown(int button) {
    if (button == PictureBox::kLeftButton && TextureZoom < texturewinbas::kLargestZoom)
        ++TextureZoom;
    else if (button == PictureBox::kRightButton && TextureZoom > texturewinbas::kSmallestZoom)
        --TextureZoom;
    else
        return;
    texturewinbas::ShowTextureExtent(*this, ShownExtent, TextureZoom);
}

void Texturewin::Picture3_MouseDown(int button, double x, double y) {
    const int X = static_cast<int>(RoundHalfEven(x));
    const int Y = static_cast<int>(RoundHalfEven(y));
    if (!Stroke)
        Stroke.emplace(doc_, ExtentBounds.Page);
    if (button == PictureBox::kLeftButton)
        texturewinbas::PaintAt(*this, X, Y, TextureZoom, doc_.Colours().LeftColour);
    else if (button == PictureBox::kRightButton)
        texturewinbas::PaintAt(*this, X, Y, TextureZoom, doc_.Colours().RightColour);
    PaintingActive = true;
}

void Texturewin::Picture3_MouseMove(int buttons, double x, double y) {
    if (!PaintingActive)
        return;
    const int X = static_cast<int>(RoundHalfEven(x));
    const int Y = static_cast<int>(RoundHalfEven(y));
    if (buttons == PictureBox::kLeftButton)
        texturewinbas::PaintAt(*this, X, Y, TextureZoom, doc_.Colours().LeftColour);
    else if (buttons == PictureBox::kRightButton)
        texturewinbas::PaintAt(*this, X, Y, TextureZoom, doc_.Colours().RightColour);
}

void Texturewin::Picture3_MouseUp() {
    PaintingActive = false;
    // One undoable command for the whole stroke; the document tells every window what changed.
    std::optional<PaintStroke> stroke = std::move(Stroke);
    Stroke.reset();
    if (stroke)
        stroke->Finish();
}

} // namespace dov
