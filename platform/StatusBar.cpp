/*
 * Builds a status bar of sunken label panels sharing its width equally, reached by index from 1.
 */
#include "StatusBar.h"

#include <algorithm>

namespace dov {

StatusBar::StatusBar(int panels, QWidget* parent) : QStatusBar(parent) {
    // A zero or negative count makes no panels.
    for (int i = 0; i < std::max(0, panels); ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        addWidget(panel, 1);
        panels_.append(panel);
    }
}

void StatusBar::SetPanelText(int index, const QString& text) {
    // Index 1 is the first label, so the list is read at index - 1.
    if (index >= 1 && index <= PanelCount())
        panels_[index - 1]->setText(text);
}

QString StatusBar::PanelText(int index) const {
    return index >= 1 && index <= PanelCount() ? panels_[index - 1]->text() : QString();
}

} // namespace dov
