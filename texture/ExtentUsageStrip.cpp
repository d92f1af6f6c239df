#include "ExtentUsageStrip.h"

#include "CommandButton.h"
#include "FaceUsage.h"
#include "GuardedHandler.h"
#include "Label.h"
#include "LevelDocument.h"
#include "PlatformServices.h"
#include "ShellHost.h"
#include "Twips.h"

#include <QEvent>

namespace dov {

ExtentUsageStrip::ExtentUsageStrip(LevelDocument& doc, ShellHost& host, QWidget* parent, int top, int width)
    : QWidget(parent), doc_(doc), host_(host) {
    setObjectName("ExtentUsageStrip");
    PlaceTwips(*this, 0, top, width, kHeightTwips);
    // The window may grow (the texture window's column does): the strip keeps to its bottom edge.
    parent->installEventFilter(this);
    UsageLabel = new Label(QString(), this);
    UsageLabel->setObjectName("UsageLabel");
    PlaceTwips(*UsageLabel, 240, 60, width - 360, 255);
    SelectButton = new CommandButton("Select Faces Using This Extent", this);
    SelectButton->setObjectName("SelectFacesButton");
    PlaceTwips(*SelectButton, 240, 375, 3135, 375);
    connect(SelectButton, &CommandButton::Click, this,
            Guarded(host_.Services().UserDialogs(), [this] { host_.SelectFacesOfExtent(extent_); }));
    // The counts are made again whenever the window shows its extent, which its refresh after every
    // finished change of the level does.
}

bool ExtentUsageStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        move(0, parentWidget()->height() - height());
    return QWidget::eventFilter(watched, event);
}

void ExtentUsageStrip::Show(int k) {
    extent_ = k;
    const LevelData& level = doc_.Level();
    if (!level.TextureExtents.contains(k)) {
        UsageLabel->setText(QString());
        SelectButton->setEnabled(false);
        return;
    }
    const ExtentUsage usage = CountExtentUsage(level, k);
    UsageLabel->setText(QString::fromStdString(UsageText(usage)));
    SelectButton->setEnabled(usage.Faces > 0);
}

} // namespace dov
