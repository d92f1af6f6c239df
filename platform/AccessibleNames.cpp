#include "AccessibleNames.h"

#include "PictureBox.h"
#include "ScrollBar.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <limits>

namespace dov {
namespace {

// Whether the widget is a part of a larger control (the bars and header of a list, the slider of a
// classic scroll bar, the text part of a number box): the larger control is the one named.
bool IsPart(const QWidget* widget, const QWidget& window) {
    for (const QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up) || qobject_cast<const ScrollBar*>(up) ||
            qobject_cast<const QAbstractSpinBox*>(up))
            return true;
    return false;
}

bool IsControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const ScrollBar*>(widget) ||
           qobject_cast<const PictureBox*>(widget) || widget->inherits("dov::OpenGLPicture");
}

// The label left of control on its row, nearest to it; null when none.
const QLabel* LabelBeside(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return nullptr;
    const QRect at = control.geometry();
    // The nearest label on the left, else the nearest on the right ("R" after the red bar).
    const QLabel* best = nullptr;
    int bestGap = std::numeric_limits<int>::max();
    for (const bool left : {true, false}) {
        for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QRect place = label->geometry();
            const int middle = place.center().y();
            if (label->text().isEmpty() || middle < at.top() || middle > at.bottom())
                continue;
            if (left ? place.left() >= at.left() : place.left() <= at.right())
                continue;
            const int gap = left ? at.left() - place.right() : place.left() - at.right();
            if (gap < bestGap) {
                bestGap = gap;
                best = label;
            }
        }
        if (best)
            return best;
    }
    return best;
}

} // namespace

QString NameFromCaption(const QString& caption) {
    QString name = caption;
    name.remove(QRegularExpression("&(?!&)"));
    name = name.trimmed();
    while (name.endsWith(':') || name.endsWith('='))
        name.chop(1);
    return name.trimmed();
}

QList<QWidget*> NamedControls(const QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (IsControl(widget) && !IsPart(widget, window))
            controls.append(widget);
    return controls;
}

void NameControlsFromLabels(QWidget& window) {
    for (QWidget* control : NamedControls(window)) {
        if (!control->accessibleName().isEmpty() || qobject_cast<QAbstractButton*>(control))
            continue;
        if (const QLabel* label = LabelBeside(*control))
            control->setAccessibleName(NameFromCaption(label->text()));
        else if (!control->toolTip().isEmpty())
            control->setAccessibleName(control->toolTip());
    }
}

} // namespace dov
