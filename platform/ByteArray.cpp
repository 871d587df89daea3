/*
 * Keeps a growable run of bytes with one position that reads and writes share and move forward.
 * Multi-byte numbers pass through readOrdered and writeOrdered, which apply the current byte
 * order, while strings and raw blocks are copied as they stand. Reads check the remaining length
 * first and throw EOFError when it is too short; writes overwrite at the position and lengthen the
 * array as needed. Compressing and uncompressing replace the whole content and reset the position.
 */
#include "platform/ByteArray.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

#include "platform/Files.h"

namespace platform {

std::shared_ptr<ByteArray> ByteArray::fromString(std::string_view text) {
    return std::make_shared<ByteArray>(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Null when Files gives no bytes, so a caller must test the result before using it.
std::shared_ptr<ByteArray> ByteArray::readFile(const std::string& name) {
    auto bytes = Files::readFile(name);
    if (!bytes) return nullptr;
    return std::make_shared<ByteArray>(std::move(*bytes));
}

// Bytes gained by growing are zero; shrinking pulls the position back to the new end.
void ByteArray::setLength(std::size_t n) {
    bytes_.resize(n);
    position_ = std::min(position_, n);
}

// Any other name leaves the byte order as it was.
void ByteArray::setEndian(std::string_view name) {
    if (name == "littleEndian") endian_ = Endian::Little;
    else if (name == "bigEndian") endian_ = Endian::Big;
}

void ByteArray::need(std::size_t n) const {
    // The first test keeps the unsigned subtraction from wrapping to a huge count when the
    // position lies past the end.
    if (position_ > bytes_.size() || bytes_.size() - position_ < n) throw EOFError();
}

std::uint64_t ByteArray::readOrdered(std::size_t n) {
    need(n);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Takes the most significant byte first in either order: bytes 12 34 (hex) give 0x1234
        // when big-endian, and 0x3412 when little-endian, where index 1 is read before index 0.
        std::size_t at = endian_ == Endian::Big ? i : n - 1 - i;
        v = (v << 8) | bytes_[position_ + at];
    }
    position_ += n;
    return v;
}

void ByteArray::writeOrdered(std::uint64_t v, std::size_t n) {
    // Room for the widest value, so n must not exceed 8.
    std::uint8_t buffer[8];
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t at = endian_ == Endian::Big ? n - 1 - i : i;
        buffer[at] = static_cast<std::uint8_t>(v & 0xFF);
        v >>= 8;
    }
    put(buffer, n);
}

void ByteArray::put(const void* data, std::size_t n) {
    // Grows only by what runs past the end; a write in the middle replaces bytes and keeps the
    // length.
    if (position_ + n > bytes_.size()) bytes_.resize(position_ + n);
    if (n) std::memcpy(bytes_.data() + position_, data, n);
    position_ += n;
}

std::int8_t ByteArray::readByte() { return static_cast<std::int8_t>(readOrdered(1)); }
std::uint8_t ByteArray::readUnsignedByte() { return static_cast<std::uint8_t>(readOrdered(1)); }
std::int16_t ByteArray::readShort() { return static_cast<std::int16_t>(readOrdered(2)); }
std::uint16_t ByteArray::readUnsignedShort() { return static_cast<std::uint16_t>(readOrdered(2)); }
std::int32_t ByteArray::readInt() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(readOrdered(4))); }
std::uint32_t ByteArray::readUnsignedInt() { return static_cast<std::uint32_t>(readOrdered(4)); }

float ByteArray::readFloat() {
    std::uint32_t bits = readUnsignedInt();
    float f;
    // Copies the bit pattern, since a cast would convert the integer's value instead.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double ByteArray::readDouble() {
    std::uint64_t bits = readOrdered(8);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string ByteArray::readUTFBytes(std::size_t length) {
    need(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    position_ += length;
    return s;
}

// The two-byte length follows the current byte order and counts bytes, not characters. It is
// already consumed if the text then proves too short.
std::string ByteArray::readUTF() { return readUTFBytes(readUnsignedShort()); }

void ByteArray::readBytes(ByteArray& into, std::size_t offset, std::size_t length) {
    // Zero means everything that is left, not nothing.
    if (length == 0) length = bytesAvailable();
    need(length);
    // Runs after the length check, so a failed read leaves the target untouched. A gap before
    // offset is filled with zeros, and the target's own position does not move.
    if (into.bytes_.size() < offset + length) into.bytes_.resize(offset + length);
    if (length) std::memcpy(into.bytes_.data() + offset, bytes_.data() + position_, length);
    position_ += length;
}

void ByteArray::writeByte(int v) {
    auto b = static_cast<std::uint8_t>(v & 0xFF);
    put(&b, 1);
}
void ByteArray::writeShort(int v) { writeOrdered(static_cast<std::uint16_t>(v & 0xFFFF), 2); }
void ByteArray::writeInt(std::int32_t v) { writeOrdered(static_cast<std::uint32_t>(v), 4); }
void ByteArray::writeUnsignedInt(std::uint32_t v) { writeOrdered(v, 4); }

void ByteArray::writeFloat(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    writeOrdered(bits, 4);
}

void ByteArray::writeDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    writeOrdered(bits, 8);
}

void ByteArray::writeUTFBytes(std::string_view text) { put(text.data(), text.size()); }

void ByteArray::writeUTF(std::string_view text) {
    // The length prefix has 16 bits, so text beyond 65535 bytes is cut off.
    std::size_t n = std::min<std::size_t>(text.size(), 0xFFFF);
    writeShort(static_cast<int>(n));
    put(text.data(), n);
}

void ByteArray::writeBytes(const ByteArray& from, std::size_t offset, std::size_t length) {
    if (offset > from.bytes_.size()) return;
    // Zero or too long a length means the rest of the source: with 10 bytes, offset 4 and length
    // 20, 6 are written.
    if (length == 0 || offset + length > from.bytes_.size()) length = from.bytes_.size() - offset;
    put(from.bytes_.data() + offset, length);
}

void ByteArray::compress(int level) {
    // Worst-case size for the buffer; compress2 then sets size to the bytes really used, to which
    // the buffer is trimmed.
    uLongf size = compressBound(static_cast<uLong>(bytes_.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, bytes_.data(), static_cast<uLong>(bytes_.size()), level) != Z_OK)
        throw CompressionError("compression failed");
    out.resize(size);
    bytes_ = std::move(out);
    position_ = bytes_.size();
}

void ByteArray::uncompress(bool nothingAfter) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw CompressionError("inflate could not start");
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    zs.next_in = bytes_.data();
    zs.avail_in = static_cast<uInt>(bytes_.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
        // Spare output room with no input left means inflate has nothing more to give. A full
        // chunk may still have output pending, so the loop goes round again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;  // the stream stops before its end: cut short
            break;
        }
    }
    // Read before inflateEnd and the throw, so the stream is released on failure too; the old
    // bytes and position stay until success is certain.
    const bool whole = rc == Z_STREAM_END && (!nothingAfter || zs.avail_in == 0);
    inflateEnd(&zs);
    if (!whole) throw CompressionError(rc == Z_STREAM_END ? "data follows the compressed stream" : "data does not inflate");
    bytes_ = std::move(out);
    position_ = 0;
}

void ByteArray::clear() {
    bytes_.clear();
    position_ = 0;
}

}  // namespace platform
