#pragma once
// The level information window: the level's version and four counts as caption/value pairs.
#include "ChildWindow.h"
#include "LevelDocument.h"

#include <array>

namespace dov {

class Label;

class Infowin : public ChildWindow {
    Q_OBJECT
  public:
    Infowin(const LevelDocument& doc, ShellHost& host);

    void do_dirty() override;
    // Sizes the labels to their texts and the window to the labels.
    void FitLabels();

    // Label1 .. Label10: captions on the left, values on the right.
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    Label* Label9 = nullptr;
    Label* Label10 = nullptr;

    const LevelDocument& Doc() const { return doc_; }

  private:
    const LevelDocument& doc_;
};

namespace infowinbas {
// Writes all ten captions from the current level.
void UpdateInfoWindow(Infowin& window);
} // namespace infowinbas

} // namespace dov
