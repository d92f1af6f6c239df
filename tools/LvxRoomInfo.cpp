/*
 * Turns a room's vertices into level coordinates and sums them up per room as JSON. WorldPosition
 * places one vertex, VertexBounds folds every vertex through it into a box, and RoomDetails joins
 * that box with the fields of the room record for the rooms listing.
 */
#include "LvxRoomInfo.h"

#include <QJsonArray>
#include <algorithm>

namespace dov::tool {

std::array<int64_t, 3> WorldPosition(const Room& room, const RoomVertex& vertex) {
    // The sums are taken in 64 bits, so origin plus offset is added at full width; a room at x 100
    // with a vertex at x -5 gives 95.
    return {int64_t(room.x) + vertex.x, int64_t(vertex.y), int64_t(room.y) + vertex.z};
}

std::optional<RoomBounds> VertexBounds(const Room& room) {
    if (room.Vertices.empty())
        return std::nullopt;
    RoomBounds bounds;
    // Min and Max start from a real vertex rather than zeros. A room lying wholly at negative or
    // wholly at positive coordinates is therefore not stretched to the origin.
    bounds.Min = bounds.Max = WorldPosition(room, room.Vertices(1));
    for (const RoomVertex& vertex : room.Vertices) {
        const std::array<int64_t, 3> p = WorldPosition(room, vertex);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            bounds.Min[axis] = std::min(bounds.Min[axis], p[axis]);
            bounds.Max[axis] = std::max(bounds.Max[axis], p[axis]);
        }
    }
    return bounds;
}

namespace {

QJsonArray Triple(const std::array<int64_t, 3>& p) {
    return QJsonArray{qint64(p[0]), qint64(p[1]), qint64(p[2])};
}

} // namespace

QJsonObject RoomDetails(const Room& room, int number) {
    const std::optional<RoomBounds> bounds = VertexBounds(room);
    // "bounds" is a nested object of two triples when the room has vertices, and a JSON null
    // otherwise, so every room object has the same keys.
    return QJsonObject{{"room", number},
                       {"x", qint64(room.x)},
                       {"y", qint64(room.y)},
                       {"floor", qint64(room.floor)},
                       {"ceiling", qint64(room.ceiling)},
                       {"dataWords", qint64(room.NumDataWords)},
                       {"sectors", room.Sectors.size()},
                       {"roomRecords1", room.NumRoomRecords1},
                       {"roomRecords2", room.NumRoomRecords2},
                       {"alternateRoom", room.AlternateRoom},
                       {"water", room.Flags == 1}, // as the room contents tree shows it
                       {"bounds", bounds ? QJsonValue(QJsonObject{{"min", Triple(bounds->Min)},
                                                                  {"max", Triple(bounds->Max)}})
                                         : QJsonValue(QJsonValue::Null)}};
}

} // namespace dov::tool
