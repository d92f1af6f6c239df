/*
 * Builds the texture animation window: fixed-position controls, a timer for playback, a range
 * scroll bar, and a frame strip that scrolls inside a viewport. Every handler is a short forward
 * into textureanimviewbas, which reads and writes the window's public fields and controls. Timer
 * ticks show the next frame, a range change goes to ChangeRange, and do_dirty and loading both
 * restart playback. The strip scroll bar only moves Picture3. A click on the strip looks up the
 * cell under the pointer and shows that frame's extent in the texture window.
 */
#include "TextureAnimView.h"

#include "ExtentBounds.h"
#include "Frame.h"
#include "GuardedHandler.h"
#include "Label.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "Timer.h"
#include "Twips.h"
#include "textureanimviewbas.h"

namespace dov {
namespace {

// Client area of the window in twips.
constexpr int kClientWidth = 8400;
constexpr int kClientHeight = 8940;
// Small change of the strip scroll bar, in pixels.
constexpr int kStripSmallChange = 8;

} // namespace

TextureAnimView::TextureAnimView(LevelDocument& doc, ShellHost& host)
    : ChildWindow(host, RegistryEntry::TextureAnim), doc_(doc) {
    setObjectName("TextureAnimView");
    setWindowTitle("Texture Animation");
    // The window has a fixed size, so the user cannot resize it.
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    // Controls have to exist before they are connected, and Form_Load runs last because playback
    // reads and fills them.
    BuildControls();
    ConnectControls();
    Form_Load();
}

TextureAnimView::~TextureAnimView() = default;

void TextureAnimView::BuildControls() {
    Timer1 = new Timer(this);
    Timer1->setObjectName("Timer1");
    // The timer starts stopped and ticks only after something enables it.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(textureanimviewbas::kFrameInterval);
    Label6 = MakeControl<Label>(this, "Label6", 120, 120, 2700, 240, textureanimviewbas::kRangeCaption);
    HScroll1 = MakeControl<ScrollBar>(this, "HScroll1", 120, 420, 2700, 255, Qt::Horizontal);
    HScroll1->SetMin(0);
    // The range bar starts with a maximum of 0, so only one value is possible until playback sets
    // the range.
    HScroll1->SetMax(0);
    Label4 = MakeControl<Label>(this, "Label4", 120, 840, 900, 240, "Frame no:");
    Label1 = MakeControl<Label>(this, "Label1", 1080, 840, 900, 240, "");
    Picture1 = MakeControl<PictureBox>(this, "Picture1", 3000, 120, 30, 30, Services().Graphics());
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture1->setLineWidth(1);
    label2 = MakeControl<Label>(this, "label2", 120, 4140, 3000, 240, "Frames in Animation");
    Picture2 = MakeControl<PictureBox>(this, "Picture2", 120, 4440, 8160, 4080, Services().Graphics());
    Picture2->SetBackColor(palette().color(QPalette::Mid));
    // Picture3 is a child of Picture2, so Picture2 clips it. It starts with no size.
    Picture3 = new PictureBox(Services().Graphics(), Picture2);
    Picture3->setObjectName("Picture3");
    Picture3->resize(0, 0);
    // The per-frame labels are children of the strip, so they scroll with it.
    Label5 = std::make_unique<ControlArray<Label>>(Picture3);
    HScroll2 = MakeControl<ScrollBar>(this, "HScroll2", 120, 8550, 8160, 255, Qt::Horizontal);
    HScroll2->SetMin(0);
    HScroll1->setAccessibleName("Animation range");
    Picture1->setAccessibleName("Animation");
    Picture2->setAccessibleName("Frames in Animation");
    Picture3->setAccessibleName("Frames");
    HScroll2->setAccessibleName("Scroll frames");
    HScroll2->SetMax(0);
    HScroll2->SetSmallChange(kStripSmallChange);
    // A large change moves the strip by one viewport width.
    HScroll2->SetLargeChange(Picture2->ScaleWidth());
    Frame1 = MakeControl<dov::Frame>(this, "Frame1", 2400, 3600, 3600, 1200, QString());
    Label3 = MakeControl<Label>(Frame1, "Label3", 240, 480, 3120, 300, "No Animations in this LVX");
    Label3->setAlignment(Qt::AlignCenter);
    // The frame showing "no animations" is hidden unless the level has no ranges.
    Frame1->hide();
}

void TextureAnimView::ConnectControls() {
    Dialogs& dialogs = Services().UserDialogs();
    // A failure inside any handler is reported through the user dialogs instead of escaping the
    // signal.
    connect(Timer1, &Timer::Tick, this, Guarded(dialogs, [this] { Timer1_Timer(); }));
    connect(HScroll1, &ScrollBar::Change, this, Guarded(dialogs, [this] { HScroll1_Change(); }));
    connect(HScroll2, &ScrollBar::Change, this, Guarded(dialogs, [this] { HScroll2_Change(); }));
    connect(Picture3, &PictureBox::MouseDown, this,
            Guarded(dialogs, [this](int, double x, double) { Picture3_MouseDown(x); }));
}

void TextureAnimView::Form_Load() {
    textureanimviewbas::RestartPlayback(*this);
}

void TextureAnimView::Form_Unload() {
    // No frame is drawn while the window goes away.
    Timer1->SetEnabled(false);
}

void TextureAnimView::do_dirty() {
    textureanimviewbas::RestartPlayback(*this);
}

void TextureAnimView::Timer1_Timer() {
    textureanimviewbas::ShowNextFrame(*this);
}

void TextureAnimView::HScroll1_Change() {
    textureanimviewbas::ChangeRange(*this);
}

void TextureAnimView::HScroll2_Change() {
    // The strip moves left by the bar's value: a value of 100 puts strip column 100 at Picture2's
    // left edge.
    Picture3->SetLeft(-HScroll2->Value());
}

void TextureAnimView::Picture3_MouseDown(double x) {
    // CellAt returns null when x lies outside every frame, and a click there does nothing.
    if (const StripCell* cell = textureanimviewbas::CellAt(*this, x))
        textureanimviewbas::ShowInTextureWindow(*this, cell->Extent);
}

} // namespace dov
