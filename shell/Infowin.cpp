#include "Infowin.h"

#include "Label.h"
#include "NumberText.h"
#include "Twips.h"

namespace dov {

namespace {

Label* MakeLabel(QWidget* parent, int left, int top, int width) {
    auto* label = new Label(parent);
    PlaceTwips(*label, left, top, width, 255);
    return label;
}

} // namespace

Infowin::Infowin(const LevelDocument& doc, ShellHost& host) : ChildWindow(host, RegistryEntry::Info), doc_(doc) {
    setWindowTitle("InfoWin");
    setObjectName("Infowin");
    std::array<Label**, 10> labels{&Label1, &Label2, &Label3, &Label4, &Label5,
                                   &Label6, &Label7, &Label8, &Label9, &Label10};
    for (int row = 0; row < 5; ++row) {
        const int top = 120 + row * 360;
        *labels[2 * row] = MakeLabel(this, 120, top, 1455);
        *labels[2 * row + 1] = MakeLabel(this, 1680, top, 375);
    }
    for (int i = 0; i < 10; ++i)
        (*labels[i])->setObjectName(QString("Label%1").arg(i + 1));
    setMinimumSize(TwipsToPixels(2175), TwipsToPixels(1935));
    infowinbas::UpdateInfoWindow(*this);
}

void Infowin::do_dirty() { infowinbas::UpdateInfoWindow(*this); }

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
}

} // namespace dov
