#pragma once
// A growable array of bytes with a read/write position and a byte order: what the engine
// reads loose files, resource packages and compressed saved text through.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reading past the end of the bytes.
class EOFError : public std::runtime_error {
public:
    EOFError() : std::runtime_error("End of file was encountered.") {}
};

// Compressed data that does not inflate.
class CompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteArray {
public:
    enum class Endian { Big, Little };

    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    static std::shared_ptr<ByteArray> fromString(std::string_view text);

    // The whole file of that name (see Files::readFile), read position 0; null when absent.
    static std::shared_ptr<ByteArray> readFile(const std::string& name);

    std::size_t length() const { return bytes_.size(); }
    void setLength(std::size_t n);
    std::size_t position() const { return position_; }
    void setPosition(std::size_t p) { position_ = p; }
    std::size_t bytesAvailable() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
    Endian endian() const { return endian_; }
    void setEndian(Endian e) { endian_ = e; }
    // "littleEndian" or "bigEndian", as the engine names them; anything else is ignored.
    void setEndian(std::string_view name);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    std::uint8_t operator[](std::size_t i) const { return bytes_[i]; }

    // Reads advance the position and throw EOFError when the bytes run out.
    std::int8_t readByte();
    std::uint8_t readUnsignedByte();
    bool readBoolean() { return readUnsignedByte() != 0; }
    std::int16_t readShort();
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    std::string readUTFBytes(std::size_t length);
    std::string readUTF();  // 16-bit length, then that many bytes
    void readBytes(ByteArray& into, std::size_t offset = 0, std::size_t length = 0);

    // Writes go at the position, overwrite or extend, and advance it.
    void writeByte(int v);
    void writeBoolean(bool v) { writeByte(v ? 1 : 0); }
    void writeShort(int v);
    void writeInt(std::int32_t v);
    void writeUnsignedInt(std::uint32_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    void writeUTFBytes(std::string_view text);
    void writeUTF(std::string_view text);
    void writeBytes(const ByteArray& from, std::size_t offset = 0, std::size_t length = 0);

    // The whole content as UTF-8 text (the position does not matter or move).
    std::string toString() const { return std::string(bytes_.begin(), bytes_.end()); }

    // In place, as a zlib stream; the position goes to the end after compress and to 0
    // after uncompress. Uncompress throws CompressionError and leaves the bytes unchanged
    // when the data does not inflate; with `nothingAfter`, also when bytes follow the end
    // of the stream (where the whole array must be one stream: a saved game).
    void compress(int level = 8);
    void uncompress(bool nothingAfter = false);
    void clear();

private:
    void need(std::size_t n) const;
    void put(const void* data, std::size_t n);
    std::uint64_t readOrdered(std::size_t n);
    void writeOrdered(std::uint64_t v, std::size_t n);

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    Endian endian_ = Endian::Big;
};

}  // namespace platform
