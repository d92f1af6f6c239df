#pragma once
// The registry of the six child windows whose place and open flag the settings record keeps, and the
// refresh of every open one.
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

namespace dov {

class ChildWindow;

// Registry entries in the order of the settings record.
enum class RegistryEntry : int { Palette = 1, Info, Texture, TextureAnim, GraphicsSet, ExtentEditor };
constexpr int kRegistryEntries = 6;

// One triple of the settings record.
struct WindowPlace {
    int16_t Top = 0;      // top edge inside the main window, twips
    int16_t Left = 0;     // left edge inside the main window, twips
    int16_t OpenFlag = 0; // -1 open, 0 closed
    bool operator==(const WindowPlace&) const = default;
};

using WindowPlaces = std::array<WindowPlace, kRegistryEntries>;

class WindowRegistry {
  public:
    using Factory = std::function<ChildWindow*()>;

    WindowPlaces Places{};

    WindowPlace& Place(RegistryEntry entry) { return Places.at(Index(entry)); }
    bool IsFlaggedOpen(RegistryEntry entry) const { return Places.at(Index(entry)).OpenFlag != 0; }

    // How a window is made when it is needed; set once by the main window.
    void SetFactory(RegistryEntry entry, Factory factory) {
        factories_.at(Index(entry)) = std::move(factory);
    }

    // The live window of an entry, or null.
    ChildWindow* Window(RegistryEntry entry) const;
    // The live window, created unshown when it does not exist; null when the entry has no factory.
    ChildWindow* Ensure(RegistryEntry entry);
    // Opens a window: created if needed, placed at its stored top and left, flagged open and shown;
    // a window already on screen is only brought forward, where it stands.
    ChildWindow* Open(RegistryEntry entry);
    // Places a live window at its stored top and left.
    void PlaceWindow(RegistryEntry entry);
    // Records where a window stood as it unloads, and flags it closed.
    void Unloaded(RegistryEntry entry, int topTwips, int leftTwips);

    // Calls do_dirty of every window flagged open, in the fixed order texture window, texture animation
    // window, information window, palette window, graphics set window, texture extent editor; a flagged
    // window that does not exist is created unshown first. A live window without the flag is refreshed
    // when shown, else marked to refresh when it is shown. Run once per finished change of the level.
    void RefreshOpenWindows();

    // Closes every live window without storing places (tests; the end of the program).
    void DestroyWindows();

  private:
    static std::size_t Index(RegistryEntry entry) { return static_cast<std::size_t>(entry) - 1; }

    std::array<Factory, kRegistryEntries> factories_;
    std::array<QPointer<ChildWindow>, kRegistryEntries> windows_;
};

// A twips position clamped into the record's 16 bits.
int16_t ClampTwips(double twips);

} // namespace dov
