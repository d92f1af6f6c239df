#pragma once
// Bounds-checked little-endian cursor over a byte buffer. Every read checks the bytes that remain;
// a failure throws ReadError carrying the offset where reading stopped.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace dov {

// The one little-endian decoding of two and four bytes: used by the checked cursor below and by the
// decoding of record runs whose length was checked beforehand.
inline uint16_t LoadU16(const uint8_t* p) {
    return static_cast<uint16_t>(uint16_t(p[0]) | uint16_t(p[1]) << 8);
}
inline uint32_t LoadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct ReadError : std::runtime_error {
    ReadError(std::size_t at, const std::string& what) : std::runtime_error(what), offset(at) {}
    std::size_t offset;
};

class ByteReader {
  public:
    ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return size_ - pos_; }

    void seek(std::size_t at) {
        if (at > size_)
            fail("seek past the end of the file");
        pos_ = at;
    }

    uint8_t u8() { return *take(1); }
    uint16_t u16() { return LoadU16(take(2)); }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32() { return LoadU32(take(4)); }
    int32_t i32() { return static_cast<int32_t>(u32()); }

    void bytes(uint8_t* out, std::size_t n) {
        if (n)
            std::memcpy(out, take(n), n);
    }

    // Fails unless count records of recordSize bytes can still follow; called before anything is sized,
    // so a count can never make the reader allocate more than the file holds.
    void require(std::int64_t count, std::size_t recordSize, const char* what) {
        if (count > 0 && static_cast<std::uint64_t>(count) > remaining() / recordSize)
            fail(std::string("count of ") + what + " asks for more bytes than remain");
    }

    // The unread bytes, for decoding a run of fixed-size records whose length require() has checked.
    const uint8_t* here() const { return data_ + pos_; }
    void skip(std::size_t n) { take(n); }

    [[noreturn]] void fail(const std::string& what) const { throw ReadError(pos_, what); }

  private:
    const uint8_t* take(std::size_t n) {
        if (n > remaining())
            fail("unexpected end of file");
        const uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }

    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace dov
