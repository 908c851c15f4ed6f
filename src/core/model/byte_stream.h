// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/file_error.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// Little-endian byte streams over memory: the data files are read whole and
// parsed from memory, and written into memory before one atomic file write,
// or handed on in pieces where a large file need not be held whole.

namespace listrel {

// Raised when a stream ends early or holds what no writer produces (a
// Damaged FileError saying what was found), and when reading a file fails.
class StreamReadError : public FileError {
public:
    explicit StreamReadError(std::string detail) : FileError(FileAction::Read, FileFault::Damaged)
    {
        withDetail(std::move(detail));
    }
    explicit StreamReadError(const FileError& error) : FileError(error) {}
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    size_t remaining() const { return bytes_.size() - pos_; }
    size_t position() const { return pos_; }

    uint8_t u8() { return take<uint8_t>(); }
    uint16_t u16() { return take<uint16_t>(); }
    int32_t i32() { return take<int32_t>(); }
    uint32_t u32() { return take<uint32_t>(); }
    int64_t i64() { return take<int64_t>(); }
    uint64_t u64() { return take<uint64_t>(); }
    float f32() { return take<float>(); }
    double f64() { return take<double>(); }
    bool flag() { return u8() != 0; }
    // Any of the numbers above by its type.
    template <class T>
    T number()
    {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "flags are read with flag()");
        return take<T>();
    }

    // A 32-bit byte count and that many bytes.
    std::string text();
    // The same, as a view into the stream's bytes.
    std::string_view textView();

private:
    template <class T>
    T take()
    {
        static_assert(std::endian::native == std::endian::little, "little-endian host expected");
        if (remaining() < sizeof(T))
            throw StreamReadError("unexpected end of stream");
        T value;
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }

    std::string_view bytes_;
    size_t pos_ = 0;
};

// Takes the bytes a writer made, one piece after another.
using ByteSink = std::function<void(std::string_view)>;

class ByteWriter {
public:
    ByteWriter() = default;
    // Hands what is written on to `sink` in pieces of about `pieceSize`
    // bytes, cut where the writer says a record ends, and the rest at flush().
    explicit ByteWriter(ByteSink sink, size_t pieceSize = size_t{1} << 20)
        : sink_(std::move(sink))
        , pieceSize_(pieceSize)
    {
    }

    void u8(uint8_t v) { put(v); }
    void u16(uint16_t v) { put(v); }
    void i32(int32_t v) { put(v); }
    void u32(uint32_t v) { put(v); }
    void i64(int64_t v) { put(v); }
    void u64(uint64_t v) { put(v); }
    void f32(float v) { put(v); }
    void f64(double v) { put(v); }
    void flag(bool v) { u8(v ? 1 : 0); }
    template <class T>
    void number(T v)
    {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "flags are written with flag()");
        put(v);
    }
    void text(std::string_view v);

    // A record ends here: with a sink, a full piece is handed on.
    void recordEnd()
    {
        if (sink_ && bytes_.size() >= pieceSize_)
            flush();
    }
    // Hands on what the sink has not had yet.
    void flush();

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    template <class T>
    void put(T value)
    {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes_.append(raw, sizeof(T));
    }

    std::string bytes_;
    ByteSink sink_;
    size_t pieceSize_ = 0;
};

} // namespace listrel
