#pragma once
// Edits of the palette, the texture extents and the rooms.
#include "EditHistory.h"
#include "LevelData.h"

#include <array>

namespace dov {

class LevelDocument;

// The whole palette replaced (palette Apply, a palette file loaded).
class PaletteCommand : public LevelCommand {
  public:
    PaletteCommand(LevelDocument& doc, const std::array<PaletteEntry, 256>& palette, const QString& text);
    void redo() override { Apply(after_); }
    void undo() override { Apply(before_); }
    std::size_t StoredBytes() const override { return sizeof(before_) + sizeof(after_); }

  private:
    void Apply(const std::array<PaletteEntry, 256>& palette);

    LevelDocument& doc_;
    std::array<PaletteEntry, 256> before_;
    std::array<PaletteEntry, 256> after_;
};

// Texture extent k (1-based) takes a new record. Edits that name the same merge key (one field of the
// extent editor, say) merge with the last command while they change the same extent, so that typing a
// number is one step.
class ExtentCommand : public LevelCommand {
  public:
    static constexpr int kNoMerge = -1;

    ExtentCommand(LevelDocument& doc, int k, const TextureExtent& after, const QString& text,
                  int mergeKey = kNoMerge);
    void redo() override { Apply(after_); }
    void undo() override { Apply(before_); }
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    std::size_t StoredBytes() const override { return sizeof(before_) + sizeof(after_); }

  private:
    void Apply(const TextureExtent& record);

    LevelDocument& doc_;
    int k_;
    int mergeKey_;
    TextureExtent before_;
    TextureExtent after_;
};

// A texture extent added after the last one.
class AddExtentCommand : public LevelCommand {
  public:
    AddExtentCommand(LevelDocument& doc, const TextureExtent& extent);
    void redo() override;
    void undo() override;
    std::size_t StoredBytes() const override { return sizeof(extent_); }

  private:
    LevelDocument& doc_;
    TextureExtent extent_;
    uint32_t countBefore_ = 0;
};

// The flags word of room r (1-based): "Water Filled".
class RoomFlagsCommand : public LevelCommand {
  public:
    RoomFlagsCommand(LevelDocument& doc, int r, int16_t flags, const QString& text);
    void redo() override { Apply(after_); }
    void undo() override { Apply(before_); }
    std::size_t StoredBytes() const override { return sizeof(before_) + sizeof(after_); }

  private:
    void Apply(int16_t flags);

    LevelDocument& doc_;
    int r_;
    int16_t before_;
    int16_t after_;
};

} // namespace dov
