/*
 * Builds undoable face edits: MakeCommand reads each distinct face named through ReadFace, hands
 * its record to an edit lambda and keeps only the faces whose record changes, as Before/After
 * pairs in one FacesCommand. Redo and undo both go through Apply. Apply writes the After or Before
 * record back into the room's rectangle or triangle, then announces each touched room once. A face
 * counts as present only when FaceTextureNumber succeeds for it, both when it is read and before
 * each write.
 */
#include "FaceCommands.h"

#include "LevelDocument.h"

#include <algorithm>
#include <set>

namespace dov {

namespace {

FaceRecord RecordOf(const Face4& face) {
    return {{face.Vertex1, face.Vertex2, face.Vertex3, face.Vertex4}, face.Texture};
}

FaceRecord RecordOf(const Face3& face) {
    // A triangle's fourth slot is always 0, so two records of one triangle compare equal when its
    // three vertices and its texture do.
    return {{face.Vertex1, face.Vertex2, face.Vertex3, 0}, face.Texture};
}

void Store(Face4& face, const FaceRecord& record) {
    face = {record.Vertex[0], record.Vertex[1], record.Vertex[2], record.Vertex[3], record.Texture};
}

void Store(Face3& face, const FaceRecord& record) {
    face = {record.Vertex[0], record.Vertex[1], record.Vertex[2], record.Texture};
}

// A command over each existing face of faces (each once) with the record that change gives it; null
// when no record changes.
template <typename Change>
FacesCommand* MakeCommand(LevelDocument& doc, const std::vector<FaceRef>& faces, const QString& text,
                          Change change) {
    std::vector<FacesCommand::Change> changes;
    // The set drops repeated references: a face listed twice gives one change, and changes follow
    // the set's order.
    const std::set<FaceRef> unique(faces.begin(), faces.end());
    for (const FaceRef& face : unique) {
        FaceRecord before;
        if (!ReadFace(doc.Level(), face, before))
            continue;
        // change gets its own copy of before, so it may edit that copy and return it.
        const FaceRecord after = change(face, before);
        if (after != before)
            changes.push_back({face, before, after});
    }
    return changes.empty() ? nullptr : new FacesCommand(doc, std::move(changes), text);
}

} // namespace

bool ReadFace(const LevelData& level, const FaceRef& face, FaceRecord& record) {
    uint16_t texture = 0;
    if (!FaceTextureNumber(level, face, texture))
        return false;
    const Room& room = level.Rooms(face.Room);
    // face.Quad picks the room's rectangle list or triangle list; face.Index is used as given.
    record = face.Quad ? RecordOf(room.Rectangles(face.Index)) : RecordOf(room.Triangles(face.Index));
    return true;
}

FacesCommand::FacesCommand(LevelDocument& doc, std::vector<Change> changes, const QString& text)
    : LevelCommand(text), doc_(doc), changes_(std::move(changes)) {}

void FacesCommand::Apply(bool before) {
    LevelData& level = doc_.EditLevel();
    std::set<int16_t> rooms;
    for (const Change& change : changes_) {
        const FaceRecord& record = before ? change.Before : change.After;
        uint16_t texture = 0;
        if (!FaceTextureNumber(level, change.Face, texture))
            continue;
        Room& room = level.Rooms(change.Face.Room);
        if (change.Face.Quad)
            Store(room.Rectangles(change.Face.Index), record);
        else
            Store(room.Triangles(change.Face.Index), record);
        // Rooms gather in a set so that each is announced once, after all of its faces are
        // written, even when many changed faces share it.
        rooms.insert(change.Face.Room);
    }
    for (int16_t r : rooms)
        emit doc_.RoomChanged(r);
}

FacesCommand* MakeApplyExtentCommand(LevelDocument& doc, const std::vector<FaceRef>& faces, int k) {
    if (k < 1 || k > 65536)
        return nullptr;
    return MakeCommand(doc, faces, QStringLiteral("Apply Texture Extent"),
                       [k](const FaceRef&, FaceRecord record) {
                           // Extent k is stored as k - 1: k = 1 gives Texture 0 and k = 65536
                           // gives 65535, the largest value a uint16_t holds.
                           record.Texture = uint16_t(k - 1);
                           return record;
                       });
}

FacesCommand* MakeRotateTextureCommand(LevelDocument& doc, const std::vector<FaceRef>& faces) {
    return MakeCommand(doc, faces, QStringLiteral("Rotate Texture"),
                       [](const FaceRef& face, FaceRecord record) {
                           const int corners = face.Quad ? 4 : 3;
                           // Quad {a, b, c, d} becomes {b, c, d, a}; a triangle rotates only its
                           // first three, so its unused fourth slot stays 0.
                           std::rotate(record.Vertex, record.Vertex + 1, record.Vertex + corners);
                           return record;
                       });
}

} // namespace dov
