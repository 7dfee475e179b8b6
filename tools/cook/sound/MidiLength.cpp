#include "cook/sound/MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace vask {
namespace {

constexpr uint32_t kMetaEvent = 0xff;
constexpr uint32_t kSetTempo = 0x51;
constexpr uint32_t kSystemExclusive = 0xf0;
constexpr uint32_t kProgramChange = 0xc0;
constexpr uint32_t kChannelPressure = 0xd0;
constexpr uint32_t kHighBit = 0x80;
constexpr uint32_t kDefaultMicrosecondsPerBeat = 500'000;

/// Reads big-endian numbers; past the end it reads zeros.
struct Cursor {
    std::string_view rest;

    std::string_view Bytes(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    uint32_t Number(size_t size) {
        uint32_t number = 0;
        for (const unsigned char byte : Bytes(size)) number = number << 8 | byte;
        return number;
    }

    uint32_t VariableNumber() {
        for (uint32_t number = 0;;) {
            const uint32_t byte = Number(1);
            number = number << 7 | (byte & ~kHighBit);
            if (byte < kHighBit) return number;
        }
    }
};

/// Microseconds per beat, by the tick from which they hold.
using TempoMap = std::map<uint32_t, uint32_t>;

/// Notes the track's changes of tempo and returns the tick at which it ends.
uint32_t ReadTrack(Cursor track, TempoMap& tempos) {
    uint32_t tick = 0;
    uint32_t status = 0;
    while (!track.rest.empty()) {
        tick += track.VariableNumber();
        if (Cursor(track).Number(1) >= kHighBit) status = track.Number(1);
        if (status == kMetaEvent) {
            const uint32_t type = track.Number(1);
            Cursor data{track.Bytes(track.VariableNumber())};
            if (type == kSetTempo) tempos[tick] = data.Number(3);
        } else if (status >= kSystemExclusive) {
            track.Bytes(track.VariableNumber());
        } else {
            const uint32_t kind = status & 0xf0;
            track.Bytes(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
        }
    }
    return tick;
}

}  // namespace

Result<double> MidiLength(std::string_view bytes) {
    Cursor file{bytes};
    if (file.Bytes(4) != "MThd") return Fail("not a MIDI file");
    Cursor header{file.Bytes(file.Number(4))};
    header.Bytes(4);  // The format and the number of tracks.
    const uint32_t ticksPerBeat = header.Number(2);

    TempoMap tempos = {{0, kDefaultMicrosecondsPerBeat}};
    uint32_t end = 0;
    while (file.Bytes(4) == "MTrk") end = std::max(end, ReadTrack({file.Bytes(file.Number(4))}, tempos));
    // abc2midi ends a track a few ticks late; a tune ends on a sixteenth note.
    end -= end % std::max(1u, ticksPerBeat / 4);
    if (end == 0 || ticksPerBeat == 0) return Fail("the tune has no notes");

    double microseconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const uint32_t start = std::min(tempo->first, end);
        microseconds += static_cast<double>(end - start) * tempo->second / ticksPerBeat;
        end = start;
    }
    return microseconds / 1e6;
}

}  // namespace vask
