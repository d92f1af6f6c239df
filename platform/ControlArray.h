#pragma once
// Controls of one kind made and removed at run time under numbers, like an array of labels that grows
// and shrinks with what it shows. The array owns its elements; an element whose parent window was
// destroyed first is simply gone.
#include <QPointer>
#include <QWidget>
#include <map>

namespace dov {

template <class Control> class ControlArray {
  public:
    explicit ControlArray(QWidget* parent) : parent_(parent) {}
    ~ControlArray() { UnloadAll(); }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Makes element `index` (or returns the one already there), a hidden child of the parent.
    Control& Load(int index) {
        QPointer<Control>& slot = elements_[index];
        if (!slot) {
            slot = new Control(parent_);
            slot->hide();
        }
        return *slot;
    }

    // Destroys element `index`; nothing when there is none.
    void Unload(int index) {
        const auto it = elements_.find(index);
        if (it == elements_.end())
            return;
        delete it->second.data();
        elements_.erase(it);
    }

    void UnloadAll() {
        for (auto& [index, element] : elements_)
            delete element.data();
        elements_.clear();
    }

    // Element `index`, or null.
    Control* At(int index) const {
        const auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second.data();
    }

    int Count() const { return static_cast<int>(elements_.size()); }

  private:
    QPointer<QWidget> parent_;
    std::map<int, QPointer<Control>> elements_;
};

} // namespace dov
