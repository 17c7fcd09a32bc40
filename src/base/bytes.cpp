/*
 * Converts between text and byte views without copying, and holds the longer ByteWriter
 * operations.
 */
#include "base/bytes.h"

namespace vanteris {

// The view points into the text and must not outlive it.
ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void ByteWriter::Append(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::PatchInt32(std::size_t position, std::int32_t value) {
    // Lowest byte first: 0x0102 becomes 02 01 00 00. A position past the written bytes makes at()
    // throw.
    for (int i = 0; i < 4; ++i) bytes_.at(position + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

void ByteWriter::Padding(std::size_t count) { bytes_.resize(bytes_.size() + count); }

void ByteWriter::Unsigned(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace vanteris
