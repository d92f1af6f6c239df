#pragma once
// The level file layout, written once for both directions: every record and the file's field order
// are described by templates over an IO type that either reads into the fields (LayoutReader) or
// writes them out (LayoutWriter). Reading and writing therefore cannot drift apart.
#include "ByteReader.h"
#include "ByteWriter.h"
#include "LevelData.h"

#include <concepts>
#include <cstring>
#include <type_traits>

namespace dov::layout {

template <class F, class R>
concept RecordOf = std::same_as<std::remove_const_t<F>, R>;

class LayoutReader {
  public:
    static constexpr bool reading = true;
    explicit LayoutReader(ByteReader& r) : r(r) {}

    void operator()(uint8_t& v) { v = r.u8(); }
    void operator()(uint16_t& v) { v = r.u16(); }
    void operator()(int16_t& v) { v = r.i16(); }
    void operator()(uint32_t& v) { v = r.u32(); }
    void operator()(int32_t& v) { v = r.i32(); }
    template <std::size_t N> void operator()(std::array<uint8_t, N>& v) { r.bytes(v.data(), N); }
    template <std::size_t N> void operator()(std::array<int16_t, N>& v) {
        for (auto& x : v)
            x = r.i16();
    }

    // A list of count records, each at least minBytes long in the file; empty when count <= 0.
    template <class T, class Each>
    void list(std::int64_t count, Array1<T>& items, std::size_t minBytes, const char* what, Each&& each) {
        items.clear();
        if (count <= 0)
            return;
        r.require(count, minBytes, what);
        items.resize(static_cast<int>(count));
        for (auto& item : items)
            each(item);
    }

    // count raw bytes; empty when count <= 0.
    void raw(std::int64_t count, std::vector<uint8_t>& out, const char* what) {
        out.clear();
        if (count <= 0)
            return;
        r.require(count, 1, what);
        out.assign(r.here(), r.here() + count);
        r.skip(static_cast<std::size_t>(count));
    }

    ByteReader& r;
};

// Decodes fixed-size records from bytes whose length has been checked beforehand.
class UncheckedReader {
  public:
    static constexpr bool reading = true;
    explicit UncheckedReader(const uint8_t* p) : p(p) {}

    void operator()(uint8_t& v) { v = *p++; }
    void operator()(uint16_t& v) {
        v = LoadU16(p);
        p += 2;
    }
    void operator()(int16_t& v) {
        uint16_t u;
        (*this)(u);
        v = static_cast<int16_t>(u);
    }
    void operator()(uint32_t& v) {
        v = LoadU32(p);
        p += 4;
    }
    void operator()(int32_t& v) {
        uint32_t u;
        (*this)(u);
        v = static_cast<int32_t>(u);
    }
    template <std::size_t N> void operator()(std::array<uint8_t, N>& v) {
        std::memcpy(v.data(), p, N);
        p += N;
    }

    const uint8_t* p;
};

class LayoutWriter {
  public:
    static constexpr bool reading = false;
    explicit LayoutWriter(ByteWriter& w) : w(w) {}

    void operator()(uint8_t v) { w.u8(v); }
    void operator()(uint16_t v) { w.u16(v); }
    void operator()(int16_t v) { w.i16(v); }
    void operator()(uint32_t v) { w.u32(v); }
    void operator()(int32_t v) { w.i32(v); }
    template <std::size_t N> void operator()(const std::array<uint8_t, N>& v) { w.bytes(v.data(), N); }
    template <std::size_t N> void operator()(const std::array<int16_t, N>& v) {
        for (auto x : v)
            w.i16(x);
    }

    // Lists are written only when their stored count is above 0, as many records as the list holds.
    template <class T, class Each>
    void list(std::int64_t count, const Array1<T>& items, std::size_t, const char*, Each&& each) {
        if (count <= 0)
            return;
        for (const auto& item : items)
            each(item);
    }

    void raw(std::int64_t count, const std::vector<uint8_t>& bytes, const char*) {
        if (count > 0)
            w.bytes(bytes.data(), bytes.size());
    }

    ByteWriter& w;
};

template <class IO, RecordOf<Vertex> V> void Fields(IO& io, V& v) {
    io(v.x);
    io(v.y);
    io(v.z);
}

template <class IO, RecordOf<RoomVertex> V> void Fields(IO& io, V& v) {
    io(v.x);
    io(v.y);
    io(v.z);
    io(v.Lighting);
}

template <class IO, RecordOf<Face4> F> void Fields(IO& io, F& f) {
    io(f.Vertex1);
    io(f.Vertex2);
    io(f.Vertex3);
    io(f.Vertex4);
    io(f.Texture);
}

template <class IO, RecordOf<Face3> F> void Fields(IO& io, F& f) {
    io(f.Vertex1);
    io(f.Vertex2);
    io(f.Vertex3);
    io(f.Texture);
}

template <class IO, RecordOf<RoomSprite> S> void Fields(IO& io, S& s) {
    io(s.Vertex);
    io(s.Texture);
}

template <class IO, RecordOf<Portal> P> void Fields(IO& io, P& p) {
    io(p.Value);
    for (auto& t : p.Triples)
        Fields(io, t);
}

template <class IO, RecordOf<Record18A> R> void Fields(IO& io, R& r) {
    io(r.Value1);
    io(r.Value2);
    io(r.Value3);
    io(r.Value4);
    io(r.Value5);
    io(r.Value6);
}

template <class IO, RecordOf<Record18B> R> void Fields(IO& io, R& r) {
    io(r.Value1);
    io(r.Value2);
    io(r.Value3);
    io(r.Value4);
    io(r.Value5);
}

template <class IO, RecordOf<Record18C> R> void Fields(IO& io, R& r) {
    io(r.Value1);
    io(r.Value2);
    io(r.Value3);
    io(r.Value4);
    io(r.Value5);
    io(r.Value6);
}

template <class IO, RecordOf<Record22> R> void Fields(IO& io, R& r) {
    io(r.Value1);
    io(r.Value2);
    io(r.Value3);
    io(r.Value4);
    io(r.Value5);
    io(r.Value6);
    io(r.Value7);
    io(r.Value8);
}

template <class IO, RecordOf<ExtentCorner> C> void Fields(IO& io, C& c) {
    io(c.XMarker);
    io(c.XPixel);
    io(c.YMarker);
    io(c.YPixel);
}

template <class IO, RecordOf<TextureExtent> E> void Fields(IO& io, E& e) {
    io(e.Attribute);
    io(e.Tile);
    for (auto& c : e.Corners)
        Fields(io, c);
}

template <class IO, RecordOf<PaletteEntry> P> void Fields(IO& io, P& p) {
    io(p.r);
    io(p.g);
    io(p.b);
}

// Plain values and opaque byte records are their own single field.
template <class IO, class T>
requires std::is_arithmetic_v<std::remove_const_t<T>>
void Fields(IO& io, T& v) {
    io(v);
}
template <class IO, std::size_t N> void Fields(IO& io, std::array<uint8_t, N>& v) {
    io(v);
}
template <class IO, std::size_t N> void Fields(IO& io, const std::array<uint8_t, N>& v) {
    io(v);
}

// Records that hold lists of their own have no fixed size in the file.
template <class T> struct HasFixedSize : std::true_type {};
template <> struct HasFixedSize<Room> : std::false_type {};
template <> struct HasFixedSize<Mesh> : std::false_type {};
template <> struct HasFixedSize<TextureAnim> : std::false_type {};

// A counted list of records whose fields are described above. Reading a list of fixed-size records
// checks its whole length once and then decodes the records without further checks.
template <class IO, class T>
void List(IO& io, std::int64_t count, Array1<T>& items, std::size_t recordBytes, const char* what) {
    if constexpr (IO::reading && HasFixedSize<T>::value) {
        items.clear();
        if (count <= 0)
            return;
        io.r.require(count, recordBytes, what);
        items.reserve(static_cast<int>(count));
        UncheckedReader unchecked(io.r.here());
        for (std::int64_t i = 0; i < count; ++i) {
            T item;
            Fields(unchecked, item);
            items.push_back(item);
        }
        io.r.skip(static_cast<std::size_t>(count) * recordBytes);
    } else {
        io.list(count, items, recordBytes, what, [&](auto& item) { Fields(io, item); });
    }
}
template <class IO, class T>
void List(IO& io, std::int64_t count, const Array1<T>& items, std::size_t recordBytes, const char* what) {
    io.list(count, items, recordBytes, what, [&](auto& item) { Fields(io, item); });
}

} // namespace dov::layout
