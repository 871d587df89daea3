/*
 * Encodes interleaved floats as Ogg Vorbis and writes the pages to a file as they fill. Samples go
 * through analysis into blocks, blocks into packets, packets into the Ogg stream and from there
 * into pages. The three headers must go in before any audio, and the end must be signalled before
 * the last drain, so the steps in write have a fixed order.
 */
#include "VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <fstream>

#include "ToolError.h"

namespace {

// Owns libvorbis and libogg state for one encode, so every exit path releases it.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool started = false;

    Encoder(int channels, int rate, float quality, int serial) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
            // A constructor that throws never gets its destructor run, so info has to be cleared
            // by hand here.
            vorbis_info_clear(&info);
            throw ToolError("the Vorbis encoder refuses these settings");
        }
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "ENCODER", "vellumar soundgen");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serial);
        started = true;
    }
    ~Encoder() {
        if (!started) return;
        // Torn down in reverse order of set-up: the block belongs to dsp, and dsp refers to info,
        // so info goes last.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would free the same library state twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Takes out whatever is ready and returns when the encoder wants more samples, so it is called
// after each chunk and once more at the end.
void drain(Encoder& e, std::ofstream& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        // No packet is asked for here, because packets come from the bitrate stage below.
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page) != 0) writePage(out, page);
        }
    }
}

}  // namespace

void VorbisWriter::write(const std::string& path, const std::vector<float>& interleaved, int channels, int rate,
                         float quality, int serial) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw ToolError("cannot write " + path);
    Encoder e(channels, rate, quality, serial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    // Flushing forces the headers out even though their page is not full, so audio starts on a
    // fresh page as Ogg Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) writePage(out, page);

    const long frames = static_cast<long>(interleaved.size() / static_cast<std::size_t>(channels));
    const long chunk = 4096;
    // Small chunks keep the encoder's buffer small: 10000 frames go in as 4096, 4096 and 1808.
    for (long at = 0; at < frames; at += chunk) {
        long n = std::min(chunk, frames - at);
        // The library wants one array per channel, so the loop below takes the interleaved samples
        // apart.
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[static_cast<std::size_t>((at + i) * channels + c)];
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain(e, out);
    }
    // Zero samples marks the end of the stream; it lets the encoder release its last blocks and
    // flag the final packet.
    vorbis_analysis_wrote(&e.dsp, 0);
    drain(e, out);
    while (ogg_stream_flush(&e.stream, &page) != 0) writePage(out, page);
    // A failed write leaves the stream in a failed state, so one test here covers the earlier page
    // writes.
    if (!out) throw ToolError("cannot write " + path);
}
