#pragma once

// Every byte of a file or a peer passes through `ByteReader`; both it and `ByteWriter` are little-endian.
// They share their field operations, so that one list of fields both reads and writes a record:
//
//     template <class Image> void Fields(Image& image, Credo& credo) {
//         image.Int32(credo.iIdent);
//         image.Int32(credo.iValeur);
//     }

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"

namespace vanteris {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);

// Reading past the end gives zeros and marks the reader as failed for good: check `Ok` once, afterwards.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    void Seek(std::size_t position) {
        position_ = 0;
        Take(position);
    }

    // The next `count` bytes, or none at all.
    ByteView Take(std::size_t count) {
        if (count > Remaining()) {
            ok_ = false;
            position_ = bytes_.size();
            return {};
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    std::uint8_t U8() { return Unsigned<std::uint8_t>(); }
    std::uint16_t U16() { return Unsigned<std::uint16_t>(); }
    std::uint32_t U32() { return Unsigned<std::uint32_t>(); }
    std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    double F64() { return std::bit_cast<double>(Unsigned<std::uint64_t>()); }

    // A field may be any integer, a bool or an enum.
    template <class T>
    void Int8(T& field) {
        field = static_cast<T>(I8());
    }
    template <class T>
    void Int16(T& field) {
        field = static_cast<T>(I16());
    }
    template <class T>
    void Int32(T& field) {
        field = static_cast<T>(I32());
    }
    void Double(double& field) { field = F64(); }
    template <std::size_t Width>
    void Text(FixedText<Width>& field) {
        field = FixedText<Width>::Stored(AsText(Take(Width)));
    }
    void Padding(std::size_t count) { Take(count); }

private:
    template <class T>
    T Unsigned() {
        T value = 0;
        int shift = 0;
        for (std::uint8_t byte : Take(sizeof(T))) {
            value |= static_cast<T>(T{byte} << shift);
            shift += 8;
        }
        return value;
    }

    ByteView bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    std::size_t Position() const { return bytes_.size(); }
    const Bytes& Written() const { return bytes_; }
    Bytes Release() { return std::move(bytes_); }

    void Reserve(std::size_t total) { bytes_.reserve(total); }
    void Append(ByteView bytes);
    // Fills in a size or an offset that was not known when its place was written.
    void PatchInt32(std::size_t position, std::int32_t value);

    template <class T>
    void Int8(T field) {
        bytes_.push_back(static_cast<std::uint8_t>(field));
    }
    template <class T>
    void Int16(T field) {
        Unsigned(static_cast<std::uint16_t>(field), 2);
    }
    template <class T>
    void Int32(T field) {
        Unsigned(static_cast<std::uint32_t>(field), 4);
    }
    void Float(float field) { Int32(std::bit_cast<std::uint32_t>(field)); }
    void Double(double field) { Unsigned(std::bit_cast<std::uint64_t>(field), 8); }
    template <std::size_t Width>
    void Text(const FixedText<Width>& field) {
        Append(AsBytes(field));
        Padding(Width - field.view().size());
    }
    void Padding(std::size_t count);

private:
    void Unsigned(std::uint64_t value, int size);

    Bytes bytes_;
};

}  // namespace vanteris
