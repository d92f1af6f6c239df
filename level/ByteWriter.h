#pragma once
// Little-endian writer appending to a byte buffer.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace dov {

class ByteWriter {
  public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out), size_(out.size()) {}
    ~ByteWriter() { finish(); }
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    std::size_t pos() const { return size_; }
    // Cuts the buffer to the bytes written so far; also done when the writer goes away.
    void finish() { out_.resize(size_); }

    void u8(uint8_t v) { *grow(1) = v; }
    void u16(uint16_t v) {
        uint8_t* p = grow(2);
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
    void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
    void u32(uint32_t v) {
        uint8_t* p = grow(4);
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v >> 16);
        p[3] = static_cast<uint8_t>(v >> 24);
    }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void bytes(const uint8_t* p, std::size_t n) {
        if (n)
            std::memcpy(grow(n), p, n);
    }

  private:
    // Claims the next n bytes and returns where they start; the buffer doubles when full, so appends stay
    // cheap, and finish() trims the spare room.
    uint8_t* grow(std::size_t n) {
        if (size_ + n > out_.size())
            out_.resize(std::max(2 * out_.size(), size_ + n));
        uint8_t* at = out_.data() + size_;
        size_ += n;
        return at;
    }

    std::vector<uint8_t>& out_;
    std::size_t size_;
};

} // namespace dov
