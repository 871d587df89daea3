#pragma once
// Encodes float samples as an Ogg Vorbis file. The stream's serial number comes from the
// caller (not from the clock), so the same sound always gives the same bytes.

#include <string>
#include <vector>

class VorbisWriter {
public:
    static void write(const std::string& path, const std::vector<float>& interleaved, int channels, int rate,
                      float quality, int serial);  // throws ToolError
};
