/*
 * Checks how ByteArray moves its position through typed reads and writes in either byte order, and
 * what is left after a read or decompression fails.
 */
#include <gtest/gtest.h>

#include "platform/ByteArray.h"

using platform::ByteArray;

TEST(ByteArray, ReadsInBothByteOrders) {
    ByteArray b(std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x80, 0x3F});
    EXPECT_EQ(b.readInt(), 0x01020304);
    // Going back makes the same four bytes be read again in the other order.
    b.setPosition(0);
    b.setEndian("littleEndian");
    EXPECT_EQ(b.readInt(), 0x04030201);
    EXPECT_FLOAT_EQ(b.readFloat(), 1.0f);  // 0x3F800000 stored little-endian
    EXPECT_THROW(b.readByte(), platform::EOFError);
}

TEST(ByteArray, WritesThenReadsBackAndExtends) {
    ByteArray b;
    b.setEndian(ByteArray::Endian::Little);
    b.writeInt(-2);
    b.writeShort(0x1234);
    // In UTF-8 the é takes two bytes, so the text is six bytes long, not five.
    b.writeUTF("héllo");
    b.writeDouble(-0.25);
    b.setPosition(0);
    EXPECT_EQ(b.readInt(), -2);
    EXPECT_EQ(b.readUnsignedShort(), 0x1234);
    EXPECT_EQ(b.readUTF(), "héllo");
    EXPECT_EQ(b.readDouble(), -0.25);
    // Nothing left over means that each read took as many bytes as its write put in.
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(ByteArray, TextReadsStopAtTheEnd) {
    auto b = ByteArray::fromString("abc");
    EXPECT_EQ(b->readUTFBytes(2), "ab");
    EXPECT_THROW(b->readUTFBytes(2), platform::EOFError);
    EXPECT_EQ(b->position(), 2u);  // a failed read does not move
    EXPECT_EQ(b->toString(), "abc");
}

TEST(ByteArray, CompressRoundTripAndBadData) {
    std::string text(5000, 'x');
    text += "the end";
    auto b = ByteArray::fromString(text);
    b->compress();
    EXPECT_LT(b->length(), 200u);
    b->uncompress();
    EXPECT_EQ(b->toString(), text);
    EXPECT_EQ(b->position(), 0u);

    auto bad = ByteArray::fromString("not zlib at all");
    EXPECT_THROW(bad->uncompress(), platform::CompressionError);
    // A failed uncompress leaves the old contents in place.
    EXPECT_EQ(bad->toString(), "not zlib at all");

    auto cut = ByteArray::fromString(text);
    cut->compress();
    // A sound beginning without its end must be refused too, not returned as shorter text.
    cut->setLength(cut->length() / 2);
    EXPECT_THROW(cut->uncompress(), platform::CompressionError);
}
